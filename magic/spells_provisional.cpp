// For now: the spells have no names or prices yet; spellbooks only remember
// which were identified, sort in spell order and look alike, and nothing is
// learnt from them, by a level gain or cast (at no square); a pending spell is only kept. The per-game spell state
// is kept whole for the saved game.
#include <array>

#include "core/random.h"
#include "core/text.h"
#include "magic/spells.h"
#include "core/chunk_framing.h"

namespace varn {

namespace {

// Keeps the per-spell state in memory and carries it through the GSPD chunk, while names, looks,
// prices and learning get fixed or trivial answers. InitializeSpellSystem resets the state,
// LoadSpellChunk replaces it, and in between only the identified marks change, so knowledge,
// effectivity, countdowns and digits from a file go back out through SaveSpellChunk as they came
// in. Many functions have the same names as those in magic/spells.cpp, so one program can link
// only one of the two.
constexpr char kSpellTag[] = "GSPD";
// The effectivity countdown of a profession without a spell affinity.
constexpr int16_t kPlainCountdown = 3;

struct SpellState {
  std::array<int32_t, kSpellCount> identified;
  std::array<int32_t, kSpellCount> appearance;
  std::array<int32_t, kSpellCount> knowledge;
  std::array<int16_t, kSpellCount> effectivity;
  std::array<int16_t, kSpellCount> countdown;
  std::array<int16_t, kSpellCount> quick_digit;  // -1 none
};

SpellState spells;
int pending_spell = -1;

// Guards the table lookups below, since a book's number can lie outside the table.
bool IsSpell(int spell) { return spell >= 0 && spell < kSpellCount; }

// Used both for a new game and for spells beyond the count in a file. Each spell gets its own row
// as appearance, which keeps the value within the range LoadSpellChunk accepts.
void ResetSpell(SpellState& state, int spell) {
  state.identified[spell] = 0;
  state.appearance[spell] = spell;
  state.knowledge[spell] = 0;
  state.effectivity[spell] = 0;
  state.countdown[spell] = kPlainCountdown;
  state.quick_digit[spell] = -1;
}

}  // namespace

void InitializeSpellSystem() {
  for (int spell = 0; spell < kSpellCount; ++spell) ResetSpell(spells, spell);
}

void FinishSpellSystem() {}
void SortSpellsByName() {}
void SetPendingSpell(int spell) { pending_spell = spell; }

// The number is only formatted and never used as an index, so one outside the table is harmless:
// 60 gives "spell 60".
std::string SpellName(int spell) { return Format("spell %d", spell); }
// Position equals number, which agrees with SortSpellsByName doing nothing.
int SpellListPosition(int spell) { return spell; }
bool IsSpellbookIdentified(int spell) { return IsSpell(spell) && spells.identified[spell] != 0; }

void IdentifySpellbook(int spell) {
  if (IsSpell(spell)) spells.identified[spell] = 1;
}

void ForgetAllSpellbooks() { spells.identified.fill(0); }
std::string SpellbookAppearance(int) { return "plain tome"; }
int SpellbookValue(int) { return 0; }
int32_t StartingSpellbookFlag = 0;

// Each call draws afresh from the whole table, so the same spell can come up repeatedly. The flag
// is cleared whether or not it was set.
int RandomSpellbookSpell() {
  StartingSpellbookFlag = 0;
  return Random(kSpellCount);
}

void GrantElementalistSpells() {}
void ChangeSpellKnowledge(int, int) {}
void GrantWizardAllSpellKnowledge() {}
void GrantWizardLevelSpell() {}
int SpellLearningChance(const Item*, int) { return 0; }
void GainSpellKnowledgeFromBook(int, int) {}

void ForgetSpellbook(int spell) {
  if (IsSpell(spell)) spells.identified[spell] = 0;
}

bool SaveSpellChunk(ByteSink& file) {
  if (!WriteChunkHeader(kSpellTag, 1, file) || !WriteLittleEndian<int32_t>(file, kSpellCount)) {
    return false;
  }
  // The field order must match the reader's, as nothing in the data names the fields. The loop
  // covers all spells, known or not, to agree with the count written before it.
  for (int spell = 0; spell < kSpellCount; ++spell) {
    if (!WriteLittleEndian(file, spells.identified[spell]) ||
        !WriteLittleEndian(file, spells.appearance[spell]) ||
        !WriteLittleEndian(file, spells.knowledge[spell]) ||
        !WriteLittleEndian(file, spells.effectivity[spell]) ||
        !WriteLittleEndian(file, spells.countdown[spell]) ||
        !WriteLittleEndian(file, spells.quick_digit[spell])) {
      return false;
    }
  }
  return true;
}

bool LoadSpellChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kSpellTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the spells.");
  // A count of 0 is valid and resets every spell; one above kSpellCount is refused because the
  // tables have no room for the rest.
  if (count < 0 || count > kSpellCount) {
    return RefuseChunk(error, Format("VARN %s provides only %d of the requested %d spells.",
                                     "V1.0.0", kSpellCount, count));
  }
  // The copy takes the values, so a file that ends early or holds a bad appearance leaves spells
  // unchanged.
  SpellState read = spells;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    if (spell >= count) {
      ResetSpell(read, spell);
      continue;
    }
    if (!ReadLittleEndian(file, read.identified[spell]) ||
        !ReadLittleEndian(file, read.appearance[spell]) ||
        !ReadLittleEndian(file, read.knowledge[spell]) ||
        !ReadLittleEndian(file, read.effectivity[spell]) ||
        !ReadLittleEndian(file, read.countdown[spell]) ||
        !ReadLittleEndian(file, read.quick_digit[spell])) {
      return RefuseChunk(error, "The file ends inside the spells.");
    }
    // The appearance picks a row of the book adjectives.
    if (read.appearance[spell] < 0 || read.appearance[spell] >= kSpellCount) {
      return RefuseChunk(error, Format("Spell %d has an unknown book appearance %d.", spell,
                                       read.appearance[spell]));
    }
  }
  spells = read;
  return true;
}

int PaySpellPower(int, int, int) { return 0; }

// A number outside the table reads as unknown, with knowledge 0.
int SpellKnowledge(int spell) { return IsSpell(spell) ? spells.knowledge[spell] : 0; }
// Gives the stored value even while the knowledge is 0.
int SpellEffectivity(int spell) { return IsSpell(spell) ? spells.effectivity[spell] : 0; }

// Stops at the first spell with knowledge above 0, so after InitializeSpellSystem it is false
// until a loaded chunk brings some.
bool KnowsAnySpell() {
  for (int32_t knowledge : spells.knowledge) {
    if (knowledge > 0) return true;
  }
  return false;
}

bool CanCastSpellAt(int, int) { return false; }

}  // namespace varn
