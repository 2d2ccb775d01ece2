// What one zap of a wand does: the charge check with its last wrenched
// charge, the shopkeeper's bill for testing an unpaid wand, and the effect
// of every wand kind. Rechargeable items are passed on to the staffs.
#pragma once

#include <cstdint>

namespace varn {

struct Item;

// Set while a zap forced a last charge out of an empty wand; after the zap
// it holds the zap's result (1 when the item is used up).
extern int32_t FinalChargeWrenched;

// 1 when the item may be zapped: it has charges, or the PC's luck wrenches
// a final one from it.
int WrenchFinalCharge(Item* item);

// One zap of the item taken from `slot` (16 for the backpack); `copy` is
// the item as it was before the zap. 1 when the item is used up; the caller
// deletes it. A wand kind without its own effect row (magic/wand_effects.cpp)
// spends a charge and says "Nothing happens.".
int ZapWandEffect(Item* item, const Item* copy, int slot);
// The kind has a row of its own in the wand effects.
bool HasOwnWandEffect(int kind);

}  // namespace varn
