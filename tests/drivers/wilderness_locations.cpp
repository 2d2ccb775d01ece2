// Plays the ways into and out of the places of the wilderness through the
// game's own turn loop: the driver lays the tiles the scene needs on a
// level of the right kind, keeps the wilderness map (with the location
// tiles a way out lands on) in its temporary file, and puts Tessaly, a
// dwarven Fighter, on the scene's square. Every key goes to the real
// command dispatcher.
//
//   varn_driver_wilderness_locations scene=<name> [level=n]
//
//   water     the wilderness map, the PC on a lake square
//   village   Vezavoz (kind 25), the PC next to the area's edge to the east
//   unlisted  a huge natural cave (kind 37), the PC hemmed in by its edge
//   castle    the small court of the castle (kind 95), the PC on the east
//             edge of the box
//   rift      the wilderness map, the PC on the rift (tile 45)
//
// The status lines show the place ("DrCh" on the wilderness map). When the
// session ends, row 0 reads "Game over: end state <n>" and the driver waits
// for q.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "character/experience.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/new_character.h"
#include "session/temporary_levels.h"
#include "session/turn_loop.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/special_levels.h"
#include "world/view.h"
#include "world/wilderness.h"
#include "world/world_layout.h"

namespace varn {
namespace {

constexpr int kBorder = 26;

void MakeCharacter(int level) {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Tessaly");
  Game.Identity.race = kDwarf;
  Game.Identity.classIndex = kFighter;
  Game.Identity.gender = kFemale;
  Game.Vitals.level = static_cast<int16_t>(level);
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 10;
    Game.Attributes.potential[a] = 10;
  }
  Game.Misc.nutrition = 1000;
  Game.Misc.capacityBase = 1000;  // as a new character has: a bare record is crushed by a sword
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  GameClock().ClockHours = 12;
  ComputeExperienceTable();
  Game.Vitals.hitPointBonus = 40 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 40;
}

void EnterSlot(int row, int column) {
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
}

// Lit plains or floor over the whole box.
void OpenLevel(int kind, int tile) {
  CurrentLevelInfo().Kind = kind;
  CurrentMap.building = 1;
  ClearLevel();
  for (int x = BoxLeft() - 1; x <= BoxRight() + 1; ++x) {
    for (int y = BoxTop() - 1; y <= BoxBottom() + 1; ++y) {
      const bool inside = x >= BoxLeft() && x <= BoxRight() && y >= BoxTop() && y <= BoxBottom();
      if (IsOnMap(x, y)) PlaceTile(x, y, inside ? tile : kBorder);
    }
  }
  LightArea(0, 0, MapWidth - 1, MapRows() - 1);
  CurrentMap.building = 0;
}

// The wilderness map with the tiles that ways out land on, kept in its
// file as a visited level is.
void KeepWilderness() {
  EnterSlot(4, 1);
  CurrentLevelInfo().Kind = kLevelKindWilderness;
  CurrentMap.building = 1;
  ClearLevel();
  BuildSpecialLevel();
  PlaceTile(BoxLeft() + 20, BoxTop() + 5, 27);
  PlaceTile(BoxLeft() + 50, BoxTop() + 12, 63);
  CurrentMap.building = 0;
  Game.LevelKeptTable[4][1] = 1;
  std::string error;
  if (!SaveTemporaryLevel(&error)) std::abort();
}

void PutPC(int box_x, int box_y) {
  Game.Vitals.x = BoxLeft() + box_x;
  Game.Vitals.y = BoxTop() + box_y;
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
}

void SetScene(const std::string& scene) {
  KeepWilderness();
  if (scene == "water" || scene == "rift") {
    PutPC(30, 8);
    PlaceTile(Game.Vitals.x, Game.Vitals.y, scene == "water" ? 14 : 45);
    return;
  }
  if (scene == "village") {
    EnterSlot(5, 1);
    OpenLevel(25, 10);
    PutPC(76, 9);
  } else if (scene == "unlisted") {
    EnterSlot(16, 1);
    OpenLevel(37, 10);
    PutPC(40, 9);
    for (int direction = 0; direction < 8; ++direction) {
      int x = 0;
      int y = 0;
      StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
      PlaceTile(x, y, kBorder);
    }
  } else if (scene == "castle") {
    EnterSlot(30, 3);
    OpenLevel(95, 10);
    PutPC(76, 9);
  }
}

void ShowGameOver() {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", Format("Game over: end state %d", Game.GameEndState).c_str());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunWildernessLocationsDriver(int argc, char** argv) {
  std::string scene = "water";
  int level = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("scene=", 0) == 0) scene = argument.substr(6);
    if (argument.rfind("level=", 0) == 0) level = std::atoi(argument.c_str() + 6);
  }
  varn::test::StartLikeTheGame();
  varn::MakeCharacter(level);
  varn::BuildNewGameWorld();
  varn::SetGamePlaying(1);
  varn::SetScene(scene);
  varn::UpdateView();
  varn::ForceNextRedraw();
  varn::RedrawGameScreen();
  varn::ScheduleStartEvents();
  while (varn::ProcessNextEvent() == 0) {
  }
  varn::ShowGameOver();
  varn::test::EndLikeTheGame();
  return 0;
}
