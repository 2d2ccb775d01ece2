/*
 * Answers questions about the player character and makes small changes to its record: words for
 * race, class, gender and looks, fate flags, senses and movement, attribute rolls, score totals
 * and trap finding. The state lives in the global Game record, with Turn and StatusRedrawFlags
 * used to signal the main loop and the display, so results depend on what Game holds at the moment
 * of the call. Text lookups check their index first and fall back to a neutral word or an empty
 * string, which lets them run before a character is fully set up. Totals are summed in 64 bits and
 * clamped before they are returned or stored.
 */
#include "character/player_character.h"

#include <algorithm>
#include <array>

#include "character/attributes.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_ageing.h"
#include "items/item_definition.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "records/challenge_game.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "world/level_map.h"
#include "world/rooms_and_corridors.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Indexed by attribute number, so the order must match the abbreviations below and the columns of
// the race attribute tables.
constexpr std::array<const char*, kAttributeCount> kAttributeNames = {
    "strength", "learning",   "willpower", "dexterity", "toughness",
    "charisma", "appearance", "mana",      "perception"};
constexpr std::array<const char*, kAttributeCount> kAttributeAbbreviations = {
    "St", "Le", "Wi", "Dx", "To", "Ch", "Ap", "Ma", "Pe"};

// Indexed by race number. The adjectives and plurals below share this order, so a race has to be
// added at the same position in all three.
constexpr std::array<const char*, kRaceCount> kRaceNames = {
    "Human", "Troll",     "High Elf", "Gray Elf",  "Dark Elf", "Dwarf",
    "Gnome", "Hurthling", "Orc",      "Drakeling", "Mist Elf", "Ratling"};
constexpr std::array<const char*, kRaceCount> kRaceAdjectives = {
    "human",   "trollish",  "high elven", "gray elven", "dark elven", "dwarven",
    "gnomish", "hurthling", "orcish",     "drakish",    "mist elven", "ratling"};
constexpr std::array<const char*, kRaceCount> kRacePlurals = {
    "humans", "trolls",     "high elves", "gray elves", "dark elves", "dwarves",
    "gnomes", "hurthlings", "orcs",       "drakelings", "mist elves", "ratlings"};
// Sorted alphabetically, unlike the tables above: index 0 is DARK_ELF here but Human in
// kRaceNames. A race number must not be used to index this table.
constexpr std::array<const char*, kRaceCount> kRaceKeys = {
    "DARK_ELF", "DRAKELING", "DWARF",    "GNOME", "GRAY_ELF", "HIGH_ELF",
    "HUMAN",    "HURTHLING", "MIST_ELF", "ORC",   "RATLING",  "TROLL"};

constexpr std::array<const char*, kPCClassCount> kClassNames = {
    "Fighter",      "Paladin",      "Ranger",       "Thief",     "Assassin",    "Wizard",
    "Priest",       "Bard",         "Monk",         "Healer",    "Weaponsmith", "Archer",
    "Merchant",     "Farmer",       "Mindcrafter",  "Barbarian", "Druid",       "Necromancer",
    "Elementalist", "Beastfighter", "Chaos Knight", "Duelist"};
// Alphabetical as well, so index 0 is ARCHER while class number 0 is Fighter.
constexpr std::array<const char*, kPCClassCount> kClassKeys = {
    "ARCHER",   "ASSASSIN",    "BARBARIAN",    "BARD",        "BEASTFIGHTER", "CHAOS_KNIGHT",
    "DUELIST",  "DRUID",       "ELEMENTALIST", "FARMER",      "FIGHTER",      "HEALER",
    "MERCHANT", "MINDCRAFTER", "MONK",         "NECROMANCER", "PALADIN",      "PRIEST",
    "RANGER",   "THIEF",       "WEAPONSMITH",  "WIZARD"};

constexpr std::array<const char*, 3> kGenderWords = {"male", "female", "neuter"};
constexpr std::array<const char*, 3> kGenderWordsCapitalized = {"Male", "Female", "Neuter"};

constexpr int64_t kMaxExperience = 999'999'999;

bool IsIndex(int value, int count) { return value >= 0 && value < count; }

// Any gender outside 0 to 2 becomes 2, the neuter entry, so the pronoun functions can index their
// three-word tables without a check of their own.
int PCGenderIndex() {
  const int gender = Game.Identity.gender;
  return IsIndex(gender, 3) ? gender : 2;
}

// The cast has to come before the shift, because shifting a 32-bit value by 32 is undefined. Low
// fills bits 0 to 31 and high fills bits 32 to 63.
uint64_t FateMask(uint32_t low, uint32_t high) { return (static_cast<uint64_t>(high) << 32) | low; }

// The draw of creation with a mask of crossed-out letters. Letters repeat
// and other characters cross out nothing; a mask that leaves no choice is set
// aside, with a notice, so that a character can still be drawn.
int RandomIndexFromMask(const char* option, int count, const char* all_crossed,
                        const char* choices) {
  if (!IsConfigValueSet(option)) return Random(count);
  const std::string mask = ConfigValue(option);
  // Indexed by choice number, so count must not exceed 32.
  bool crossed[32] = {};
  int crossed_count = 0;
  for (char c : mask) {
    // Letter a stands for choice 0, so a race mask of "ac" crosses out Human (0) and High Elf (2).
    // Capitals fall outside the range and are skipped.
    const int index = c - 'a';
    // Skipping letters already crossed keeps crossed_count a count of distinct choices, which the
    // test after the loop relies on.
    if (!IsIndex(index, count) || crossed[index]) continue;
    crossed[index] = true;
    ++crossed_count;
  }
  if (crossed_count >= count) {
    ShowInfoBox("Random choice", "%s\n\nThe option %s is set aside, and Fate chooses among all %s.",
                all_crossed, option, choices);
    return Random(count);
  }
  // Redraws until an open choice comes up, which leaves the remaining choices equally likely. The
  // loop can end only because the check above guarantees at least one open choice.
  for (;;) {
    const int index = Random(count);
    if (!crossed[index]) return index;
  }
}

}  // namespace

// Hair, eyes and complexion all store indices into this one table, so reordering it or inserting a
// word in the middle would change the looks of existing characters.
const char* const ColourWordTable[kColourWordCount] = {
    "black",  "white",  "brown", "light blue", "green", "golden", "amber", "purple",
    "yellow", "blonde", "gray",  "bald",       "red",   "silver", "blue",  "light green",
    "tanned", "ruddy",  "pale",  "light",      "dark",  "violet", "pink",  "pearly"};

std::string AttributeName(int attribute) {
  return IsIndex(attribute, kAttributeCount) ? kAttributeNames[attribute] : "illegal attribute";
}

std::string AttributeAbbreviation(int attribute) {
  return IsIndex(attribute, kAttributeCount) ? kAttributeAbbreviations[attribute] : "";
}

std::string RaceName(int race) { return IsIndex(race, kRaceCount) ? kRaceNames[race] : "Raceless"; }

std::string ClassName(int class_index) {
  return IsIndex(class_index, kPCClassCount) ? kClassNames[class_index] : "Unemployed";
}

std::string RaceAdjective(int race) {
  return IsIndex(race, kRaceCount) ? kRaceAdjectives[race] : "raceless";
}

std::string GetPCRaceAdjective() { return RaceAdjective(Game.Identity.race); }

std::string GetPCRacePlural() {
  const int race = Game.Identity.race;
  return IsIndex(race, kRaceCount) ? kRacePlurals[race] : "raceless";
}

std::string RaceArticle(int race) { return race == kOrc ? "an" : "a"; }

std::string ClassArticle(int class_index) {
  return class_index == kAssassin || class_index == kArcher || class_index == kElementalist ? "an"
                                                                                            : "a";
}

// Takes a position in the alphabetical key table, not a race number; ClassKey works the same way.
std::string RaceKey(int index) { return IsIndex(index, kRaceCount) ? kRaceKeys[index] : ""; }
std::string ClassKey(int index) { return IsIndex(index, kPCClassCount) ? kClassKeys[index] : ""; }

std::string GenderWord(int gender) { return kGenderWords[IsIndex(gender, 3) ? gender : 2]; }
std::string GenderWordCapitalized(int gender) {
  return kGenderWordsCapitalized[IsIndex(gender, 3) ? gender : 2];
}
std::string GetPCGenderWord() { return GenderWord(Game.Identity.gender); }

std::string PCPossessivePronounCapitalized() {
  static constexpr std::array<const char*, 3> kWords = {"His", "Her", "Its"};
  return kWords[PCGenderIndex()];
}
std::string PCPossessivePronoun() {
  static constexpr std::array<const char*, 3> kWords = {"his", "her", "its"};
  return kWords[PCGenderIndex()];
}
std::string PCObjectPronoun() {
  static constexpr std::array<const char*, 3> kWords = {"him", "her", "it"};
  return kWords[PCGenderIndex()];
}
std::string PCSubjectPronounCapitalized() {
  static constexpr std::array<const char*, 3> kWords = {"He", "She", "It"};
  return kWords[PCGenderIndex()];
}
std::string PCSubjectPronoun() {
  static constexpr std::array<const char*, 3> kWords = {"he", "she", "it"};
  return kWords[PCGenderIndex()];
}

namespace {
std::string ColourWord(int index) {
  return IsIndex(index, kColourWordCount) ? ColourWordTable[index] : "";
}
}  // namespace

std::string GetPCHairColor() { return ColourWord(Game.Misc.hairColour); }
std::string GetPCEyeColor() { return ColourWord(Game.Misc.eyeColour); }
std::string GetPCComplexion() { return ColourWord(Game.Misc.complexion); }

std::string PCClassName() { return ClassName(Game.Identity.classIndex); }
std::string GetPCRaceName() { return LowercaseString(RaceName(Game.Identity.race)); }
std::string GetPCClassName() { return LowercaseString(ClassName(Game.Identity.classIndex)); }

// True when at least one of the given flags is set, not only when all of them are.
bool PCHasFateFlags(uint32_t low, uint32_t high) {
  return (Game.PCFateFlags[0] & FateMask(low, high)) != 0;
}

// Adds the flags to those already set and returns the whole updated 64-bit word, as
// ClearPCFateFlags does after removing them.
uint64_t SetPCFateFlags(uint32_t low, uint32_t high) {
  Game.PCFateFlags[0] |= FateMask(low, high);
  return Game.PCFateFlags[0];
}

uint64_t ClearPCFateFlags(uint32_t low, uint32_t high) {
  Game.PCFateFlags[0] &= ~FateMask(low, high);
  return Game.PCFateFlags[0];
}

// Hands value back unchanged, so a caller can disturb the PC and return a result in one
// expression. A sleeping PC is not marked as disturbed.
int DisturbPC(int value) {
  if (!IsPCAsleep()) Turn.PCDisturbed = 1;
  return value;
}

bool ArePCEarsPlugged() { return Game.StatusFlags.EarsPlugged != 0; }

bool IsSeenByPC(int x, int y) { return PCCanSeeSquare(x, y); }

// Hearing needs no line of sight: walls are not consulted, and a distance of exactly 10 still
// counts.
bool IsHeardByPC(int x, int y) {
  return Game.StatusCounters.deafness == 0 && !ArePCEarsPlugged() &&
         Distance(Game.Vitals.x, Game.Vitals.y, x, y) <= 10;
}

bool IsPCLevitating() {
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    // The item must also fit the part it occupies, so a levitating item merely held in a hand it
    // is not made for gives nothing.
    if (item != nullptr && ItemFitsBodyPart(item, part) &&
        ItemHasKindFlag(item, kKindFlagLevitation) != 0) {
      return true;
    }
  }
  // The staff works from either hand, but only while it is active.
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    const Item* item = GetItemAtBodyPart(hand);
    if (item != nullptr && item->id == kStaffOfLevitation && IsItemActive(item)) return true;
  }
  return false;
}

// Compares positions only, so a PC who left and came back to the previous square counts as not
// moved.
bool HasPCMoved() {
  return Game.Vitals.x != Game.Vitals.previousX || Game.Vitals.y != Game.Vitals.previousY;
}

// Facing takes only the values 6 and 2: directions 5 to 7 give 6, 1 to 3 give 2, and any other
// direction keeps the old facing.
void SetPCFacing(int direction) {
  if (direction >= 5 && direction <= 7) Game.Vitals.facing = 6;
  if (direction >= 1 && direction <= 3) Game.Vitals.facing = 2;
}

void AnnouncePCTeleport(int x1, int y1, int x2, int y2) {
  if (IsSquareInView(x1, y1) || IsSquareInView(x2, y2)) {
    PrintMessage("Suddenly you stand somewhere else.");
  } else {
    PrintYouMessage("feel a little dizzy for a moment.");
  }
}

// Returns value untouched when the challenge rule is off or no stairs are pulling. Otherwise the
// result is the updated pull distance, or 0 once the pull is broken.
int KeepStairPullAfterTeleport(int value) {
  if (!HasChallengeRule(kChallengeStairsPullRule) || Game.StairsPullFeature == 0) return value;
  if (IsLinePassable(Game.Vitals.x, Game.Vitals.y, Game.StairsPullX, Game.StairsPullY)) {
    const int distance = Distance(Game.Vitals.x, Game.Vitals.y, Game.StairsPullX, Game.StairsPullY);
    // The pull distance never shrinks here: a stored 5 with the stairs 8 away becomes 8, while a
    // stored 12 stays 12. The cap at 32767 keeps the value within the 16-bit field.
    Game.StairsPullDistance =
        static_cast<int16_t>(std::min(32767, std::max<int>(Game.StairsPullDistance, distance)));
    return Game.StairsPullDistance;
  }
  // With no passable line to the stairs the pull ends for good, and later calls return at the
  // first test.
  Game.StairsPullFeature = 0;
  return 0;
}

int RandomRaceFromMask() {
  return RandomIndexFromMask("Race_Mask", kRaceCount, "All race choices have been crossed out.",
                             "races");
}

int RandomClassFromMask() {
  return RandomIndexFromMask("Class_Mask", kPCClassCount,
                             "All class choices have been crossed out.", "professions");
}

int PCRaceAttributeBase(int attribute) { return RaceAttributeBase(Game.Identity.race, attribute); }

int RaceAttributeBase(int race, int attribute) {
  if (!IsIndex(race, kRaceCount) || !IsIndex(attribute, kAttributeCount)) return 0;
  return RaceAttributeBaseTable[race][attribute];
}

int PCRaceAttributeRange(int attribute) {
  const int race = Game.Identity.race;
  if (!IsIndex(race, kRaceCount) || !IsIndex(attribute, kAttributeCount)) return 0;
  return RaceAttributeRangeTable[race][attribute];
}

// Gives 0 to range - 1 through Random; a range of zero or less, including that of an invalid race
// or attribute, gives 0 without a draw.
int RollPCRaceAttributeBonus(int attribute) {
  const int range = PCRaceAttributeRange(attribute);
  return range > 0 ? Random(range) : 0;
}

int RollRaceAttributeBonus(int race, int attribute) {
  if (!IsIndex(race, kRaceCount) || !IsIndex(attribute, kAttributeCount)) return 0;
  return LcgRandom(RaceAttributeRangeTable[race][attribute]);
}

// Keeps the score at or below 999,999,999: 999,999,990 plus 20 stores the maximum. A score already
// at the maximum stays there whatever the amount, and a loss too large for 64 bits stores
// INT64_MIN.
void AddPCScoreExperience(int64_t amount) {
  int64_t& score = Game.Vitals.PCScoreExperience;
  int64_t sum = 0;
  if (score >= kMaxExperience || __builtin_add_overflow(score, amount, &sum) ||
      sum > kMaxExperience) {
    sum = amount < 0 && score < kMaxExperience ? INT64_MIN : kMaxExperience;
  }
  score = sum;
  StatusRedrawFlags.experience = 1;
}

int CountPCKills() {
  int64_t kills = 0;
  for (int row = 1; row <= 49; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      kills += std::max(0, Game.KillCountTable[row][column]);  // below 1 counts as none
    }
  }
  return static_cast<int>(std::clamp<int64_t>(kills, INT32_MIN, INT32_MAX));
}

// The infinite dungeon adds a single level however deep the PC went, since its depths are tracked
// by one number and not in the table.
int CountVisitedLevels() {
  int count = 0;
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      if (Game.LevelKeptTable[row][column] != 0) ++count;
    }
  }
  if (Game.DeepestInfiniteDungeonDepth > 0) ++count;
  return count;
}

int SumVisitedLevelDepths() {
  int64_t sum = 0;
  for (int row = 1; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      if (Game.LevelKeptTable[row][column] != 0) {
        // LevelInfoTable is flat, so row and column are folded into one index, while
        // LevelKeptTable takes them separately.
        sum += Game.LevelInfoTable[row * kLevelColumns + column].DungeonLevel;
      }
    }
  }
  // The infinite dungeon's depths count up to 45 each.
  const int64_t deepest = Game.DeepestInfiniteDungeonDepth;
  // Depths 1 to deepest - 1 are summed, so a deepest of 4 adds 1 + 2 + 3 = 6. With 0 or 1 nothing
  // is added.
  const int64_t capped = std::min<int64_t>(deepest - 1, 45);
  if (capped >= 1) sum += capped * (capped + 1) / 2;
  // Each depth beyond 45 adds a flat 45. For a deepest of 48, the first 45 depths give 45 * 46 / 2
  // = 1035 and the other two give 90, together 1125.
  if (deepest - 1 > 45) sum += 45 * (deepest - 1 - 45);
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Joins the price of unpaid goods still carried with the debt already on record; a sum too large
// for 64 bits is reported as INT64_MAX instead of wrapping.
int64_t GetPCShopDebt() {
  int64_t debt = 0;
  if (__builtin_add_overflow(UnpaidCarriedItemsPrice(), Game.ShopDebt, &debt)) return INT64_MAX;
  return debt;
}

// Moves each rechargeable item in a body slot on by one step per call, so the calling rate sets
// the recharge speed.
void AdvanceWornItemRecharge() {
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && ItemHasKindFlag(item, kKindFlagRechargeable) != 0) {
      AdvanceItemRecharge(item, 1);
    }
  }
}

// Class, race and gear add up independently: a level 10 Dwarf Thief wearing one searching item
// gets 20 + 20 + 50 = 90.
int TrapFindingBonus() {
  int bonus = Game.Identity.classIndex == kThief ? Game.Vitals.level * 2 : 0;
  switch (Game.Identity.race) {
    case kDwarf:
      bonus += 20;
      break;
    case kOrc:
      bonus += 10;
      break;
    case kDarkElf:
      bonus += 5;
      break;
    default:
      break;
  }
  return bonus + 50 * CountWornItemsWithProperty(kPropertySearching);
}

}  // namespace varn
