// Drives chaos corruption and the Chaos gate in a real terminal for the
// end-to-end tests, on a small room of its own, so that a case meets them
// at once (the late-game driver, tests/drivers/late_game.cpp, walks the
// game's own levels down to the gate). Start-up runs the game's own phases;
// then Tessaly, a female human of level 1 with every attribute 10, stands
// on a small lit room (floor 3..29 x 2..8) and one scene runs:
//
//   varn_driver_chaos levels [key=value ...]
//     1000 corruption points come; one command of the player follows (its
//     key goes to the real dispatcher); then 2000 points go, and the
//     messages wait for a key.
//   varn_driver_chaos gate [key=value ...]
//     the Chaos gate stands at (11, 5), east of the PC at (10, 5); the game's
//     own turn loop runs until the game ends.
//
//   class=n     the profession (default 0, Fighter)
//   align=n     the alignment points (default 0)
//   closed      the gate has been closed (the incursion of chaos stopped)
//   first=n     corruption n is the first of the gain order
//
// Afterwards row 0 reads "end state <n> corruption 19 <0/1> hp <n>", row 1
// the ending's words and row 2 "gained <n> internal points" (the points the
// 1000 of the levels scene brought), and the driver waits for q.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "commands/player_turn.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/new_character.h"
#include "session/turn_loop.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

struct Settings {
  std::string scene = "levels";
  int profession = kFighter;
  int alignment = 0;
  bool closed = false;
  int first = -1;
};

int64_t gained_points = 0;

Settings ReadSettings(int argc, char** argv) {
  Settings settings;
  if (argc > 1) settings.scene = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const size_t equals = argument.find('=');
    const std::string key = argument.substr(0, equals);
    const int value = equals == std::string::npos ? 0 : std::atoi(argument.c_str() + equals + 1);
    if (key == "class") settings.profession = value;
    if (key == "align") settings.alignment = value;
    if (key == "closed") settings.closed = true;
    if (key == "first") settings.first = value;
  }
  return settings;
}

void MakeCharacter(const Settings& settings) {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Tessaly");
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = settings.profession;
  Game.Identity.gender = kFemale;
  Game.Vitals.level = 1;
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 10;
    Game.Attributes.potential[a] = 10;
  }
  Game.Misc.nutrition = 1000;
  Game.Misc.capacityBase = 1000;
  Game.Misc.tactic = 3;
  Game.Misc.alignment = settings.alignment;
  Game.Misc.ChaosIncursionStopped = settings.closed ? 1 : 0;
  Game.PCBaseSpeedWord = 100;
  GameClock().ClockHours = 12;
  ComputeExperienceTable();
  Game.Vitals.hitPointBonus = 30 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 30;
  RecomputeCorruptionThresholds();
  if (settings.first >= 0) {
    int* at = std::find(std::begin(CorruptionOrder), std::end(CorruptionOrder), settings.first);
    if (at != std::end(CorruptionOrder)) std::swap(*at, CorruptionOrder[0]);
  }
}

void BuildRoom() {
  Game.CurrentLevelRow = 3;
  Game.CurrentLevelColumn = 2;
  CurrentLevelInfo().Kind = kLevelKindOrdinary;
  CurrentLevelInfo().DungeonLevel = 1;
  CurrentMap.building = 1;
  ClearLevel();
  for (int x = 2; x <= 30; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const bool edge = x == 2 || x == 30 || y == 1 || y == 9;
      PlaceTile(x, y, edge ? kTileWall : kTileRoomFloor);
    }
  }
  LightArea(2, 1, 30, 9);
  CurrentMap.building = 0;
  RecomputeOpeningFlags();
  Game.Vitals.x = Game.Vitals.previousX = 10;
  Game.Vitals.y = Game.Vitals.previousY = 5;
}

void ShowOutcome() {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", Format("end state %d corruption 19 %d hp %d", Game.GameEndState,
                             HasCorruption(kChaosBeingCorruption) ? 1 : 0, Game.Vitals.hitPoints)
                          .c_str());
  MoveCursor(0, 1);
  PrintAtCursor("%s", GetEndingDescription().c_str());
  MoveCursor(0, 2);
  PrintAtCursor("%s", Format("gained %lld internal points", static_cast<long long>(gained_points))
                          .c_str());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunChaosDriver(int argc, char** argv) {
  using namespace varn;
  const Settings settings = ReadSettings(argc, argv);
  test::StartLikeTheGame();
  MakeCharacter(settings);
  SetGamePlaying(1);
  BuildRoom();
  if (settings.scene == "gate") PlaceFeature(11, 5, kFeatureChaosGate);
  UpdateView();
  ForceNextRedraw();
  RedrawGameScreen();
  if (settings.scene == "levels") {
    AddCorruptionPoints(1000);
    gained_points = Game.Corruption.corruptionPoints;
    PCTurn();
    AddCorruptionPoints(-2000);
    ForceMoreNow();
  } else {
    ScheduleStartEvents();
    while (ProcessNextEvent() == 0) {
    }
  }
  ShowOutcome();
  test::EndLikeTheGame();
  return 0;
}
