// The tome of donors and its ruined twin: legends of the heroes who held
// back Chaos, a blessing for the reader, and the rest the tome needs before
// it opens again.
#pragma once

#include <string>
#include <string_view>

#include "data/item_kinds.h"

namespace varn {

struct Item;

// Reads the tome of donors (legible 1) or the ruined libram (legible 0).
// The book is always kept.
void ReadTomeOfDonors(Item* book, int legible);
// The tome of donors is still resting from its last reading and will not
// open: the read command refuses it.
bool IsTomeOfDonorsResting();

// A hero of the tome, its letters varied a little in the telling.
std::string RandomTomeHeroName();
// The tome's variation of one stored name; "the Nameless" when nothing of
// it is left.
std::string VaryHeroName(std::string_view stored);

// One story each, told to the PC ("You read ...").
void TellTomeStoryOfTitle();
void TellTomeStoryOfDeed();
void TellTomeStoryOfBattle();
// One of the tome's 23 blessings; nothing for a chaotic PC.
void GrantTomeBlessing(const Item* book);

}  // namespace varn
