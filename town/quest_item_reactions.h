// The reactions of quest givers and single characters to the items given
// or thrown to them: the ghost librarian, the demented ratling, the old
// crone, the tiny girl, the two sages, the Mad Minstrel, Andra and the
// antediluvian dwarf, hungry folk, farmers with seeds, the rabid dog, the
// iron golem and the glove slap.
#pragma once

#include <memory>

namespace varn {

struct Item;
struct Monster;

// Runs reaction 23..43 (see ClassifyItemReaction); the item is disposed of.
void ReactAsQuestCharacter(int reaction, Monster* monster, std::unique_ptr<Item> item, int thrown);

}  // namespace varn
