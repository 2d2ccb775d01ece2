// The per-game spell state: knowledge, effectivity and its countdown, the
// quick-cast digits, the name-sorted spell list and the spellbook marks.
#include "magic/spells.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "character/attributes.h"
#include "state/pc_record.h"
#include "core/chunk_framing.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/version.h"
#include "items/equipment.h"
#include "magic/casting.h"
#include "records/game_log.h"
#include "state/game_state.h"

namespace varn {

// Holds one game's spell state in the single object spells, whose tables are indexed by spell
// number. InitializeSpellSystem must come first, since it fills each table and shuffles the book
// looks. LoadSpellChunk may then replace the saved part, and SortSpellsByName follows once the
// profession is known, because the names depend on it. During play ChangeSpellKnowledge and
// ImproveSpellEffectivity move the numbers and the quick-cast functions keep the digits. The dealt
// marks and the list order stay out of the chunk, so they last only as long as the running state.
int32_t FirstSpellbookPending = 0;
int32_t SpellDealMode = 1;

namespace {

constexpr char kSpellTag[] = "GSPD";
constexpr int kNoDigit = -1;
constexpr int kPermutationSwaps = 94;

// One entry per spell number, except list_order, which is indexed by place in the list.
// list_position is its inverse: list_order[0] == 12 goes with list_position[12] == 0. The struct
// copies whole by assignment, which LoadSpellChunk relies on to change nothing until a chunk has
// been read to its end.
struct SpellState {
  std::array<int16_t, kSpellCount> quick_digit;
  std::array<int32_t, kSpellCount> appearance;
  std::array<int32_t, kSpellCount> dealt;
  std::array<int32_t, kSpellCount> identified;
  std::array<int32_t, kSpellCount> list_order;
  std::array<int32_t, kSpellCount> knowledge;
  std::array<int32_t, kSpellCount> list_position;
  std::array<int16_t, kSpellCount> effectivity;
  std::array<int16_t, kSpellCount> countdown;
};

SpellState spells;
// Set by a GSPD chunk read since the last start-up: the effectivities came
// from the file and the sorting keeps them.
bool restored_from_file = false;

// No range check is made here, so a number that may come from an item has to pass IsSpellNumber
// first.
const SpellDefinition& Row(int spell) { return SpellDefinitionTable[spell]; }

// The profession is looked up at each call, so a change of it alters the names at once, while the
// list keeps its old order until SortSpellsByName runs again.
bool CastsDivineNames() {
  switch (Game.Identity.classIndex) {
    case kPaladin:
    case kPriest:
    case kDruid:
    case kChaosKnight: return true;
    default: return false;
  }
}

// A fresh spell as a file from a build with fewer spells leaves it.
void ResetSpell(SpellState& state, int spell) {
  // The dealt mark and the list entries are left alone: the chunk carries neither, and the state
  // passed in already has them.
  state.knowledge[spell] = 0;
  state.identified[spell] = 0;
  state.appearance[spell] = spell;
  state.effectivity[spell] = 0;
  state.quick_digit[spell] = kNoDigit;
  state.countdown[spell] = static_cast<int16_t>(SpellEffectivityMultiplier(spell));
}

// Swapping pairs keeps the rows a permutation, so from the one-to-one order set at start-up no two
// spells end up with the same row. A draw with a equal to b changes nothing.
void PermuteBookAppearances() {
  for (int k = 0; k < kPermutationSwaps; ++k) {
    const int a = Random(kSpellCount);
    const int b = Random(kSpellCount);
    std::swap(spells.appearance[b], spells.appearance[a]);
  }
}

// A countdown as the effectivity gain sets it.
int16_t CountdownAfterGain(int spell, int effectivity) {
  // Each step costs one multiplier more than the last. With a multiplier of 2 the first gain takes
  // 2 castings, the next 4 and the third 6. The product is formed as int and capped at 32767 so
  // that it fits the 16-bit field.
  const int countdown = (effectivity + 1) * SpellEffectivityMultiplier(spell);
  return static_cast<int16_t>(std::min(countdown, int{INT16_MAX}));
}

}  // namespace

void InitializeSpellSystem() {
  for (int spell = 0; spell < kSpellCount; ++spell) {
    spells.appearance[spell] = spell;
    spells.list_order[spell] = spell;
    spells.list_position[spell] = spell;
    spells.dealt[spell] = 0;
    spells.identified[spell] = 0;
    spells.knowledge[spell] = 0;
    spells.quick_digit[spell] = kNoDigit;
    // Set again for the game by the sorting or a load; until then they are
    // what a file would keep.
    spells.effectivity[spell] = 0;
    spells.countdown[spell] = static_cast<int16_t>(SpellEffectivityMultiplier(spell));
  }
  SpellDealMode = 1;
  FirstSpellbookPending = 0;
  restored_from_file = false;
  // The shuffle works in place, so it has to follow the loop that gives each spell its own row.
  PermuteBookAppearances();
}

void FinishSpellSystem() {}

void SortSpellsByName() {
  std::array<std::string, kSpellCount> names;
  // The names are fetched once, as SpellName builds a new string at each call and the sort
  // compares the same names many times.
  for (int spell = 0; spell < kSpellCount; ++spell) names[spell] = SpellName(spell);
  // A bubble sort: after each outer pass the greatest remaining name rests at place n. Only
  // strictly greater names are swapped, so equal names keep their order. strcmp compares bytes, so
  // capitals sort before small letters.
  for (int n = kSpellCount - 1; n >= 1; --n) {
    for (int j = 0; j < n; ++j) {
      const int here = spells.list_order[j];
      const int next = spells.list_order[j + 1];
      if (std::strcmp(names[here].c_str(), names[next].c_str()) > 0) {
        std::swap(spells.list_order[j], spells.list_order[j + 1]);
      }
    }
  }
  // Rebuilds the inverse table, which is stale as soon as list_order has changed.
  for (int i = 0; i < kSpellCount; ++i) spells.list_position[spells.list_order[i]] = i;
  if (restored_from_file) return;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    spells.effectivity[spell] = 0;
    spells.countdown[spell] = static_cast<int16_t>(SpellEffectivityMultiplier(spell));
  }
}

// A spell without a divine name falls back to its ordinary one for the divine professions too.
std::string SpellName(int spell) {
  if (!IsSpellNumber(spell)) FatalError("Invalid spell number (%d).", spell);
  const SpellDefinition& row = Row(spell);
  if (row.divine_name[0] != '\0' && CastsDivineNames()) return row.divine_name;
  return row.name;
}

std::string SpellIdentifier(int spell) { return Row(spell).identifier; }
int SpellAtListPosition(int position) { return spells.list_order[position]; }
int SpellListPosition(int spell) {
  return IsSpellNumber(spell) ? spells.list_position[spell] : kSpellCount;
}
int SpellKnowledge(int spell) { return spells.knowledge[spell]; }

bool KnowsAnySpell() {
  return std::any_of(spells.knowledge.begin(), spells.knowledge.end(),
                     [](int32_t knowledge) { return knowledge > 0; });
}

// The sum is taken in 64 bits so that a large delta cannot overflow before the clamp: 29990 + 50
// gives 30000, and 5 - 8 gives 0. The digit is dropped on learning as well as on forgetting, so a
// newly learnt spell starts without one. Effectivity and countdown are not touched.
int ChangeSpellKnowledge(int spell, int delta) {
  const int64_t old_knowledge = spells.knowledge[spell];
  const int64_t sum = old_knowledge + delta;
  if (old_knowledge <= 0 || sum < 1) spells.quick_digit[spell] = kNoDigit;
  spells.knowledge[spell] = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, kMostSpellKnowledge));
  return spells.knowledge[spell];
}

int SpellEffectivity(int spell) {
  // The stored effectivity outlives the knowledge, so a forgotten spell that is learnt again has
  // its old bonus back.
  return spells.knowledge[spell] > 0 ? spells.effectivity[spell] : 0;
}

int SpellEffectivityCountdown(int spell) { return spells.countdown[spell]; }

// Compares the two frequencies of the spell; a tie counts in the caster's favour. With arcane 10
// and divine 30 a Priest gets 1, a Wizard 2, a Paladin 2 and a profession of the default case 3. A
// higher result means slower gains.
int SpellEffectivityMultiplier(int spell) {
  const uint32_t arcane = Row(spell).arcane_frequency;
  const uint32_t divine = Row(spell).divine_frequency;
  switch (Game.Identity.classIndex) {
    case kWizard:
    case kNecromancer:
    case kElementalist: return arcane < divine ? 2 : 1;
    case kPriest:
    case kDruid: return divine < arcane ? 2 : 1;
    case kPaladin: return divine >= arcane ? 2 : 3;
    default: return 3;
  }
}

void ImproveSpellEffectivity(int spell) {
  if (Game.BookCastingFlag != 0 || spells.knowledge[spell] == 0) return;
  // At the Learning cap the countdown stands still instead of running out, so it resumes from the
  // same value if Learning rises. It is at least 1 between calls, hence 0 below means that this
  // casting used it up.
  if (spells.effectivity[spell] < 2 * GetPCAttribute(kLearning)) --spells.countdown[spell];
  if (spells.countdown[spell] != 0) return;
  ++spells.effectivity[spell];
  spells.countdown[spell] = CountdownAfterGain(spell, spells.effectivity[spell]);
  ForceMoreForNextMessage();
  EndMessageLine();
  PrintYouMessage("become more efficient in using the '%s' spell (now %+d).",
                  SpellName(spell).c_str(), spells.effectivity[spell]);
  EndMessageLine();
}

int SpellQuickCastDigit(int spell) { return spells.quick_digit[spell]; }

void BindQuickCastDigit(int spell, int digit) {
  // Clearing the digit everywhere first keeps it on one spell at most. The assignment after the
  // loop also replaces the digit the spell had before. Passing -1 simply unbinds the spell.
  for (int16_t& bound : spells.quick_digit) {
    if (bound == digit) bound = kNoDigit;
  }
  spells.quick_digit[spell] = static_cast<int16_t>(digit);
}

void WipeQuickCastDigits() { spells.quick_digit.fill(kNoDigit); }

std::string QuickCastDigits() {
  std::string digits;
  for (int digit = 0; digit <= 9; ++digit) {
    if (SpellForQuickCastDigit(digit) != -1) digits += static_cast<char>('0' + digit);
  }
  return digits;
}

// Expects 0 to 9; -1 would match the first spell that has no digit.
int SpellForQuickCastDigit(int digit) {
  for (int spell = 0; spell < kSpellCount; ++spell) {
    if (spells.quick_digit[spell] == digit) return spell;
  }
  return -1;
}

int SpellbookValue(int spell) { return IsSpellNumber(spell) ? Row(spell).book_value : 0; }
int SpellbookAppearanceRow(int spell) { return spells.appearance[spell]; }

bool IsSpellbookIdentified(int spell) {
  return IsSpellNumber(spell) && spells.identified[spell] != 0;
}

void IdentifySpellbook(int spell) {
  if (!IsSpellNumber(spell)) return;
  spells.identified[spell] = 1;
  // Called after the mark is set, so that the update can see the spell as identified.
  UpdateCarriedSpellbookKnowledge();
}

void ForgetSpellbook(int spell) {
  if (IsSpellNumber(spell)) spells.identified[spell] = 0;
}
void ForgetAllSpellbooks() { spells.identified.fill(0); }

bool IsSpellDealt(int spell) { return spells.dealt[spell] != 0; }
void MarkSpellDealt(int spell) { spells.dealt[spell] = 1; }
void ClearDealtSpells() { spells.dealt.fill(0); }

// These four spells are also listed in IsAttackSpell, so the two lists have to be kept in step.
bool IsFireSpell(int spell) {
  return spell == kSpellFireBolt || spell == kSpellFireball || spell == kSpellBurningHands ||
         spell == kSpellImprovedFireball;
}

bool IsAttackSpell(int spell) {
  switch (spell) {
    case kSpellMagicMissile:
    case kSpellFireball:
    case kSpellDestroyUndead:
    case kSpellFrostBolt:
    case kSpellAcidBolt:
    case kSpellFireBolt:
    case kSpellImprovedFireball:
    case kSpellDeathRay:
    case kSpellBurningHands: return true;
    default: return false;
  }
}

// On equal frequencies this and IsMainlyDivineSpell are both true, so one is not the negation of
// the other.
bool IsMainlyArcaneSpell(int spell) {
  return Row(spell).arcane_frequency >= Row(spell).divine_frequency;
}

bool IsMainlyDivineSpell(int spell) {
  return Row(spell).divine_frequency >= Row(spell).arcane_frequency;
}

bool SaveSpellChunk(ByteSink& file) {
  if (!WriteChunkHeader(kSpellTag, 1, file) || !WriteLittleEndian<int32_t>(file, kSpellCount)) {
    return false;
  }
  // The order and the integer widths here are the file format, three 32-bit fields and then three
  // 16-bit ones, and LoadSpellChunk reads them the same way. A failed write returns at once, with
  // part of the chunk already written.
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
  if (count < 0 || count > kSpellCount) {
    return RefuseChunk(error, Format("VARN %s provides only %d of the requested %d spells.",
                                     kShortVersionText, kSpellCount, count));
  }
  // Reading goes into a copy, so a refused chunk leaves the running state as it was. Starting from
  // the current state also keeps the dealt marks and list order.
  SpellState read = spells;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    // A file with 40 spells supplies 0 to 39, and 40 to 46 start unknown.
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
    // Values no game writes are put where the rules can use them.
    if (read.quick_digit[spell] < kNoDigit || read.quick_digit[spell] > 9) {
      read.quick_digit[spell] = kNoDigit;
    }
    read.knowledge[spell] = std::clamp(read.knowledge[spell], 0, kMostSpellKnowledge);
    read.effectivity[spell] = std::max<int16_t>(read.effectivity[spell], 0);
    // A countdown below 1 would miss the test for 0 after its next decrement, or at the Learning
    // cap pass it without one. Effectivity 4 with multiplier 2 is given 10. The multiplier uses
    // the profession set at this moment.
    if (read.countdown[spell] < 1) {
      read.countdown[spell] = CountdownAfterGain(spell, read.effectivity[spell]);
    }
  }
  spells = read;
  // Set only on success, so that SortSpellsByName keeps the loaded effectivities.
  restored_from_file = true;
  return true;
}

void LogKnownSpells() {
  if (!KnowsAnySpell()) return;
  // The first pass finds the longest known name, so that the colons line up: with 12 letters each
  // line is padded to 15 characters before its colon.
  size_t longest = 0;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    if (SpellKnowledge(spell) > 0) longest = std::max(longest, SpellName(spell).size());
  }
  const std::string dashes(76, '-');
  AddGameLogLine(dashes);
  AddGameLogLine("                                   Spells");
  AddGameLogLine(dashes);
  AddGameLogLine("");
  for (int position = 0; position < kSpellCount; ++position) {
    const int spell = SpellAtListPosition(position);
    if (SpellKnowledge(spell) <= 0) continue;
    std::string line = "   " + SpellName(spell);
    line.resize(longest + 3, ' ');
    line += ":" + Format(" %5d, %3dpp ", SpellKnowledge(spell), SpellPowerCost(spell));
    line += Format("    (Effectivity: %+d)", SpellEffectivity(spell));
    AddGameLogLine(line);
  }
  AddGameLogText("\n");
}

}  // namespace varn
