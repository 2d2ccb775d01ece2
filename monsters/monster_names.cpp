/*
 * Builds the words by which messages refer to a monster, from its type, its own name, its gender
 * and what the PC perceives. The base name is the core: the definite and indefinite names put
 * prefixes and an article around it, and the capitalised forms wrap those. Two file-wide switches
 * for plain naming act on later calls until EndPlainMonsterNames, so a Begin needs its End. The
 * pronouns use a perception test of their own, which the switches do not touch.
 */
#include "monsters/monster_names.h"

#include <cstring>

#include "character/player_character.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/random.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "data/monster_name_lists.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_perception.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr const char* kSomething = "something";

// The switches are plain values, not a nesting count: one End clears both, even after two Begins.
bool plain_names = false;
bool plain_names_keep_marker = false;

// Whether the PC's perception hides the monster from a name.
bool IsUnseen(const Monster* monster) {
  // Once the PC's hit points are at 0 or below, or GameEndState is set, monsters are named openly,
  // as under plain naming.
  return monster != nullptr && !CanPCSeeMonster(monster) && Game.Vitals.hitPoints > 0 &&
         !plain_names && Game.GameEndState == 0;
}

std::string InvisiblePrefix(const Monster* monster) {
  // The null test is needed because PriestName passes a null monster on to here.
  bool shows = monster != nullptr && monster->invisibility_timer != 0 &&
               monster->type != kInvisibleStalker && PCHasIntrinsic(kSeeInvisible);
  return shows ? "invisible " : "";
}

std::string FemalePrefix(const Monster* monster) {
  // A type whose definition makes it always female gets no prefix, since the word would tell
  // nothing new.
  bool shows = monster != nullptr && monster->gender == kFemale &&
               GetMonsterDefinition(monster->type).gender_rule != kMonsterGenderAlwaysFemale;
  return shows ? "female " : "";
}

bool IsNamedForDefiniteName(const Monster* monster) {
  return HasMonsterOwnName(monster) || IsGhostMonster(monster);
}

std::string PriestName(const Monster* monster) {
  std::string own = monster != nullptr ? MonsterOwnName(monster) : std::string();
  // The race adjective is the PC's, so the same priest type is described differently for PCs of
  // different races.
  return Format("%s, the %s%s priest", own.c_str(), InvisiblePrefix(monster).c_str(),
                GetPCRaceAdjective().c_str());
}

// Whether the PC perceives the monster well enough for "him" and "his".
bool IsPerceived(const Monster* monster) {
  // After the PC's death and in the wilderness the pronouns no longer depend on sight. Unlike
  // IsUnseen, this needs a non-null monster on the other paths.
  if (Game.Vitals.hitPoints <= 0 || CurrentLevelKind() == kLevelKindWilderness) return true;
  if (IsPCBlind() || !PCCanSeeSquare(monster->x, monster->y)) return false;
  bool sees_invisible = PCHasIntrinsic(kSeeInvisible);
  if (monster->invisibility_timer != 0 && !sees_invisible) return false;
  return monster->type != kInvisibleStalker || sees_invisible;
}

std::string GenderedWord(const Monster* monster, const char* male, const char* female,
                         const char* neuter) {
  if (monster->gender == kMale) return male;
  if (monster->gender == kFemale) return female;
  return neuter;
}

}  // namespace

std::string MonsterOwnName(const Monster* monster) {
  // The length is bounded, so a name that fills the buffer without a terminator is still read
  // within its size.
  return std::string(monster->name, strnlen(monster->name, kMonsterNameSize));
}

void SetMonsterName(Monster* monster, const std::string& name) {
  // The copy below writes no terminator. Zeroing the whole buffer and copying at most
  // kMonsterNameSize - 1 characters provides one; a longer name is cut.
  std::memset(monster->name, 0, sizeof monster->name);
  name.copy(monster->name, kMonsterNameSize - 1);
}

void BeginPlainMonsterNames() {
  plain_names = true;
  plain_names_keep_marker = false;
}
void BeginPlainMonsterNamesInSentences() {
  plain_names = true;
  plain_names_keep_marker = true;
}
void EndPlainMonsterNames() {
  plain_names = false;
  plain_names_keep_marker = false;
}
bool IsPlainMonsterNames() { return plain_names; }

std::string GetMonsterBaseName(const Monster* monster, int type) {
  std::string name = GetMonsterTypeName(type);
  if (monster == nullptr) return name;
  bool undead = MonsterHasFlag(monster, kMonsterFlagUndead) != 0;
  // base_kind has two readings: for an undead monster it is a monster type, for others a value
  // below -1 encodes a race.
  if (undead && IsValidMonsterType(monster->base_kind)) {
    std::string base = GetMonsterTypeName(monster->base_kind);
    // "dwarf" loses its last letter and gains "ven", which gives "dwarven".
    if (EndsWith(base, "rf")) base = base.substr(0, base.size() - 1) + "ven";
    return base + " " + name;
  }
  // Race r is stored as -2 - r, so -2 is race 0 and -5 is race 3. The lower bound keeps the
  // decoded number below kRaceCount, and -1 never counts as a race.
  if (!undead && monster->base_kind < -1 && monster->base_kind >= -2 - (kRaceCount - 1)) {
    return Format("%s %s", RaceAdjective(-monster->base_kind - 2).c_str(), name.c_str());
  }
  return name;
}

std::string FormatMonsterDefiniteName(const Monster* monster, int type) {
  if (monster == nullptr) {
    if (type == kPriestMonster) return PriestName(nullptr);
    return "the " + GetMonsterBaseName(nullptr, type);
  }
  // This must come before the priest and own-name branches, or an unseen monster would be given
  // away by its name.
  if (IsUnseen(monster)) return kSomething;
  if (type == kPriestMonster) return PriestName(monster);
  std::string description =
      FemalePrefix(monster) + InvisiblePrefix(monster) + GetMonsterBaseName(monster, type);
  if (IsNamedForDefiniteName(monster)) {
    // A ghost's record names it; until ghosts exist that is the own name.
    std::string name = MonsterOwnName(monster);
    std::string article = "the";
    // A ghost, or an own name that already contains "the", takes "a" or "an", so that the phrase
    // does not say "the" twice.
    if (IsGhostMonster(monster) || name.find(" the ") != std::string::npos ||
        name.find(", the ") != std::string::npos) {
      article = IsVowelStart(description) ? "an" : "a";
    }
    // Built by hand: the formatter would already apply the marker's rule.
    const bool marked = !plain_names || plain_names_keep_marker;
    return name + ", " + article + " " + description + (marked ? "~" : "");
  }
  return "the " + description;
}

std::string FormatMonsterIndefiniteName(const Monster* monster, int type) {
  // These types have no indefinite form, even when only the type is given and monster is null.
  if (type == kPriestMonster || type == kCatLord || type == kArenaMaster) {
    return FormatMonsterDefiniteName(monster, type);
  }
  std::string base = GetMonsterBaseName(monster, type);
  if (monster == nullptr) return (IsVowelStart(base) ? "an " : "a ") + base;
  // Unique, ghostly and named monsters take the definite form too, which does its own test for
  // unseen monsters.
  if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0 || IsGhostMonster(monster) ||
      HasMonsterOwnName(monster)) {
    return FormatMonsterDefiniteName(monster, type);
  }
  if (IsUnseen(monster)) return kSomething;
  std::string description = FemalePrefix(monster) + InvisiblePrefix(monster) + base;
  // The article is chosen after the prefixes are in place: "an orc", but "a female orc".
  return (IsVowelStart(description) ? "an " : "a ") + description;
}

std::string GetMonsterDefiniteName(const Monster* monster) {
  return FormatMonsterDefiniteName(monster, monster->type);
}

std::string GetMonsterIndefiniteName(const Monster* monster) {
  return FormatMonsterIndefiniteName(monster, monster->type);
}

std::string GetMonsterSubjectName(const Monster* monster) {
  return CapitalizeFirst(GetMonsterDefiniteName(monster));
}

std::string GetMonsterIndefiniteNameCapitalized(const Monster* monster) {
  return CapitalizeFirst(GetMonsterIndefiniteName(monster));
}

std::string GetMonsterLookName(const Monster* monster) {
  if (monster == nullptr) FatalError("No monster to name available.");
  // Only the sight of the square counts here, not plain naming. The word is drawn anew on each
  // call, so two looks at one monster may differ.
  if (!PCCanSeeSquare(monster->x, monster->y)) return Random(2) == 0 ? "being" : "thing";
  if (monster->type == kShopkeeper) return ShopkeeperNameForLevel();
  return (monster->sleep_timer != 0 ? "sleeping " : "") +
         GetMonsterBaseName(monster, monster->type);
}

std::string GetMonsterPronoun(const Monster* monster) {
  // The subject pronouns go by gender alone; the object and possessive forms ask IsPerceived
  // first.
  return GenderedWord(monster, "he", "she", "it");
}

std::string GetMonsterPronounCapitalized(const Monster* monster) {
  return GenderedWord(monster, "He", "She", "It");
}

std::string GetMonsterObjectPronoun(const Monster* monster) {
  if (!IsPerceived(monster)) return "it";
  return GenderedWord(monster, "him", "her", "it");
}

std::string GetMonsterPossessive(const Monster* monster) {
  if (!IsPerceived(monster)) return "its";
  return GenderedWord(monster, "his", "her", "its");
}

std::string GetMonsterPossessiveCapitalized(const Monster* monster) {
  return CapitalizeFirst(GetMonsterPossessive(monster));
}

std::string NextListedOrcName() {
  int32_t& cursor = Game.ListedOrcNameCursor;
  // A cursor from an odd saved game still picks a name of the list.
  cursor = ((cursor % kListedOrcNameCount) + kListedOrcNameCount) % kListedOrcNameCount;
  std::string name(ListedOrcNameTable[static_cast<size_t>(cursor)]);
  cursor = (cursor + 1) % kListedOrcNameCount;
  return name;
}

}  // namespace varn
