// How monsters take the items given or thrown to them.
#pragma once

#include <memory>

namespace varn {

struct Item;
struct Monster;

// What the monster makes of the item (thrown 1 for a missile or a thrown
// item): -1 when it is simply hit by it, else the kind of its reaction.
int ClassifyItemReaction(const Monster* monster, const Item* item, int thrown);
// The monster reacts to the item given (thrown 0) or thrown (1) to it; the
// item it hands back, if any, goes on as the caller's item.
std::unique_ptr<Item> ReactToItem(Monster* monster, std::unique_ptr<Item> item, int thrown);
// A thrown or fired item comes down on (x, y).
void LandThrownItem(int x, int y, std::unique_ptr<Item> item);

}  // namespace varn
