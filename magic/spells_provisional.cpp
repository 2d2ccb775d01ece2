// For now: the spells have no names or prices yet; spellbooks only remember
// which were identified, sort in spell order and look alike, and nothing is
// learnt from them; a pending spell is only kept.
#include <array>

#include "core/random.h"
#include "core/text.h"
#include "magic/spells.h"

namespace varn {

namespace {

std::array<bool, kSpellCount> identified_books{};
int pending_spell = -1;

bool IsSpell(int spell) { return spell >= 0 && spell < kSpellCount; }

}  // namespace

void InitializeSpellSystem() { identified_books.fill(false); }
void FinishSpellSystem() {}
void SortSpellsByName() {}
void SetPendingSpell(int spell) { pending_spell = spell; }

std::string SpellName(int spell) { return Format("spell %d", spell); }
int SpellListPosition(int spell) { return spell; }
bool IsSpellbookIdentified(int spell) { return IsSpell(spell) && identified_books[spell]; }

void IdentifySpellbook(int spell) {
  if (IsSpell(spell)) identified_books[spell] = true;
}

void ForgetAllSpellbooks() { identified_books.fill(false); }
std::string SpellbookAppearance(int) { return "plain tome"; }
int SpellbookValue(int) { return 0; }
int32_t StartingSpellbookFlag = 0;

int RandomSpellbookSpell() {
  StartingSpellbookFlag = 0;
  return Random(kSpellCount);
}

void GrantElementalistSpells() {}
int SpellLearningChance(const Item*, int) { return 0; }
void GainSpellKnowledgeFromBook(int, int) {}

void ForgetSpellbook(int spell) {
  if (IsSpell(spell)) identified_books[spell] = false;
}

}  // namespace varn
