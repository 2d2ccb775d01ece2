// Drives saved games in a real terminal for the end-to-end tests, where the
// player cannot reach a step yet or a test must stop the program in the
// middle of one. Start-up runs the game's own phases (recovering saved
// games included); the scenes then work on the character "Old Grum", a
// Dwarf Priest with the first level and one dungeon level kept:
//
//   varn_driver_saved_games resave      saves the game over and over, one
//                                       turn later each time; row 0 reads
//                                       "saved <turn>" after each save
//   varn_driver_saved_games load        loads "Old Grum" as the main menu
//                                       does; row 0 reads "loaded <turn>",
//                                       or "refused"
//   varn_driver_saved_games autosave    two auto-saves, each after a level
//                                       change; row 0 reads "turn <t> at
//                                       <x>,<y> slot <n>" after each
//   varn_driver_saved_games crash       saves the game and its backup;
//                                       row 0 reads "ready", then x stops
//                                       the program with a fatal error in
//                                       play, s the same during a save, v
//                                       one after a level file failed its
//                                       check
//
// Every scene waits for q at its end.
#include <cstdio>
#include <string>

#include "commands/player_turn.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "monsters/monster_creation.h"
#include "session/game_options.h"
#include "session/game_state.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "session/temporary_levels.h"
#include "tests/drivers/game_start.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/world_layout.h"

namespace varn {
namespace {

constexpr const char* kCharacterName = "Old Grum";

void ShowRow(const std::string& text) {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", text.c_str());
  RefreshScreen();
}

void WaitForQuit() {
  while (WaitForKey() != 'q') {
  }
}

// A character and its world: the first level, and one level of the main
// dungeon with its monsters, left behind and kept.
void MakeGame() {
  SetCharacterName(kCharacterName);
  Game.Identity.race = 5;
  Game.Identity.classIndex = 6;
  Game.Identity.gender = 0;
  Game.Vitals.level = 1;
  Game.Vitals.hitPointDivisor = 1;
  Game.Vitals.hitPoints = 30;
  for (int a = 0; a < 9; ++a) Game.Attributes.base[a] = 12;
  Game.Misc.nutrition = 1000;
  Game.PCBaseSpeedWord = 100;
  BuildNewGameWorld();
  Game.CurrentLevelRow = 1;
  Game.CurrentLevelColumn = 0;
  BuildLevel();
  PopulateLevel(3);
  Game.LevelKeptTable[1][0] = 1;
  std::string error;
  if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
  Game.CurrentLevelRow = 4;
  Game.CurrentLevelColumn = 1;
  BuildLevel();
  Game.LevelKeptTable[4][1] = 1;
  Game.Vitals.x = 2;
  Game.Vitals.y = 2;
  Game.Vitals.previousX = 2;
  Game.Vitals.previousY = 2;
  ScheduleStartEvents();
  GameInProgress = 1;
  SetGamePlaying(1);
}

void Resave() {
  MakeGame();
  Game.GameOptions[kGameOptionContinueAfterSave] = 1;
  for (;;) {
    ++Game.Vitals.turnCounter;
    if (!SaveGame(0, 0)) FatalError("The game could not be saved.");
    ShowRow(Format("saved %d", Game.Vitals.turnCounter));
  }
}

void Load() {
  SetCharacterName(kCharacterName);
  GameWasRestored = 1;
  const bool loaded = SaveFileExists() && LoadGame(1, 0, 0);
  ShowRow(loaded ? Format("loaded %d", Game.Vitals.turnCounter) : std::string("refused"));
  WaitForQuit();
}

void ShowAutoSave() {
  ShowRow(Format("turn %d at %d,%d slot %d", Game.Vitals.turnCounter, Game.Vitals.x,
                 Game.Vitals.y, AutoSaveSlot()));
}

void AutoSave() {
  MakeGame();
  Game.AutoSaveInterval = 50;
  for (int turn : {100, 151}) {
    Game.Vitals.turnCounter = turn;
    // A level change has just made the auto-save due.
    AutoSaveDue = 1;
    AutoSaveIfDue();
    ShowAutoSave();
    if (WaitForKey() == 'q') return;
  }
  WaitForQuit();
}

void Crash() {
  MakeGame();
  if (!SaveGame(0, 0) || !SaveGame(1, 0)) FatalError("The game could not be saved.");
  ShowRow("ready");
  switch (WaitForKey()) {
    case 'x':
      FatalError("The test asks for a fatal error in play.");
    case 's': {
      SaveOperationScope saving;
      FatalError("The test asks for a fatal error during a save.");
    }
    case 'v': {
      std::string error;
      if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
      const std::string path = GetPathSlot(ProcessFolder) + "/" +
                               TemporaryLevelFileName(Game.CurrentLevelRow, Game.CurrentLevelColumn);
      std::FILE* file = std::fopen(path.c_str(), "r+b");
      // The stored checksum, the file's last byte: every chunk still reads.
      std::fseek(file, -1, SEEK_END);
      const int last = std::fgetc(file);
      std::fseek(file, -1, SEEK_END);
      std::fputc(last ^ 0x5a, file);
      std::fclose(file);
      LoadTemporaryLevel(&error);
      FatalError("The damaged level file was read: %s", error.c_str());
    }
    default:
      break;
  }
  WaitForQuit();
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  if (scene != "resave" && scene != "load" && scene != "autosave" && scene != "crash") {
    std::fprintf(stderr, "usage: varn_driver_saved_games resave|load|autosave|crash\n");
    return 2;
  }
  varn::test::StartLikeTheGame();
  if (scene == "resave") varn::Resave();
  if (scene == "load") varn::Load();
  if (scene == "autosave") varn::AutoSave();
  if (scene == "crash") varn::Crash();
  varn::test::EndLikeTheGame();
  return 0;
}
