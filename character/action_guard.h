// The guard asked before any action that the player character's state may
// forbid: up to seven conditions in a fixed order, each of which the caller
// can switch off. The first condition that forbids the action is shown in a
// box (unless the caller asks for quiet) and the answer is no.
#pragma once

namespace varn {

// Each flag 0 or nonzero; returns 1 when the action is possible now.
int CheckActionPossible(int quiet, int allow_wilderness, int allow_blind, int allow_unseen,
                        int allow_stunned, int allow_confused, int allow_in_pit, int allow_in_web);

}  // namespace varn
