// For now: no item exists that could recharge; the stone of the ages takes
// the years without a word.
#include "core/failure.h"
#include "items/item_ageing.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {
  FatalError("'AdvanceItemRecharge' is not available before items exist.");
}

void StoneOfAgesAbsorbsAgeing(Item*, int) {}

}  // namespace varn
