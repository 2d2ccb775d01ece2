// The inhabitants a level gets while it is built, and the smith's fee at
// the forge of the ancient dwarven city.
#pragma once

namespace varn {

// 1 when the PC may use the forge it stands on (a town smith takes his fee
// first), 0 when not.
int PayForgeFee();

}  // namespace varn
