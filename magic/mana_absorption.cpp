#include "magic/mana_absorption.h"

#include <algorithm>
#include <cstdint>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "core/message_line.h"
#include "data/item_table.h"
#include "items/item_ageing.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "state/item_flags.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"

namespace varn {

namespace {

// A drained item other than a wand recharges five times as long.
constexpr int kDrainedRechargeFactor = 5;
// No gain can lift the maximum beyond what the PC can hold anyway.
constexpr int64_t kMostPowerGain = 9999;

}  // namespace

bool CanAbsorbItemMana(const Item* item) {
  if (item == nullptr || !HasCorruption(kManaBatteryCorruption) || IsArtifact(item)) return false;
  if (CategoryOfType(item->id) == kCategoryWands) return item->charges > 0;
  return TypeHasKindFlag(item->id, kKindFlagRechargeable) != 0 && IsReadyToActivate(item);
}

void AbsorbItemMana(Item* item, int source) {
  if (!CanAbsorbItemMana(item)) return;
  const bool unpaid = item->unpaid != 0;
  const int64_t old_price = unpaid ? ItemShopPrice(item) : 0;
  PrintYouMessage("absorb the mana contained in the %s.", ItemName(item).c_str());
  if (CategoryOfType(item->id) == kCategoryWands) {
    item->charges = 0;
    EndMessageLine();
  } else {
    StartItemRecharge(item, source, kDrainedRechargeFactor);
  }
  if (unpaid) CheckWareValueChange(item, old_price);
  // The quantity is a 64-bit count: bounded before it is doubled.
  const int64_t quantity = std::clamp<int64_t>(item->pieces, 0, kMostPowerGain);
  const int64_t gain = SelectByItemStatus(item, 2, 1, 0) * quantity;
  if (gain > 0) AddPCBaseMaxPowerPoints(static_cast<int>(std::min(gain, kMostPowerGain)));
}

}  // namespace varn
