// Magic statues and their recharge.
#pragma once

namespace varn {

void InitializeMagicStatues();
void FreeMagicStatues();

}  // namespace varn
