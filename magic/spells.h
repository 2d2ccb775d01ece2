// What the PC knows of the 47 spells during one game: the knowledge (castings
// remembered) and effectivity of each, the quick-cast digits, the order of
// the spell list, the look of each spell's book and whether it is
// identified; the GSPD chunk that keeps them and the spell section of the
// character log.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "data/spell_table.h"

namespace varn {

inline constexpr int kMostSpellKnowledge = 30000;

// Set while the starting kit is made: the first spellbook made then is the
// profession's own (see RandomSpellbookSpell).
extern int32_t FirstSpellbookPending;
// 1: new spellbooks draw their spell with repeats; 0: each spell is dealt
// once before any comes again.
extern int32_t SpellDealMode;

// Start-up (and between games): every spell unknown, no digits, books
// unidentified, and a new permutation of the book appearances.
void InitializeSpellSystem();
void FinishSpellSystem();
// Once per game before play and after a reload: the spell list sorted by
// the names the PC sees. A game that was not loaded from a file also starts
// every effectivity at 0 and every countdown at its profession's multiplier.
void SortSpellsByName();

// A number of the spell table (items carry theirs from saved files).
inline bool IsSpellNumber(int spell) { return spell >= 0 && spell < kSpellCount; }

// The spell's name for the PC's profession (the divine name for Paladins,
// Priests, Druids and Chaos Knights). A number outside 0..46 is fatal.
std::string SpellName(int spell);
std::string SpellIdentifier(int spell);
// The spell list: the spell at a position and the position of a spell.
int SpellAtListPosition(int position);
int SpellListPosition(int spell);

// Castings the PC remembers; above 0 the spell is known.
int SpellKnowledge(int spell);
bool KnowsAnySpell();
// Knowledge + delta within 0..30000; a spell that was or becomes unknown
// loses its quick-cast digit. Returns the new knowledge.
int ChangeSpellKnowledge(int spell, int delta);
// The casting bonus of a known spell; 0 for an unknown one.
int SpellEffectivity(int spell);
// Castings left before the next effectivity gain.
int SpellEffectivityCountdown(int spell);
// How many castings each step of effectivity costs the PC's profession.
int SpellEffectivityMultiplier(int spell);
// After a successful casting: the countdown runs down while the effectivity
// is below twice the Learning, and at 0 the effectivity rises by one.
void ImproveSpellEffectivity(int spell);

// The digit bound to the spell, -1 for none.
int SpellQuickCastDigit(int spell);
// Binds the digit to the spell and takes it from any other spell.
void BindQuickCastDigit(int spell, int digit);
void WipeQuickCastDigits();
// The bound digits, ascending, each once ("" when none).
std::string QuickCastDigits();
// The lowest-numbered spell bound to the digit, or -1.
int SpellForQuickCastDigit(int digit);

// The operations a spellbook's number reaches take a number that names no
// spell (a book from a damaged file) as an unidentified book worth nothing
// more than its kind, sorted after all others.
int SpellbookValue(int spell);
// The row whose book adjective the spell's book shows this game.
int SpellbookAppearanceRow(int spell);
bool IsSpellbookIdentified(int spell);
// Marks the spell's books identified and names the carried ones.
void IdentifySpellbook(int spell);
void ForgetSpellbook(int spell);
void ForgetAllSpellbooks();

// The dealt marks of the dealing mode (see SetSpellbookDealMode).
bool IsSpellDealt(int spell);
void MarkSpellDealt(int spell);
void ClearDealtSpells();

bool IsFireSpell(int spell);
bool IsAttackSpell(int spell);
bool IsMainlyArcaneSpell(int spell);
bool IsMainlyDivineSpell(int spell);

// The GSPD chunk: a count of 47, then per spell whether its book is
// identified, the book's appearance, the knowledge, the effectivity, its
// countdown and the quick-cast digit. The reader refuses a version other
// than 1, a count outside 0..47 and an appearance outside the table, with
// the reason; it puts other values from the file into their ranges.
bool SaveSpellChunk(ByteSink& file);
bool LoadSpellChunk(ByteSource& file, std::string* error = nullptr);

// The spell section of the character log (nothing when no spell is known).
void LogKnownSpells();

}  // namespace varn
