// The full description screen of an item.
#pragma once

namespace varn {

struct Item;

// Shows what the item is and does, as far as `percent` (the knowledge
// value) reveals, waits for a key, identifies the item and redraws the game
// screen.
void IdentifyItemFully(Item* item, int percent);
// The sentence of the item's prefix or suffix; nothing for one without a
// sentence.
void DescribeItemPrefix(const Item* item);
void DescribeItemSuffix(const Item* item);

}  // namespace varn
