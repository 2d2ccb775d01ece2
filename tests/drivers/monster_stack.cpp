// Drives the placing of a monster onto a square another monster holds, in
// a real terminal, for the end-to-end tests. Start-up runs as the game's
// does (folders, log, windows, configuration, screen); then a goblin stands
// on (10, 5) of a small floor and an orc is put onto the same square, which
// shows the report of an internal error, one line after the other.
//
// Afterwards row 0 shows "on the square: <name>; orc placed: <yes|no>;
// live monsters: <n>", and the driver waits for q.
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "session/game_state.h"
#include "session/interaction_events.h"
#include "session/startup.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

constexpr int kGoblinType = 0;
constexpr int kOrcType = 1;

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
  ResetGameStateRecord();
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

void ShowResult(bool placed) {
  ClearAndRefreshScreen();
  const Monster* occupant = GetMonsterAt(10, 5);
  BeginPlainMonsterNames();
  std::string name = occupant != nullptr ? GetMonsterDefiniteName(occupant) : "nobody";
  EndPlainMonsterNames();
  MoveCursor(0, 0);
  PrintAtCursor("%s", Format("on the square: %s; orc placed: %s; live monsters: %d", name.c_str(),
                             placed ? "yes" : "no", GetLiveMonsterCount())
                          .c_str());
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int main() {
  varn::StartUp();
  varn::Monster* goblin = varn::CreateMonster(varn::kGoblinType);
  goblin->gender = 0;
  varn::PlaceMonster(10, 5, goblin);
  varn::Monster* orc = varn::CreateMonster(varn::kOrcType);
  orc->gender = 0;
  bool placed = varn::PlaceMonster(10, 5, orc) != nullptr;
  varn::ShowResult(placed);
  return varn::ShutDown();
}
