// For now: the Merchant's share by level, which no shop charges yet.
#include "session/game_state.h"
#include "town/shop_prices.h"

namespace varn {

int MerchantPricePercent() {
  if (Game.Identity.classIndex != kMerchant) return 100;
  const int level = Game.Vitals.level;
  return level >= 32 ? 40 : level >= 18 ? 60 : level >= 6 ? 80 : 100;
}

}  // namespace varn
