// Ageing and recharging of items.
#pragma once

namespace varn {

struct Item;

// Shortens the remaining recharge time of a self-recharging item.
void AdvanceItemRecharge(Item* item, int turns);

}  // namespace varn
