// Staffs and the other rechargeable items that are zapped.
#pragma once

namespace varn {

struct Item;

// The effect of zapping a rechargeable item taken from `slot` (16 for the
// backpack); `copy` is the item as it was before the zap. Always 0: such an
// item is never used up.
int ZapStaffEffect(Item* item, const Item* copy, int slot);

}  // namespace varn
