// The second half of the PC's status step: the status counters, digestion,
// burden, poison, disease, invisibility, power regeneration and the waning
// of temporary boosts; and the temporary attribute boosts themselves.
#pragma once

namespace varn {

struct Item;

// The status steps after bleeding and regeneration, with `passes` passes of
// the per-turn timers. False when the PC was left at 0 hit points or less.
bool UpdateLaterPCStatusEffects(int passes);
// A new game or a load: the status lines have shown no burden yet.
void ResetShownBurdenLevel();
// A temporary boost of one attribute 0..8 by the item's effect (the item may
// be null); a number outside 0..8 is named "illegal attribute" and changes
// nothing.
void ExperienceBoostsAttribute(Item* item, int attribute);

}  // namespace varn
