// What a drunk potion does to the PC: one case per potion kind, each with
// its cursed, uncursed and blessed form, and the two effects other items
// share (the random attribute exchange and learning a random skill).
#pragma once

namespace varn {

struct Item;

// The nutrition and the effect of one drunk piece. The piece is neither
// taken nor deleted here. A kind without its own effect row
// (magic/potion_effects.cpp) gives its nutrition and "Nothing happens.".
void DrinkPotionEffect(Item* item);
// The kind has a row of its own in the potion effects.
bool HasOwnPotionEffect(int kind);
// Exchanges two random attributes of different base values (any two when
// all nine are equal): base values, potentials and total changes.
void SwapRandomAttributes();
// A random skill is learned or improved by the item's status; the item's
// kind is identified.
void LearnRandomSkillFromItem(Item* item);

}  // namespace varn
