// Staffs and the other rechargeable items that are zapped.
#pragma once

#include <memory>

namespace varn {

struct Item;

// The effect of zapping a rechargeable item taken from `slot` (16 for the
// backpack); `copy` is the item as it was before the zap. An item that is
// not ready only hums; any other starts its recharge afterwards, also when
// the player aborted a question of the effect. Always 0: such an item is
// never used up. A kind without its own effect row (magic/staffs.cpp) only
// hums, as an item that is not ready does.
int ZapStaffEffect(Item* item, const Item* copy, int slot);
// The kind has a row of its own in the effects of rechargeable items.
bool HasOwnStaffEffect(int kind);

// The heart's servant: a fire elemental companion bought with the PC's
// Mana, dearer with every servant summoned before.
void SummonHeartServant(Item* item);
// Into the backpack on the wilderness map, onto the PC's square elsewhere.
void GiveOrDropAtPC(std::unique_ptr<Item> item);
// Food pours from the horn; the more for a better status.
void HornOfPlentyEffect(Item* item);

}  // namespace varn
