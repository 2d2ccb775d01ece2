// How long the PC's current action lasts compared with a normal one, and the
// words the character screens give a speed.
#pragma once

namespace varn {

// The current action lasts factor thousandths of a normal action: above 1000
// it adds (factor - 1000) / 10 to PCActionSlowness, below 1000 (and above 0)
// 100000 / factor - 100 to PCActionQuickness; 0 and 1000 change nothing.
// Calls add up until the turn loop turns the shares into the action's cost.
void AdjustPCActionTime(int factor);

// The band of a speed: "extremely slow" (30 or less) .. "average" (96..104)
// .. "extremely fast" (200 or more).
const char* SpeedName(int speed);

}  // namespace varn
