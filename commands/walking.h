// The walk engine: one key press that stands for many turns of one action
// (walking in a direction, waiting or searching in place, going to a
// target), repeated by the player's turn until something stops it.
#pragma once

namespace varn {

// At the start of a turn after an action: the walk's stop checks.
void StartOfTurnWalkCheck();
// Stops a walk that has run out of time.
void CheckWalkTimeLimit();
// A monster next to the PC that a walk must notice.
bool IsNoticeableMonsterNextToPC();

}  // namespace varn
