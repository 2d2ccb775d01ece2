// Builds and shows one level in a real terminal for the end-to-end tests,
// until the game's own level changes reach the builder. Start-up runs as
// the game's does; then a new game's world is laid out from the seed, the
// level of the chosen slot is built, revealed and drawn from the remembered
// map the way the map display draws remembered squares:
//
//   varn_driver_level <row> <column> <seed>
//
// The last screen row reads "Level <row>/<column> (kind <k>), seed <s>: <n>
// rooms; press q", and q ends the program.
#include <cstdlib>

#include "core/colors.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "state/game_state.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/world_layout.h"

namespace varn {
namespace {

// A remembered feature, else the remembered tile; squares enclosed by
// remembered walls stay blank.
void DrawRememberedLevel() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      MoveCursor(x, MapTopRow() + y);
      const KnownFeature& feature = GetKnownFeature(x, y);
      const KnownTile& tile = GetKnownTile(x, y);
      if (feature.feature != 0 && feature.feature != kFeatureHiddenTrap) {
        SetTextColor(feature.color);
        PutChar(FeatureGlyph(feature.feature));
      } else if (tile.tile != 0 && !IsEnclosedByKnownWalls(x, y)) {
        SetTextColor(tile.color);
        PutChar(TileGlyph(x, y, tile.tile));
      } else {
        SetTextColor(0);
        PutChar(' ');
      }
    }
  }
}

void ShowLevel(int row, int column, int seed) {
  // The generator as a fresh program leaves it, then seeded: start-up has
  // drawn a varying number of bytes, and seeding keeps the indices.
  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(static_cast<uint32_t>(seed));
  BuildNewGameWorld();
  Game.Vitals.level = 1;
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
  BuildLevel();
  RevealLevel();
  ClearScreen();
  DrawRememberedLevel();
  SetTextColor(7);
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("Level %d/%d (kind %d), seed %d: %d rooms; press q", row, column, CurrentLevelKind(), seed,
                CountRooms());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunLevelDriver(int argc, char** argv) {
  int row = argc > 1 ? std::atoi(argv[1]) : 3;
  int column = argc > 2 ? std::atoi(argv[2]) : 0;
  int seed = argc > 3 ? std::atoi(argv[3]) : 1;
  varn::test::StartLikeTheGame();
  varn::ShowLevel(row, column, seed);
  varn::test::EndLikeTheGame();
  return 0;
}
