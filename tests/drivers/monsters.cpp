// Drives monsters on a small level in a real terminal for the end-to-end
// tests, until the game's own commands reach them. Start-up runs as the
// game's does (folders, log, windows, configuration, screen); a floor runs
// along row 5, and one scene runs:
//
//   varn_driver_monsters stack        a goblin stands on (10, 5) and an orc
//                                     is put onto the same square: the
//                                     report of an internal error follows,
//                                     one waiting line after the other
//   varn_driver_monsters companions   two followers wait off the level and a
//                                     companion stands beside the PC: the
//                                     companions screen lists them
//
// Afterwards row 0 shows "on the square: <name>; orc placed: <yes|no>;
// live monsters: <n>" (stack) or "companions shown" (companions), and the
// driver waits for q.
#include <cstdio>
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/startup.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

void StartUp() {
  SetUpUserFolders();
  OpenLogFile();
  CreateWindows();
  InitializeConfiguration();
  OpenScreen();
  CheckScreenSize();
  SetCursorVisible(false);
  StoreMessageBufferMode(0);
  ResetMessageLineState();
  InitializeInteractionEvents();
  ResetGameState();
  Game.Vitals.level = 1;
  Game.Vitals.hitPoints = 10;
  Game.CurrentLevelRow = 3;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = 1;
  InitMapper();
  ClearLevel();
  for (int x = 8; x <= 12; ++x) PlaceTile(x, 5, 10);
  ResetMonsterModule();
  InitMonsterModule();
}

int ShutDown() {
  FreeMonsterModule();
  FreeLevelMap();
  FreeInteractionEvents();
  FinishConfiguration();
  CloseScreen();
  CloseLogFile();
  CleanUpFolders();
  FreeWindows();
  return 0;
}

Monster* NewMonster(int type) {
  Monster* monster = CreateMonster(type);
  monster->gender = kMale;
  return monster;
}

void ShowResult(const std::string& result) {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", result.c_str());
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

std::string RunStackScene() {
  PlaceMonster(10, 5, NewMonster(kGoblin));
  bool placed = PlaceMonster(10, 5, NewMonster(kOrcMonster)) != nullptr;
  const Monster* occupant = GetMonsterAt(10, 5);
  BeginPlainMonsterNames();
  std::string name = occupant != nullptr ? GetMonsterDefiniteName(occupant) : "nobody";
  EndPlainMonsterNames();
  return Format("on the square: %s; orc placed: %s; live monsters: %d", name.c_str(),
                placed ? "yes" : "no", GetLiveMonsterCount());
}

std::string RunCompanionsScene() {
  Game.Vitals.x = 10;
  Game.Vitals.y = 5;
  Monster* orc = NewMonster(kOrcMonster);
  SetMonsterName(orc, "Ok-Luth");
  int slot = 1;
  for (Monster* follower : {NewMonster(kBigDog), orc}) {
    UnlinkMonster(follower);
    DecrementLiveMonsterCount();
    CompanionTable.slots[slot].monster = follower;
    ++CompanionTable.count;
    slot += 3;
  }
  Monster* cat = NewMonster(kWildCat);
  cat->attitude = kAttitudeCompanion;
  PlaceMonster(11, 5, cat);
  PlaceMonster(12, 5, NewMonster(kGoblin));
  ShowCompanions();
  return "companions shown";
}

}  // namespace
}  // namespace varn

int varn::test::RunMonstersDriver(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  if (scene != "stack" && scene != "companions") {
    std::fprintf(stderr, "usage: varn_driver_monsters stack|companions\n");
    return 2;
  }
  varn::StartUp();
  varn::ShowResult(scene == "stack" ? varn::RunStackScene() : varn::RunCompanionsScene());
  return varn::ShutDown();
}
