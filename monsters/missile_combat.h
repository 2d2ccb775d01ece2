// Missile combat between the PC and monsters, as far as other modules ask.
#pragma once

namespace varn {

struct Item;

// Whether the item can be fired from the launcher the PC wields.
bool IsAmmunitionForLauncher(const Item* item);

}  // namespace varn
