// The walk engine: one key press that stands for many turns of one action
// (walking in a direction, waiting or searching in place, going to a
// target), repeated by the player's turn until something stops it.
#pragma once

#include "core/keymap.h"

namespace varn {

// Whether the walk command may start now. Not quiet, a refusal is printed
// and costs nothing; quiet, nothing is printed and nothing changes.
bool CanStartWalk(CommandId command, int quiet);
// The target square of a go-to walk (106..113), or (-1, -1) for none.
void ChooseWalkTarget(CommandId command, int* x, int* y);
// The nearer of two kinds of stair, asking which one when both are known;
// the border of the area when neither is.
void ChooseStairTarget(bool (*first_kind)(int x, int y), bool (*second_kind)(int x, int y),
                       const char* text, int* x, int* y);

// The dispatcher's walk commands 57..65 and 77: the walk repeats a move, the
// wait or the search from the next turn on.
void StartDirectionalWalk(CommandId* command);
// The dispatcher's go-to walks 106..113, starting or going on. Returns 1
// when *command became a single step that must be dispatched at once.
int GoToWalkCommand(CommandId* command);

// At the start of a turn after an action: the walk's stop checks.
void StartOfTurnWalkCheck();
// Stops an extended wait or a continuous search that has run out of time.
void CheckWalkTimeLimit();
// A monster next to the PC that a walk must notice.
bool IsNoticeableMonsterNextToPC();

// After a game was read: a walk the turn could not go on with is stopped,
// and the one it goes on with is the command the turn repeats.
void SettleLoadedWalk();

}  // namespace varn
