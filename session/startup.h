// The program's run: start-up, the outer loop of games, and shut-down, with
// the module initialisation and clean-up lists in their fixed order.
#pragma once

namespace varn {

// A game session has started: a fatal error then saves the game first.
extern int GameInProgress;
// 1 from program start until the keymap is set up; the failure path then
// leaves the temporary level files alone.
extern int StartupInProgress;

// The whole program; returns the exit status.
int RunProgram(int argument_count, const char* const* arguments);

void ResetGameState();
void InitSubsystems(int progress, int full);
void ShutdownSubsystems(int full);
void RestartSubsystems(int full);
int ShouldPlayAgain(int menu_code);
void CheckScreenSize();
// Tells the failure path and the message line how to reach the game state.
void RegisterGameHooks();

}  // namespace varn
