// The player's turn and the command dispatcher: PCTurn brings the screen and
// the per-turn state up to date, continues a walk or a multi-turn action or
// reads one command, hands it to DispatchCommand, auto-saves when due and
// closes the action. Whether the action used time is left in
// Game.PCActionTookTime, from which DoAct charges its cost.
#pragma once

#include <cstdint>

#include "core/keymap.h"

namespace varn {

// One turn of the player. Called by DoAct only.
void PCTurn();
// Closes an action that took time: the PC's upkeep, the death check, the end
// state "died" and the turn counters.
void EndPCAction();
// Carries out *command. Returns 1 when *command was replaced by another
// command that must be dispatched at once, else 0. Free commands clear
// Game.PCActionTookTime.
int DispatchCommand(CommandId* command);
// The end of a command turn: the game is auto-saved when a level change in
// this turn made it due and more than AutoSaveInterval turns have passed
// since the last auto-save.
void AutoSaveIfDue();

// The answer of a command whose handler comes with a later part of the
// game: one message line with the command table's description; no time.
void ReportCommandNotAvailable(CommandId command);
// The same for a service a command cannot do without ("leaving the area").
void ReportNotAvailable(const char* what);

// The command being dispatched or repeated by a walk; 124 when idle.
extern int CurrentCommand;
// Set when something disturbs the PC; stops repeated and multi-turn actions.
extern int32_t PCDisturbed;
// 1 while the PC sets a trap off on purpose (the activate-trap and use-skill
// commands): the trap then gives no chance to dodge it.
extern int32_t TrapActivatedByPC;

// The turn-state words: held while the program runs, never saved, cleared
// at every new game (ResetTurnState).
extern int ViewUpdateRequested;  // the next turn recomputes the view
extern int WalkStepCount;        // walking turns since the walk began
extern int WalkJustStarted;      // a walk started (or turned a corner) this turn
extern int LastAutoSaveTurn;     // TurnCounter at the last auto-save
extern int AutoSaveDue;          // set by a level change, cleared by the next command
extern int ManaFlowDisturbed;
extern int ManaFlowWasDisturbed;
extern int WasLevitating;  // the PC levitated when the command was read
extern int RepeatingCommand;
extern int GameEventHintsSuppressed;

}  // namespace varn
