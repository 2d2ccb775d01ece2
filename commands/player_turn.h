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

// The turn-state words: held while the program runs, never saved, cleared
// at every new game (ResetTurnState). The flags the rules read are the
// TurnFlags (state/turn_flags.h).
extern int ViewUpdateRequested;  // the next turn recomputes the view
extern int WalkJustStarted;      // a walk started (or turned a corner) this turn
extern int LastAutoSaveTurn;     // TurnCounter at the last auto-save
extern int AutoSaveDue;          // set by a level change, cleared by the next command
extern int ManaFlowDisturbed;
extern int ManaFlowWasDisturbed;
extern int WasLevitating;  // the PC levitated when the command was read
extern int RepeatingCommand;
extern int GameEventHintsSuppressed;

}  // namespace varn
