/*
 * Works out the PC's attributes afresh on each call and applies lasting changes to the stored
 * record. ComputePCAttribute carries a value from base and temporary modifier through class,
 * corruption, the terms of the single attribute, worn items and hunger to a final clamp. Nothing
 * is cached, so a change to the equipment or the state shows at the next call. ChangePCAttribute
 * works on base, potential and total change together and then compares maximum hit points before
 * and after, while exercise only collects marks.
 */
#include "character/attributes.h"

#include <algorithm>
#include <cstdlib>

#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "state/hunger_states.h"
#include "world/calendar.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/weather.h"

namespace varn {

// Rows follow the race numbers and columns the attribute numbers: St, Le, Wi, Dx, To, Ch, Ap, Ma,
// Pe. The range table below shares this layout.
const int RaceAttributeBaseTable[kRaceCount][kAttributeCount] = {
    {11, 13, 11, 11, 11, 11, 11, 11, 11},  // Human
    {18, 5, 8, 8, 18, 6, 5, 6, 7},         // Troll
    {10, 13, 9, 16, 8, 10, 14, 13, 14},    // High Elf
    {10, 13, 10, 14, 7, 8, 18, 15, 14},    // Gray Elf
    {9, 10, 12, 15, 9, 7, 12, 16, 13},     // Dark Elf
    {12, 11, 11, 9, 13, 9, 9, 10, 11},     // Dwarf
    {9, 11, 9, 12, 11, 12, 10, 14, 11},    // Gnome
    {6, 10, 10, 15, 12, 12, 10, 8, 10},    // Hurthling
    {14, 8, 10, 10, 13, 8, 7, 6, 8},       // Orc
    {13, 10, 12, 9, 13, 10, 8, 10, 9},     // Drakeling
    {9, 15, 8, 14, 6, 7, 22, 19, 16},      // Mist Elf
    {10, 10, 10, 13, 14, 6, 5, 10, 13},    // Ratling
};

const int RaceAttributeRangeTable[kRaceCount][kAttributeCount] = {
    {3, 3, 3, 3, 3, 3, 3, 3, 3},   // Human
    {10, 3, 3, 3, 7, 3, 3, 3, 3},  // Troll
    {3, 4, 2, 5, 1, 2, 4, 3, 4},   // High Elf
    {1, 4, 2, 3, 1, 1, 5, 5, 5},   // Gray Elf
    {2, 2, 2, 4, 2, 1, 3, 4, 5},   // Dark Elf
    {4, 2, 3, 1, 4, 1, 2, 2, 2},   // Dwarf
    {2, 2, 4, 2, 2, 2, 3, 2, 4},   // Gnome
    {3, 1, 2, 2, 4, 3, 3, 3, 1},   // Hurthling
    {3, 4, 2, 3, 2, 4, 3, 4, 2},   // Orc
    {2, 3, 2, 1, 3, 3, 3, 3, 2},   // Drakeling
    {1, 6, 3, 4, 1, 1, 6, 8, 3},   // Mist Elf
    {3, 3, 2, 4, 4, 12, 1, 2, 4},  // Ratling
};

namespace {

// Three blocks of nine, so the index is 9 * block + attribute. Dexterity, number 3, has its gain
// at 3, its great gain at 12 and its loss at 21.
constexpr const char* kAttributeChangeMessages[3 * kAttributeCount] = {
    "Your muscles feel stronger",
    "You feel studious",
    "Your will seems inflexible",
    "Your movements are getting swifter",
    "Your health increases",
    "You feel very self-confident",
    "Your looks improve",
    "You feel more in touch with the world",
    "Your senses sharpen",
    "Your muscles feel incredibly stronger",
    "You feel highly studious",
    "Your will seems incredibly inflexible",
    "Your movements are getting extremely swifter",
    "Your health greatly increases",
    "You feel extremely self-confident",
    "Your looks improve greatly",
    "You feel a lot more in touch with the world",
    "Your senses sharpen greatly",
    "Your muscles soften",
    "Thinking seems to get tougher",
    "You feel soft-hearted",
    "You are getting shaky",
    "It seems that you are getting a cold",
    "You feel reserved",
    "You are growing a wart",
    "You are getting out of touch with everything",
    "You seem to get less perceptive",
};

// Items and affixes by their numbers in the item tables.
constexpr int kMightSuffix = 6;
constexpr int kEagleSuffix = 9;
constexpr int kLeadershipSuffix = 23;
constexpr int kResilienceSuffix = 35;
constexpr int kVilePrefix = 41;
constexpr int kBeautifulPrefix = 46;
constexpr int kShiningPrefix = 47;
constexpr int kGorgeousPrefix = 53;
constexpr int kVigilantPrefix = 57;
constexpr uint32_t kMapFlagShaded = 0x40;


// The corruption bits are read straight from the record: this chain runs
// at every derived value.
bool Has(CorruptionId corruption) { return ((Game.Corruption.corruptionMask >> corruption) & 1) != 0; }

int Bonus(uint8_t bonus) { return bonus; }

// Both hands' items with a suffix each add the amount.
int HandSuffixBonus(int suffix, int amount) {
  int v = 0;
  if (SuffixAtBodyPart(kLeftHandPart) == suffix) v += amount;
  if (SuffixAtBodyPart(kRightHandPart) == suffix) v += amount;
  return v;
}

// Rings of weakness cap Strength by the best status among them, and a pair
// takes one more point.
int ApplyRingsOfWeakness(int v) {
  const bool right = ItemTypeAtBodyPart(kRightRingPart) == kRingOfWeakness;
  const bool left = ItemTypeAtBodyPart(kLeftRingPart) == kRingOfWeakness;
  if (!right && !left) return v;
  // The lower status of the two rings decides, and an absent right ring counts as 2 so that it
  // cannot win. Status 0 caps Strength at 2, status 1 at 4, and higher ones at 6. Rings of status
  // 2 and 0 worn together cap it at 2, and the pair then brings it to 1.
  int status = right ? std::min(2, StatusAtBodyPart(kRightRingPart)) : 2;
  if (left) status = std::min(status, StatusAtBodyPart(kLeftRingPart));
  v = std::min(v, status <= 0 ? 2 : (status == 1 ? 4 : 6));
  if (right && left) v -= 1;
  return v;
}

// The hunger state matters only while the stomach is empty, so a fed PC
// never computes its starvation limit (and with it its Toughness) here.
int HungerStateIfStarving() { return Game.Misc.nutrition < -300 ? GetPCHungerState() : 0; }

int StrengthTerms(int v) {
  v += Bonus(Game.Bonuses.strengthBonus);
  // The cap comes after the stored bonus, which therefore cannot lift Strength over it, but before
  // hunger, sickness, corruption and suffixes, which still move the result.
  v = ApplyRingsOfWeakness(v);
  const int hunger = HungerStateIfStarving();
  if (hunger == kStarvingState) v -= 4;
  if (hunger == kStarvedState) v -= 5;
  if (IsPCSick()) v -= 2;
  if (Has(kDecayCorruption)) v -= 5;
  if (Has(kApishLooksCorruption)) v += 3;
  if (Has(kVeryLightCorruption)) v -= 6;
  if (Has(kStiffMusclesCorruption)) v += 2;
  return v + HandSuffixBonus(kMightSuffix, 2);
}

int LearningTerms(int v) {
  if (Has(kChaosWhisperCorruption)) v += 4;
  if (Has(kBabblingMouthCorruption)) v += 8;
  if (Has(kApishLooksCorruption)) v -= 1;
  if (Has(kBulgingCraniumCorruption)) v += 6;
  if (IsPCSick()) v -= 2;
  return v;
}

int WillpowerTerms(int v) {
  if (Has(kDecayCorruption)) v += 10;
  if (Has(kChaosWhisperCorruption)) v -= 6;
  if (Has(kApishLooksCorruption)) v -= 1;
  if (Has(kBulgingCraniumCorruption)) v += 4;
  if (IsPCSick()) v -= 3;
  return v;
}

int DexterityTerms(int v) {
  v += Bonus(Game.Bonuses.dexterityBonus);
  if (Game.Identity.race == kHurthling && GetItemAtBodyPart(kBootsPart) != nullptr) v -= 2;
  if (Has(kBronzeBonesCorruption)) v -= 2;
  if (Has(kFrozenBloodCorruption)) v -= 2;
  if (Has(kThornsCorruption)) v -= 2;
  if (Has(kScalesCorruption)) v -= 6;
  if (Has(kHoovesCorruption)) v -= 6;
  if (Has(kVeryLightCorruption)) v += 4;
  if (Has(kTentacledMouthCorruption)) v += 6;
  if (IsPCSick()) v -= 5;
  if (Game.Vitals.level > 31 && FightsInDuelistStyle()) v += 12;
  return v;
}

// Must not ask for the hunger state: that depends on the starvation limit, which itself needs
// Toughness, and the calls would go round in a circle.
int ToughnessTerms(int v) {
  v += Bonus(Game.Bonuses.toughnessBonus);
  if (Has(kMaggotFleshCorruption)) v -= 6;
  if (Has(kBulgingCraniumCorruption)) v -= 3;
  if (Has(kVeryLightCorruption)) v -= 6;
  v += HandSuffixBonus(kMightSuffix, 2);
  if (SuffixAtBodyPart(kBodyArmorPart) == kResilienceSuffix) v += 4;
  if (IsPCSick()) v -= 5;
  return v;
}

int CharismaTerms(int v) {
  if (Has(kOneEyeCorruption)) v -= 2;
  if (Has(kMaggotFleshCorruption)) v -= 2;
  if (Has(kBabblingMouthCorruption)) v -= 6;
  if (Has(kSulphurBreathCorruption)) v -= 4;
  if (Has(kUnholyAuraCorruption)) v -= 10;
  if (Has(kApishLooksCorruption)) v -= 2;
  if (Has(kSweatingBloodCorruption)) v -= 2;
  if (SuffixAtBodyPart(kBodyArmorPart) == kLeadershipSuffix) v += 6;
  // Replaces everything summed so far, so it has to stay the last term here. Worn attribute items
  // are still added afterwards by ComputePCAttribute.
  if (PrefixAtBodyPart(kBodyArmorPart) == kVilePrefix) v = 1;
  return v;
}

int AppearanceTerms(int v) {
  struct RustPenalty {
    int part;
    int penalty;
  };
  // Rust on all seven parts costs 8 points, body armour counting double.
  static constexpr RustPenalty kRust[] = {
      {kHeadPart, 1},   {kBodyArmorPart, 2}, {kBootsPart, 1},    {kGauntletsPart, 1},
      {kGirdlePart, 1}, {kRightHandPart, 1}, {kLeftHandPart, 1},
  };
  for (const RustPenalty& rust : kRust) {
    if (IsRustyAtBodyPart(rust.part)) v -= rust.penalty;
  }
  struct CorruptionPenalty {
    CorruptionId corruption;
    int penalty;
  };
  static constexpr CorruptionPenalty kCorruptions[] = {
      {kDecayCorruption, 5}, {kOneEyeCorruption, 2}, {kMaggotFleshCorruption, 4},
      {kTentacledMouthCorruption, 15}, {kBabblingMouthCorruption, 6}, {kFrozenBloodCorruption, 1},
      {kGillsCorruption, 3}, {kStiltsCorruption, 6}, {kThornsCorruption, 3}, {kScalesCorruption, 4},
      {kHornsCorruption, 4}, {kAntennaeCorruption, 4}, {kTenEyesCorruption, 6},
      {kApishLooksCorruption, 3}, {kBulgingCraniumCorruption, 6}, {kVeryLightCorruption, 6},
      {kSweatingBloodCorruption, 4},
  };
  for (const CorruptionPenalty& corruption : kCorruptions) {
    if (Has(corruption.corruption)) v -= corruption.penalty;
  }
  if (IsPCSick()) v -= 1;
  if (Game.MudInFaceFlag != 0) v -= 1;
  switch (PrefixAtBodyPart(kBodyArmorPart)) {
    case kVilePrefix:
      return 1;
    case kBeautifulPrefix:
      return v + 4;
    case kShiningPrefix:
      return v + 1;
    case kGorgeousPrefix:
      return v + 8;
    default:
      return v;
  }
}

int PerceptionTerms(int v) {
  if (Has(kBlackEyesCorruption)) v += 3;
  // The bonus for one eye needs a bare head; anything worn there cancels it.
  if (Has(kOneEyeCorruption) && GetItemAtBodyPart(kHeadPart) == nullptr) v += 4;
  if (Has(kBabblingMouthCorruption)) v -= 4;
  if (Has(kTenEyesCorruption)) v += 6;
  if (Has(kShroudedEyesCorruption)) v -= 10;
  if (IsPCSick()) v -= 1;
  v += HandSuffixBonus(kEagleSuffix, 4);
  if (PrefixAtBodyPart(kBodyArmorPart) == kVigilantPrefix) v += 4;
  return v + RacialDaylightPenalty(0);
}

int AttributeTerms(int attribute, int v) {
  switch (attribute) {
    case kStrength:
      return StrengthTerms(v);
    case kLearning:
      return LearningTerms(v);
    case kWillpower:
      return WillpowerTerms(v);
    case kDexterity:
      return DexterityTerms(v);
    case kToughness:
      return ToughnessTerms(v);
    case kCharisma:
      return CharismaTerms(v);
    case kAppearance:
      return AppearanceTerms(v);
    case kMana:
      return Has(kChaosWhisperCorruption) ? v + 2 : v;
    case kPerception:
      return PerceptionTerms(v);
    default:
      return v;
  }
}

// For an item with the attribute property, special holds the attribute number and special2 the
// signed amount. An item held in a part it does not fit adds nothing.
int WornAttributeModifiers(int attribute) {
  int sum = 0;
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && ItemHasProperty(item, kPropertyAttribute) != 0 &&
        item->special == attribute && !ItemDoesNotFitBodyPart(item, part)) {
      sum += item->special2;
    }
  }
  return sum;
}

// Hunger weakens St, Le, Wi and Dx: to 40 % once starved, else by how far
// the stomach has run towards the starvation limit.
int ApplyHunger(int attribute, int v) {
  // Relies on St, Le, Wi and Dx having the lowest attribute numbers. Toughness has to leave here,
  // before the starvation limit is asked for.
  if (attribute > kDexterity) return v;
  const int nutrition = Game.Misc.nutrition;
  if (nutrition >= 0) return v;
  const int hunger = GetPCHungerState();
  if (hunger == kStarvedState) return v * 40 / 100;
  if (hunger <= kHungryState) return v;
  const int64_t limit = std::llabs(static_cast<int64_t>(GetPCStarvationLimit()));
  const int64_t stomach = std::llabs(static_cast<int64_t>(nutrition));
  // The share of the way still left to the limit, but at least half. With a limit of 2000 and
  // nutrition at -600, 1400 * 100 / 2000 gives 70 %, so 18 becomes 12. Past the middle the value
  // stays at 50 % until the starved state above takes it to 40 %.
  const int64_t percent = std::max<int64_t>(50, (limit - stomach) * 100 / limit);
  return static_cast<int>(v * percent / 100);
}

// The order of the steps matters: hunger scales the sum of all the other modifiers, so a bonus
// from an item shrinks with it, and the clamp comes last because the steps between may leave
// 1..99.
int ComputePCAttribute(int attribute, bool with_temporary) {
  int v =
      Game.Attributes.base[attribute] + (with_temporary ? Game.Attributes.temporary[attribute] : 0);
  const int alignment = Game.Misc.alignment;
  // A Chaos Knight who has strayed loses 2 points in every attribute while neutral and 4 while
  // lawful.
  if (Game.Identity.classIndex == kChaosKnight && alignment > -1000) {
    v -= alignment >= 1000 ? 4 : 2;
  }
  if (attribute != kAppearance) {
    const int level = CorruptionLevel();
    if (level > 0) {
      // Corruption serves chaos best. Level 12 gives 3 to a lawful PC, 4 to a neutral one and 6 to
      // a chaotic one; the amount is taken from Willpower and added to Strength, Dexterity,
      // Toughness and Mana.
      const int c = alignment >= 1000 ? level / 4 : (alignment > -1000 ? level / 3 : level / 2);
      if (attribute == kWillpower) v -= c;
      if (attribute == kStrength || attribute == kDexterity || attribute == kToughness ||
          attribute == kMana) {
        v += c;
      }
    }
  }
  v = AttributeTerms(attribute, v);
  v += WornAttributeModifiers(attribute);
  v = ApplyHunger(attribute, v);
  return std::clamp(v, 1, 99);
}

void MarkAttribute(int attribute) { StatusRedrawFlags.attribute[attribute] = 1; }

}  // namespace

int GetPCAttribute(int attribute) { return ComputePCAttribute(attribute, true); }

int GetPCBaseAttribute(int attribute) { return Game.Attributes.base[attribute]; }

int GetPCAttributePotential(int attribute) { return Game.Attributes.potential[attribute]; }

// The difference is taken after the clamp, so it shows what really takes effect: base 3 with
// modifiers of -10 is clamped to 1 and gives -2, not -10. Hunger and sickness are part of it.
int GetPCAttributeBonus(int attribute) {
  return ComputePCAttribute(attribute, false) - Game.Attributes.base[attribute];
}

// Touches the base alone: potential, total change and hit points stay as they are. Only the top is
// limited, so a value of 0 or less is stored as it comes.
void SetPCAttribute(int attribute, int value) {
  Game.Attributes.base[attribute] = value >= 100 ? 99 : value;
  MarkAttribute(attribute);
}

int RaisePCAttributePotential(int attribute, int amount) {
  const int64_t base = Game.Attributes.base[attribute];
  // Counts from the base where the potential lies below it: potential 12, base 15 and amount 2
  // give 17. The outer max keeps a negative amount from going under the base.
  const int64_t raised = std::max<int64_t>(Game.Attributes.potential[attribute], base) + amount;
  Game.Attributes.potential[attribute] =
      static_cast<int>(std::min<int64_t>(99, std::max<int64_t>(base, raised)));
  return Game.Attributes.potential[attribute];
}

void ChangePCAttribute(int attribute, int delta) {
  const int hit_points = Game.Vitals.hitPoints;
  // Taken before the base moves, since Toughness and the like may shift the maximum; the test at
  // the end needs the old figure to know whether the PC was at full.
  const int max_hit_points = GetPCMaxHitPoints();
  PCAttributeRecord& record = Game.Attributes;
  const int base = record.base[attribute];
  int64_t n = static_cast<int64_t>(base) + delta;
  int64_t change = delta;
  const bool creating = Game.CharacterCreationActive != 0;
  if (n >= 1) {
    if (n > 99) {
      n = 99;
      // Only the part that takes effect is recorded: 97 with delta 5 stops at 99 and counts as 2.
      change = 99 - base;
    }
  } else {
    if (!creating && Random(2) == 0) {
      // A loss that would pass below 1 can eat into the potential by a third of the overshoot, at
      // least 1: n = -7 costs 2, n = 0 costs 1. The potential itself does not fall below 1, and
      // character creation skips both the roll and the loss.
      const int64_t loss = std::max<int64_t>(1, -std::min<int64_t>(n, -1) / 3);
      record.potential[attribute] =
          static_cast<int>(std::max<int64_t>(1, record.potential[attribute] - loss));
    }
    n = 1;
    change = 1 - base;
  }
  record.totalChange[attribute] = static_cast<int>(std::clamp<int64_t>(
      static_cast<int64_t>(record.totalChange[attribute]) + change, INT32_MIN, INT32_MAX));
  record.base[attribute] = static_cast<int>(n);
  // A gain pulls the potential up with it, so the base does not outgrow it.
  if (change > 0 && record.potential[attribute] < n)
    record.potential[attribute] = static_cast<int>(n);
  // After a loss the base cannot stay above the potential. With base 15, potential 10 and delta
  // -1, n is 14 and the base drops straight to 10. Creation is exempt.
  if (change < 0 && !creating && record.potential[attribute] < n) {
    record.base[attribute] = record.potential[attribute];
  }
  MarkAttribute(attribute);
  const int new_max = GetPCMaxHitPoints();
  // Only a PC at full hit points follows the new maximum, up or down; a wounded one keeps its
  // points here.
  if (hit_points == max_hit_points && new_max != max_hit_points) {
    SetPCHitPoints(new_max, kHitPointsByMaximumChange);
    StatusRedrawFlags.all = 1;
  }
}

int ExercisePCAttribute(int attribute) { return AddPCAttributeExercise(attribute, 1); }

// Marks only pile up here and do not touch the attribute. The sum saturates instead of
// overflowing, and the attribute number is returned, not the count.
int AddPCAttributeExercise(int attribute, int amount) {
  int& marks = Game.Attributes.exercise[attribute];
  marks = static_cast<int>(
      std::clamp<int64_t>(static_cast<int64_t>(marks) + amount, INT32_MIN, INT32_MAX));
  return attribute;
}

int RacialDaylightPenalty(int kind) {
  const int race = Game.Identity.race;
  if (race != kOrc && race != kDarkElf) return 0;
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (IsRoomAt(x, y) || HasMapFlag(x, y, kMapFlagShaded) != 0 || !IsOutdoorsAt(x, y)) return 0;
  int penalty = 0;
  if (kind == kDaylightPenaltyLight) {
    penalty = race == kOrc ? -2 : -4;
  } else {
    penalty = race == kOrc ? -4 : -8;
  }
  const int phase = GetDayPhase();
  // Day phases 1 and 3 halve the penalty: a Dark Elf's -8 becomes -4, and an Orc's light -2
  // becomes -1.
  if (phase == 1 || phase == 3) penalty /= 2;
  return penalty;
}

// An index outside the table gives an empty text, not a null pointer, so the result can be printed
// as it is.
const char* AttributeChangeMessage(int index) {
  if (index < 0 || index >= 3 * kAttributeCount) return "";
  return kAttributeChangeMessages[index];
}

// The attribute must be 0..8. The range check covers the whole table, not one block, so 9 would
// give the loss text for Strength.
const char* AttributeGreatGainMessage(int attribute) {
  return AttributeChangeMessage(kAttributeCount + attribute);
}

const char* AttributeLossMessage(int attribute) {
  return AttributeChangeMessage(2 * kAttributeCount + attribute);
}

}  // namespace varn
