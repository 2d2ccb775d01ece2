// What shops ask of the player.
#pragma once

namespace varn {

// The share of the usual price a Merchant pays, by level (100 for every
// other profession).
int MerchantPricePercent();

}  // namespace varn
