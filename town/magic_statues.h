// Magic statues and their recharge.
#pragma once

namespace varn {

void InitializeMagicStatues();
void FreeMagicStatues();
// The look text of the magic statue at (x, y).
void DescribeMagicStatue(int x, int y);
// The PC waits next to a magic statue.
void WaitAtStatue();

}  // namespace varn
