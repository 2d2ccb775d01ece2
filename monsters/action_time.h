// How long the PC's current action lasts compared with a normal one.
#pragma once

namespace varn {

// The current action lasts factor thousandths of a normal action: above 1000
// it adds (factor - 1000) / 10 to PCActionSlowness, below 1000 (and above 0)
// 100000 / factor - 100 to PCActionQuickness; 0 and 1000 change nothing.
void AdjustPCActionTime(int factor);

}  // namespace varn
