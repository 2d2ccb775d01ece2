/*
 * Answers questions about a kind of monster from its type number alone, without a live monster.
 * Look-ups of a kind's data go through DefinitionFor, which stops the program on a number outside
 * MonsterDefinitionTable, so the code after it can rely on a real record. Description texts fall
 * back from one field to the next, and SelectDescriptionVariant then cuts the result down to one
 * variant by serial number. The start-up check walks the table on its own and reports the first
 * kind whose bits do not fit together.
 */
#include "monsters/monster_definition.h"

#include <algorithm>
#include <cstring>

#include "core/failure.h"
#include "core/random.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "state/genders.h"

namespace varn {

// Indexed by a kind's cry_kind, so the order of the rows matters. The verb is stored because it
// cannot always be built from the noun: "whinny" goes with "cries out".
const MonsterCry MonsterCryTable[kMonsterCryKindCount] = {
    {"hiss", "hisses"},
    {"yelp", "yelps"},
    {"growl", "growls"},
    {"moan", "moans"},
    {"unearthly wail", "wails"},
    {"bark", "barks"},
    {"scream", "screams"},
    {"yell", "yells"},
    {"cough", "coughs"},
    {"gurgle", "gurgles"},
    {"thundering roar", "roars"},
    {"high-pitched screech", "screeches"},
    {"squeak", "squeaks"},
    {"yowl", "yowls"},
    {"spit", "spits"},
    {"croak", "croaks"},
    {"grunt", "grunts"},
    {"buzz", "buzzes"},
    {"howl", "howls"},
    {"hurumph", "hurumphs"},
    {"snicker", "snickers"},
    {"whinny", "cries out"},
    {"babbling", "babbles"},
    {"song", "sings"},
    {"whisper", "whispers"},
    {"mumble", "mumbles"},
};

namespace {

// The look-ups by type name themselves in the fatal message, so that a bad
// caller can be found from the bug report alone.
const MonsterDefinition& DefinitionFor(int type, const char* tag) {
  if (!IsValidMonsterType(type)) FatalError("Illegal monster type (%d) [%s].", type, tag);
  return MonsterDefinitionTable[static_cast<size_t>(type)];
}

bool HasAnyIntelligenceClass(const MonsterDefinition& kind) {
  return (kind.traits & kMonsterTraitsIntelligence) != 0;
}

}  // namespace

bool IsValidMonsterType(int type) {
  return type >= 0 && static_cast<size_t>(type) < MonsterDefinitionTable.size();
}

const MonsterDefinition& GetMonsterDefinition(int type) { return DefinitionFor(type, "GMD"); }

std::string GetMonsterTypeName(int type) { return std::string(DefinitionFor(type, "GMTN").name); }

std::string GetMonsterTypePlural(int type) {
  const MonsterDefinition& kind = DefinitionFor(type, "GMTP");
  // The empty test must come first, because front() on an empty view is undefined. An empty plural
  // means the name serves for both numbers, and a leading '!' means the name plus "s".
  if (kind.plural.empty()) return std::string(kind.name);
  if (kind.plural.front() == '!') return std::string(kind.name) + "s";
  return std::string(kind.plural);
}

signed char GetMonsterTypeGlyph(int type) {
  return static_cast<signed char>(DefinitionFor(type, "GMTG").glyph);
}

int GetMonsterTypeAlignment(int type) { return DefinitionFor(type, "GMTA").alignment; }

int GetMonsterTypeLevel(int type) { return DefinitionFor(type, "GMTL").level; }

int GetMonsterTypeSize(int type) { return DefinitionFor(type, "GMTS").size; }

// Returns the matching bits, not 1 or 0. With a mask of several bits, any nonzero result means at
// least one of them is set.
uint32_t MonsterTypeHasAbility(int type, uint32_t mask) {
  return DefinitionFor(type, "MTHA").abilities & mask;
}

int GetMonsterTypeAbilityValue(int type) { return DefinitionFor(type, "GMTV").ability_value; }

std::string GetMonsterCryNoun(int cry_kind) {
  if (cry_kind < 0 || cry_kind >= kMonsterCryKindCount) {
    FatalError("Illegal monster sound (%d) [GMSN].", cry_kind);
  }
  return std::string(MonsterCryTable[cry_kind].noun);
}

std::string GetMonsterCryVerb(int cry_kind) {
  if (cry_kind < 0 || cry_kind >= kMonsterCryKindCount) {
    FatalError("Illegal monster sound (%d) [GMSV].", cry_kind);
  }
  return std::string(MonsterCryTable[cry_kind].verb);
}

// A bad type and a bad cry kind both report the tag GMSN; the words "monster type" or "monster
// sound" in the message tell them apart.
std::string GetMonsterTypeSoundNoun(int type) {
  return GetMonsterCryNoun(DefinitionFor(type, "GMSN").cry_kind);
}

std::string GetMonsterTypeSoundVerb(int type) {
  return GetMonsterCryVerb(DefinitionFor(type, "GMSV").cry_kind);
}

bool RollSizeClassChance(int size_class) {
  int chance = 50;
  switch (size_class) {
    case kMonsterSizeTiny: chance = 10; break;
    case kMonsterSizeSmall: chance = 25; break;
    case kMonsterSizeMedium: chance = 50; break;
    case kMonsterSizeLarge: chance = 75; break;
    case kMonsterSizeHuge: chance = 95; break;
    default: break;
  }
  return Random(100) < chance;
}

// The list holds raw type numbers, so it must be changed together with the table whenever kinds
// are renumbered.
bool IsSpecialDwarfType(int type) {
  static constexpr int kSpecialDwarves[] = {95,  96,  98,  100, 101, 102, 130,
                                            306, 331, 356, 437, 438, 439};
  return std::find(std::begin(kSpecialDwarves), std::end(kSpecialDwarves), type) !=
         std::end(kSpecialDwarves);
}

bool IsDwarfType(int type) { return type == kDwarfMonster || type == kFemaleDwarf || IsSpecialDwarfType(type); }

int CompareMonsterTypeNames(int a, int b) {
  std::string_view first = DefinitionFor(a, "CMTN").name;
  std::string_view second = DefinitionFor(b, "CMTN").name;
  // Byte-wise, as strcmp would: unsigned bytes, a prefix first.
  size_t length = std::min(first.size(), second.size());
  // The guard keeps memcmp away from the data pointer of an empty view, which may be null.
  int result = length == 0 ? 0 : std::memcmp(first.data(), second.data(), length);
  if (result != 0) return result < 0 ? -1 : 1;
  // The shared bytes are equal here, so length decides: "bat" sorts before "bats".
  if (first.size() == second.size()) return 0;
  return first.size() < second.size() ? -1 : 1;
}

// Never falls back to the general description, so GetMonsterTypeDescription can end its own search
// here without going round in a circle.
std::string GetMonsterTypeFemaleDescription(int type) {
  const MonsterDefinition& kind = DefinitionFor(type, "GMTF");
  if (!kind.female_description.empty()) return std::string(kind.female_description);
  return std::string(kMissingMonsterDescription);
}

std::string GetMonsterTypeDescription(int type) {
  const MonsterDefinition& kind = DefinitionFor(type, "GMTD");
  if (!kind.description.empty()) return std::string(kind.description);
  return GetMonsterTypeFemaleDescription(type);
}

// Prefers the female text, the reverse of the order in GetMonsterTypeDescription.
std::string GetMonsterTypeAnyDescription(int type) {
  const MonsterDefinition& kind = DefinitionFor(type, "GMTY");
  if (!kind.female_description.empty()) return std::string(kind.female_description);
  if (!kind.description.empty()) return std::string(kind.description);
  return std::string(kMissingMonsterDescription);
}

// With "a#b#c" there are 3 variants. Serial 5 gives 5 % 3 = 2, the loop moves start to 2 and then
// to 4, and the result is "c".
std::string SelectDescriptionVariant(std::string_view text, int serial) {
  int count = static_cast<int>(std::count(text.begin(), text.end(), '#')) + 1;
  if (count == 1) return std::string(text);
  // A negative serial other than -1 never reaches here from the game; taking
  // its magnitude keeps the choice inside the text all the same.
  long long wanted = serial < 0 ? (serial == -1 ? 0 : -static_cast<long long>(serial)) : serial;
  int variant = static_cast<int>(wanted % count);
  size_t start = 0;
  // variant is at most the number of separators, so each find succeeds. A failed one would wrap
  // start round to 0.
  for (int i = 0; i < variant; ++i) start = text.find('#', start) + 1;
  size_t end = text.find('#', start);
  // npos as the length takes the rest of the text, which is the case for the last variant.
  return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

std::string FormatMonsterTypeDescription(int type, int gender, int serial) {
  // Looked up before the gender is tested, so a bad type is reported under this function's own tag
  // whichever branch would follow.
  const MonsterDefinition& kind = DefinitionFor(type, "FMD");
  std::string text;
  if (gender == kFemale) {
    text = GetMonsterTypeAnyDescription(type);
  } else if (!kind.description.empty()) {
    text = std::string(kind.description);
  } else {
    text = GetMonsterTypeFemaleDescription(type);
  }
  return SelectDescriptionVariant(text, serial);
}

// Takes the table as a parameter, so it can be run on other tables than the compiled-in one. It
// returns at the first problem and leaves later kinds unchecked.
std::string FindMonsterDefinitionProblem(std::span<const MonsterDefinition> table) {
  for (size_t i = 0; i < table.size(); ++i) {
    const MonsterDefinition& kind = table[i];
    int type = static_cast<int>(i);
    if (!HasAnyIntelligenceClass(kind)) {
      return Format("No intelligence level for monster type %d.", type);
    }
    // A kind that only fires missiles needs a range but no breath multiplier; breathers and deadly
    // auras need both.
    bool shoots = (kind.abilities & (kMonsterAbilitiesBreathing | kMonsterAbilityMissiles |
                                     kMonsterAbilityDeadlyAura)) != 0;
    if (shoots && (kind.flags & kMonsterFlagsRange) == 0) {
      return Format("No attack range defined for monster type %d (%s) (%lu).", type,
                    std::string(kind.name).c_str(), static_cast<unsigned long>(kind.flags));
    }
    bool breathes =
        (kind.abilities & (kMonsterAbilitiesBreathing | kMonsterAbilityDeadlyAura)) != 0;
    if (breathes && (kind.flags & kMonsterFlagsBreathMultiplier) == 0) {
      return Format("Undefined breath damage multiplier for monster type %d (%s).", type,
                    std::string(kind.name).c_str());
    }
  }
  return std::string();
}

void CheckMonsterDefinitionTable() {
  std::string problem = FindMonsterDefinitionProblem(MonsterDefinitionTable);
  // The text goes in as an argument, not as the format, because it can contain a kind's name and a
  // percent sign there would be misread.
  if (!problem.empty()) FatalError("%s", problem.c_str());
}

}  // namespace varn
