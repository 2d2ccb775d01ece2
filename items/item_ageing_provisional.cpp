// For now: recharging items do not advance their recharge yet.
#include "items/item_ageing.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {}

}  // namespace varn
