// The program's run: start-up, the outer loop of games, and shut-down, with
// the module initialisation and clean-up lists in their fixed order.
#pragma once

namespace varn {

// A game session has started: a fatal error then saves the game first.
extern int GameInProgress;
// 1 from program start until the keymap is set up; the failure path then
// leaves the temporary level files alone.
extern int StartupInProgress;

// The whole program; returns the exit status. It runs the phases below in
// this order, reading the command line after PrepareProgram and drawing the
// title screen before InitializeModules (whose progress lines stand on it).
int RunProgram(int argument_count, const char* const* arguments);

// The phases of start-up and shut-down. Each relies on the ones before it;
// the test drivers run a leading part of them in the same order.
// Hooks, version scheme, display mode, a fresh game state (the record
// already holds its start value), the user id.
void PrepareProgram();
// Folders, log, windows, settings menus, configuration, the screen and its
// size check, the message colours.
void OpenSession();
// Every module, the keymap, achievements and the recovery of saved games,
// each announced on the progress line.
void InitializeModules();
// The start menu, the notices of start-up and the news.
void ShowStartScreens();
// Everything the phases set up, released in order; the screen closes.
void CloseSession();

// The per-game reset between two games: the game-state record gets its
// start value (NewGameState) and every module its per-game state.
void ResetGameState();
void InitSubsystems(int progress, int full);
void ShutdownSubsystems(int full);
void RestartSubsystems(int full);
int ShouldPlayAgain(int menu_code);
void CheckScreenSize();
// Tells the failure path and the message line how to reach the game state.
void RegisterGameHooks();

}  // namespace varn
