// Wishes: the player types what they want; the text is matched by
// similarity against the special keywords, the monsters, the items, the
// spellbooks and the skills, and the best match is granted within limits.
#pragma once

#include <string>

namespace varn {

// Asks "What do you wish for?" and tries the text at falling thresholds;
// `arcane` only words the notice of an approximate match. 1 when something
// was granted.
int MakeWish(int arcane);
// One attempt at the similarity threshold (0..100); 1 when granted.
int InterpretWish(const std::string& text, int threshold, int arcane);

int GrantSpecialWish(int index);
int WishForMonster(int kind);
int CheckWishGreed(int kind, int several, int known);
int WishForSpellbook(int spell, int several, int known);
int WishForSkill(int skill);

// Set by a grant that answered with nothing or brought a monster: no
// further attempt follows.
bool IsWishSpent();

}  // namespace varn
