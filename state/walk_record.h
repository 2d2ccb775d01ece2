// The PC's multi-turn walk: whether one runs, where it leads, the walk to
// repeat, and the square the last step left. Part of the game state (saved
// in its rows); walk tracking reaches it through PCWalk(). A new game has
// no walk, none to repeat and no last step.
#pragma once

#include <cstdint>

#include "core/keymap.h"

namespace varn {

struct WalkRecord {
  int32_t WalkActive = 0;
  int32_t WalkTargetX = -1;
  int32_t WalkTargetY = -1;
  int32_t WalkTargetSerial = -1;  // the monster chased
  int32_t WalkCommand = kNoCommand;
  int32_t PreviousWalkCommand = kNoCommand;  // the last walk, for the repeat
  int32_t PreviousWalkTargetX = -1;
  int32_t PreviousWalkTargetY = -1;
  int32_t PreviousWalkTargetSerial = -1;
  int32_t LastStepFromX = -1;
  int32_t LastStepFromY = -1;
};

}  // namespace varn
