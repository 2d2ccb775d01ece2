// For now: recharging items do not advance their recharge yet; the stone of
// the ages takes the years without a word.
#include "items/item_ageing.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {}

void StoneOfAgesAbsorbsAgeing(Item*, int) {}

}  // namespace varn
