// Scrolls: the effect of reading one, by its kind.
#pragma once

namespace varn {

struct Item;

// Reads the scroll; 1 when it is used up, 0 when it is kept.
int ReadItemEffect(Item* scroll);

}  // namespace varn
