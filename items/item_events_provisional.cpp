// For now: carried items neither change each turn nor scatter, and give no
// feelings.
#include "items/item_events.h"

namespace varn {

void UpdateCarriedItemsEachTurn() {}
void CheckItemFeelings() {}
void ScatterCarriedItems() {}

}  // namespace varn
