// Builds and shows one level in a real terminal for the end-to-end tests,
// until the game's own level changes reach the builder. Start-up runs as
// the game's does; then a new game's world is laid out from the seed, the
// level of the chosen slot is built, revealed and drawn from the remembered
// map the way the map display draws remembered squares:
//
//   varn_driver_level <row> <column> <seed> [kind=<k>] [down=<n>]
//
// With kind or down the slot is the first of the column, from <row> on (past
// the last row back to the first), whose level kind is <k> and whose links
// give <n> ways down: which slot that is depends on the seed's world.
//
// The last screen row reads "Level <row>/<column> (kind <k>), seed <s>: <n>
// rooms, <d> down, <u> up; press q", with the staircases down and up that
// the slot's links give, or "No level ...; press q" when no slot fits; q
// ends the program.
#include <cstdlib>
#include <optional>
#include <string>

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

struct Wanted {
  std::optional<int> kind;
  std::optional<int> ways_down;
};

// The builder sets a staircase for each of the first two stair slots.
int CountLinks(const int16_t (&slots)[kStairSlots]) { return (slots[0] != -1 ? 1 : 0) + (slots[1] != -1 ? 1 : 0); }

int WaysDown(int row, int column) { return CountLinks(Game.LevelConnections.down_row[row][column]); }
int WaysUp(int row, int column) { return CountLinks(Game.LevelConnections.up_row[row][column]); }

// The first row from `row` on whose slot is what the case wants, or -1.
int FindRow(int row, int column, const Wanted& wanted) {
  for (int step = 0; step < kLevelRows - 1; ++step) {
    const int candidate = 1 + (row - 1 + step) % (kLevelRows - 1);
    if (wanted.kind && LevelInfoAt(candidate, column).Kind != *wanted.kind) continue;
    if (wanted.ways_down && WaysDown(candidate, column) != *wanted.ways_down) continue;
    return candidate;
  }
  return -1;
}

void ShowLevel(int row, int column, uint32_t seed, const Wanted& wanted) {
  // The generator as a fresh program leaves it, then seeded: start-up has
  // drawn a varying number of bytes, and seeding keeps the indices.
  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(seed);
  BuildNewGameWorld();
  row = FindRow(row, column, wanted);
  if (row < 0) {
    ClearScreen();
    SetTextColor(7);
    MoveCursor(0, MapHeight - 1);
    PrintAtCursor("No level of column %d under seed %u has kind %d and %d ways down; press q", column, seed,
                  wanted.kind.value_or(-1), wanted.ways_down.value_or(-1));
  } else {
    Game.Vitals.level = 1;
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = static_cast<int16_t>(column);
    BuildLevel();
    RevealLevel();
    ClearScreen();
    DrawRememberedLevel();
    SetTextColor(7);
    MoveCursor(0, MapHeight - 1);
    PrintAtCursor("Level %d/%d (kind %d), seed %u: %d rooms, %d down, %d up; press q", row, column,
                  CurrentLevelKind(), seed, CountRooms(), WaysDown(row, column), WaysUp(row, column));
  }
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunLevelDriver(int argc, char** argv) {
  int row = argc > 1 ? std::atoi(argv[1]) : 3;
  int column = argc > 2 ? std::atoi(argv[2]) : 0;
  // A seed of the game's range: a test's derived seed may lie above INT_MAX.
  const auto seed = static_cast<uint32_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1);
  varn::Wanted wanted;
  for (int i = 4; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("kind=", 0) == 0) wanted.kind = std::atoi(argument.c_str() + 5);
    if (argument.rfind("down=", 0) == 0) wanted.ways_down = std::atoi(argument.c_str() + 5);
  }
  varn::test::StartLikeTheGame();
  varn::ShowLevel(row, column, seed, wanted);
  varn::test::EndLikeTheGame();
  return 0;
}
