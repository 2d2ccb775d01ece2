// The effects of the sixteen magic mushrooms.
#pragma once

namespace varn {

struct Item;

// The mushroom's effect by its kind (837..852) and status.
void EatMushroom(Item* item);

}  // namespace varn
