// What a magic statue does when the PC waits on it.
#pragma once

namespace varn {

// At the end of every wait: a ready statue under the PC that answers to
// waiting takes effect.
void WaitAtStatue();

}  // namespace varn
