// Spellbooks: which spell a new book holds and how it looks before it is
// identified, reading one (learning, casting straight from it, or a
// mishap), the chance and the gain of learning, and the knowledge that
// level gains grant.
#pragma once

#include <string>

namespace varn {

struct Item;

// The spell of a new spellbook. While FirstSpellbookPending is set, a
// Wizard, Necromancer or Druid gets the profession's first spell and the
// mark is cleared.
int RandomSpellbookSpell();
// Clears the dealt marks; mode 1 draws with repeats, 0 deals each spell once.
void SetSpellbookDealMode(int mode);
// "<adjective> tome", the look of the spell's unidentified book.
std::string SpellbookAppearance(int spell);
// The spell's name in a spellbook's name; a number that names no spell (a
// book from a damaged file) gives "an unknown spell".
std::string SpellbookSpellName(int spell);

// Reads a spellbook or the black tome; true when the book is used up (the
// caller removes it).
bool ReadSpellbook(Item* book);
// The chance out of 100 to learn the spell from the book (or from none).
int SpellLearningChance(const Item* book, int spell);
// The knowledge a successful reading adds, by the margin of the roll.
void GainSpellKnowledgeFromBook(int spell, int margin);
// One random mishap of a failed reading; true when the book is destroyed.
bool SpellbookMishap(Item* book, int spell);
// A random spellbook spell gains (dice)d3 knowledge.
void LearnRandomSpell(int dice);

// An Elementalist's spells for its current level.
void GrantElementalistSpells();
// A Wizard of level 25 and up learns or improves a random spell.
void GrantWizardLevelSpell();
// Every spell but Wish gains (Learning)d4 knowledge.
void GrantWizardAllSpellKnowledge();

}  // namespace varn
