// A found flash trap on a locked door, set off in a real terminal, for the
// end-to-end test of door traps: the game's own doors set a trap off only
// by chance. Start-up runs the game's phases; then Orvane, a human Fighter
// of level 1, stands in a lit room west of a door whose flash trap has been
// found:
//
//   varn_driver_door_traps
//
// 'o' sets the trap off; the door's tile then stands on the bottom row
// ("door tile: 4"), and q ends the program.
#include <cstdio>

#include "character/experience.h"
#include "core/colors.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/new_character.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/door_traps.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kDoorX = 20;
constexpr int kDoorY = 8;
constexpr int kFlashTrap = 4;

void MakeCharacter() {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Orvane");
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 1;
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 10;
    Game.Attributes.potential[a] = 10;
  }
  Game.Misc.nutrition = 1000;
  Game.PCBaseSpeedWord = 100;
  ComputeExperienceTable();
  Game.Vitals.hitPointBonus = 30 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 30;
}

void BuildScene() {
  Game.CurrentLevelRow = 3;
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = kLevelKindOrdinary;
  CurrentLevelInfo().DungeonLevel = 1;
  CurrentMap.building = 1;
  ClearLevel();  // every square lit
  for (int x = 10; x < kDoorX; ++x) {
    for (int y = 4; y <= 12; ++y) PlaceTile(x, y, kTileRoomFloor);
  }
  PlaceTile(kDoorX, kDoorY, kTileFoundTrapDoor);
  SetDoorTrapTypeAt(kDoorX, kDoorY, kFlashTrap);
  CurrentMap.building = 0;
  RecomputeOpeningFlags();
  Game.Vitals.x = kDoorX - 1;
  Game.Vitals.y = kDoorY;
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
  UpdateView();
  ForceNextRedraw();
  RedrawGameScreen();
}

void ShowBottomLine(const char* text) {
  MoveCursor(0, MapHeight - 1);
  SetTextColor(7);
  PrintAtCursor("%s", text);
  ClearToEndOfLine();
  RefreshScreen();
}

}  // namespace
}  // namespace varn

int varn::test::RunDoorTrapsDriver(int, char**) {
  varn::test::StartLikeTheGame();
  varn::MakeCharacter();
  varn::SetGamePlaying(1);
  varn::BuildScene();
  varn::ShowBottomLine("o: set the trap off");
  while (varn::WaitForKey() != 'o') {
  }
  varn::ExecuteDoorTrapAt(varn::kDoorX, varn::kDoorY);
  varn::ShowBottomLine(varn::Format("door tile: %d", varn::GetTile(varn::kDoorX, varn::kDoorY)).c_str());
  while (varn::WaitForKey() != 'q') {
  }
  varn::test::EndLikeTheGame();
  return 0;
}
