// For now: no item exists that could recharge.
#include "core/failure.h"
#include "items/item_ageing.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {
  FatalError("'AdvanceItemRecharge' is not available before items exist.");
}

}  // namespace varn
