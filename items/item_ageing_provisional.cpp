// For now: no item exists that could recharge.
#include "items/item_ageing.h"

#include "core/failure.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {
  FatalError("'AdvanceItemRecharge' is not available before items exist.");
}

}  // namespace varn
