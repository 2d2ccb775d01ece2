// What the flesh of each monster kind does to the PC who has eaten it.
#pragma once

namespace varn {

struct Item;

// The taste and effect of a finished meal of the corpse (its special field
// holds the monster kind), then the tail common to all corpses. 1 when the
// PC gains the corpse's nutrition, 0 when it does not. Leaves the item as
// it is.
// A kind without a meal of its own (a taste in data/corpse_taste_table.cpp,
// a giant's flesh or a row of kCorpseMealRows, magic/corpse_effects.cpp)
// says "An unfamiliar taste... you cannot tell what this was.", nourishes
// and ends as every meal does.
int EatCorpseEffect(const Item* corpse);
// The monster kind has a taste or meal of its own.
bool HasOwnCorpseMeal(int kind);
// The tastes, giants' flesh and meal rows that name the kind: one at most,
// since the first found would hide the others.
int CountCorpseMealsOfKind(int kind);

}  // namespace varn
