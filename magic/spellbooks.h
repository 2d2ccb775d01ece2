// Spellbooks: reading them to learn or cast, their mishaps, and the
// knowledge that level gains grant.
#pragma once

namespace varn {

struct Item;

// Reads a spellbook or the black tome; true when the book is used up (the
// caller removes it).
bool ReadSpellbook(Item* book);

}  // namespace varn
