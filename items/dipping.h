// Dipping carried items into potions.
#pragma once

namespace varn {

struct Item;

// The dip command is possible now.
bool CanDip();
// How many pieces of the item one dip takes (at least 1).
int PiecesToDip(const Item* item);

}  // namespace varn
