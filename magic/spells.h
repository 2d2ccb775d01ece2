// Spell knowledge and the spell order of a game, and what the item code asks
// of the spellbooks: which are identified, how they are called and what they
// are worth.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

struct Item;

inline constexpr int kSpellCount = 47;

void InitializeSpellSystem();
void FinishSpellSystem();
void SortSpellsByName();

// The spell's name for the PC's profession.
std::string SpellName(int spell);
// Its place in the name-sorted spell list (orders spellbooks in item lists).
int SpellListPosition(int spell);
// Whether the spellbook of the spell is identified this game.
bool IsSpellbookIdentified(int spell);
void IdentifySpellbook(int spell);
// Clears the mark of all spellbooks.
void ForgetAllSpellbooks();
// The unidentified name of the spell's book ("%s tome").
std::string SpellbookAppearance(int spell);
// What the spell adds to a spellbook's price.
int SpellbookValue(int spell);
// The spell of a newly made spellbook. While StartingSpellbookFlag is set
// it is the profession's starting spell, and the flag is cleared.
int RandomSpellbookSpell();
extern int32_t StartingSpellbookFlag;

// The GSPD chunk of the saved game: per spell whether its book is
// identified, the book's appearance, the knowledge, the effectivity, its
// countdown and the quick-cast digit. The reader refuses a version other
// than 1 and more spells than there are, with the reason.
bool SaveSpellChunk(ByteSink& file);
bool LoadSpellChunk(ByteSource& file, std::string* error = nullptr);

// An Elementalist's spells for its level.
void GrantElementalistSpells();
// Adds to the spell's knowledge (castings left), within 0..30000.
void ChangeSpellKnowledge(int spell, int delta);
// A Wizard of level 50 gains knowledge of every spell but one.
void GrantWizardAllSpellKnowledge();
// A Wizard of level 25 and up learns or improves a random spell.
void GrantWizardLevelSpell();
// The chance to learn the spell from the book, in percent.
int SpellLearningChance(const Item* book, int spell);
void GainSpellKnowledgeFromBook(int spell, int amount);
// The spell's books are no longer identified.
void ForgetSpellbook(int spell);
// The spell that the next cast command uses without asking; -1 for none.
void SetPendingSpell(int spell);

// Pays for and casts the spell; 1 when it was cast.
int PaySpellPower(int spell, int from_book, int ask);

// The castings the PC knows of the spell (0 for an unknown spell) and how
// well it casts it.
int SpellKnowledge(int spell);
int SpellEffectivity(int spell);
// Any spell's knowledge is above 0.
bool KnowsAnySpell();
// Some known spell can be aimed at the square (x, y).
bool CanCastSpellAt(int x, int y);

}  // namespace varn
