// Drives saved games in a real terminal for the end-to-end tests, where the
// player cannot reach a step yet or a test must stop the program in the
// middle of one. Start-up runs the game's own phases (recovering saved
// games included); the scenes then work on the character "Old Grum", made
// through the creation screens, with the first level and one dungeon level
// kept:
//
//   varn_driver_saved_games resave      saves the game over and over, one
//                                       turn later each time; row 0 reads
//                                       "saved <turn>" after each save
//   varn_driver_saved_games load        loads "Old Grum" as the main menu
//                                       does; row 0 reads "loaded <turn>",
//                                       or "refused"
//   varn_driver_saved_games autosave    two auto-saves, each after a level
//                                       change; row 0 reads "turn <t> slot
//                                       <n> at <x>,<y>" after each
//   varn_driver_saved_games crash       saves the game and its backup;
//                                       row 0 reads "ready", then x stops
//                                       the program with a fatal error in
//                                       play, s the same during a save, v
//                                       one after a level file failed its
//                                       check
//   varn_driver_saved_games doomed      saves the game, going on after
//                                       saves, of a character whom the
//                                       poison kills in his first turn;
//                                       row 0 reads "saved"
//
// Every scene waits for q at its end.
#include <cstdio>
#include <deque>
#include <string>
#include <utility>

#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "monsters/monster_creation.h"
#include "session/character_creation.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/game_session.h"
#include "session/game_setups.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "session/temporary_levels.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "tests/drivers/scene_save.h"
#include "tests/support/creation_keys.h"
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

// A roguelike character made through the creation screens, and its world:
// the first level, and one level of the main dungeon with its monsters,
// visited, left behind and kept. The PC stands on the first level again.
void MakeGame() {
  test::MakeCharacterThroughCreation(kCharacterName);
  // What the builds have to say (a threat sensed) would wait at a (more)
  // that no scene answers: the scenes show only their own row.
  SetMessageCapture(true);
  BuildLevel();
  std::string error;
  for (auto [row, column] : {std::pair{1, 0}, std::pair{4, 1}}) {
    Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
    if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = static_cast<int16_t>(column);
    if (Game.LevelKeptTable[row][column] != 0) {
      if (!LoadTemporaryLevel(&error)) FatalError("%s", error.c_str());
    } else {
      BuildLevel();
      PopulateLevel(3);
    }
  }
  int x = 0;
  int y = 0;
  if (!FindStartSquare(&x, &y)) FatalError("The first level has no square to stand on.");
  Game.Vitals.x = Game.Vitals.previousX = x;
  Game.Vitals.y = Game.Vitals.previousY = y;
  SetMessageCapture(false);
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
  ShowRow(Format("turn %d slot %d at %d,%d", Game.Vitals.turnCounter, AutoSaveSlot(),
                 Game.Vitals.x, Game.Vitals.y));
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

void Doomed() {
  MakeGame();
  Game.GameOptions[kGameOptionContinueAfterSave] = 1;
  Game.Misc.poisonInterval = 1;
  Game.Misc.poisonDamage = 10000;
  if (!SaveGame(0, 0)) FatalError("The game could not be saved.");
  ShowRow("saved");
  WaitForQuit();
}

}  // namespace
}  // namespace varn

int varn::test::RunSavedGamesDriver(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  if (scene != "resave" && scene != "load" && scene != "autosave" && scene != "crash" &&
      scene != "doomed") {
    std::fprintf(stderr, "usage: varn_driver_saved_games resave|load|autosave|crash|doomed\n");
    return 2;
  }
  varn::test::StartLikeTheGame();
  if (scene == "resave") varn::Resave();
  if (scene == "load") varn::Load();
  if (scene == "autosave") varn::AutoSave();
  if (scene == "crash") varn::Crash();
  if (scene == "doomed") varn::Doomed();
  varn::test::EndLikeTheGame();
  return 0;
}
