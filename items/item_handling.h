// What happens to items in rough handling: kicked, poisoned and scattered
// items, the feelings about items, and where a blow on the PC strikes its
// armour. Only the hit location is here so far.
#pragma once

namespace varn {

// The body part whose armour a monster's blow strikes, by the weights of the
// parts (the body most often); -1 when that part holds no armour that could
// wear: empty, an artifact, or no protection. Worn gauntlets take a blow
// meant for a ring.
int RandomArmorHitLocation();

}  // namespace varn
