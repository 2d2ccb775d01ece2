/*
 * Works out what the PC can carry, how hungry it is, how fast it acts and how far it sees. Results
 * are computed afresh from the Game record and the worn items at each call, so nothing here needs
 * refreshing after a change. Capacity and carried weight give the burden level, nutrition gives
 * the hunger state, and both feed into the speed; sight stands apart and depends on level kind,
 * daylight and equipment. The one thing remembered between calls, besides the switch for warnings,
 * is the last announced hunger state, which keeps a message from repeating every turn.
 */
#include "character/burden_hunger_speed.h"

#include <algorithm>
#include <array>

#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "character/turn_upkeep.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/ending_description.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/hunger_states.h"
#include "state/item_states.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/walk_tracking.h"
#include "world/weather.h"
#include "world/wilderness.h"

namespace varn {

namespace {

// Indexed by the level from GetBurdenLevelForWeight, 0 to 5, so the order here and the order of
// its thresholds belong together.
constexpr std::array<const char*, kBurdenLevelCount> kBurdenNames = {
    "Unencumbered", "Burdened", "Strained", "Strained!", "Overburdened!", "Crushed!"};
constexpr std::array<const char*, kBurdenLevelCount> kBurdenAbbreviations = {
    "Unen", "Burd", "Strn", "Str!", "Obdd", "Crsh"};
// Indexed by the hunger state. Slot 3 is empty because GetPCHungerState returns 3 for a normally
// fed PC, who gets no word.
constexpr std::array<const char*, kHungerStateCount> kHungerNames = {
    "Overfed", "Bloated", "Satiated", "", "Hungry", "Hungry!", "Starving", "Starved"};
constexpr std::array<const char*, kHungerStateCount> kHungerAbbreviations = {
    "Ovfd", "Bltd", "Satd", "", "Hngr", "Hng!", "Starv", "Starv"};

// The walk stop reason of hunger, "You are growing hungry.".
constexpr int kHungerWalkStop = 19;

// Items and affixes by their numbers in the item tables.
constexpr int kCorruptingPrefix = 9;
// Prefixes and suffixes are numbered separately, so 9 stands for the corrupting prefix above and
// for the swift suffix below.
constexpr int kSwiftPrefix = 29;
constexpr int kSwiftSuffix = 9;
constexpr int kSpeedSuffix = 30;
constexpr int kSlothSuffix = 31;
constexpr int kCarryingSuffix = 41;

int last_announced_hunger_state = kNotHungryState;
bool upkeep_warnings_enabled = true;

// Stops at the ends of the 32-bit range, so that a huge meal or drain cannot wrap round to the
// opposite sign.
int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// As used below: 0 keeps nutrition from ending below 1000 when it is added to, 1 leaves a walk
// running when the state changes, and 2 is the setting under which the starved state kills.
int HungerOption() { return Game.GameOptions[0]; }

int64_t StrengthCapacity(int strength) {
  // Each point is worth more the higher its band: 100 up to 15, 150 up to 20, 225 up to 25, 300
  // beyond. Strength 22 gives 500 + 750 + 450 = 1700; strength 10 gives 0, and 7 gives -120.
  if (strength < 10) return -40 * static_cast<int64_t>(10 - strength);
  int64_t cap = 100 * std::max(0, std::min(strength, 15) - 10);
  cap += 150 * std::max(0, std::min(strength, 20) - 15);
  cap += 225 * std::max(0, std::min(strength, 25) - 20);
  cap += 300 * std::max(0, strength - 25);
  return cap;
}

int64_t HandsWeight() {
  int64_t weight = 0;
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    const Item* item = GetItemAtBodyPart(hand);
    if (item != nullptr) weight += ItemWeight(item);
  }
  return weight;
}

void WarnAndDisturb() {
  InterruptPCUnlessParalyzed(0);
  StatusRedrawFlags.all = 1;
}

// The terms of the cold-blooded: body heat, and the cold or warmth of the
// level.
int ColdBloodTerms() {
  int s = GetPCHeatSpeedBonus();
  const int kind = CurrentLevelKind();
  // Tested as a range, so the numbers of these tower levels must stay in a row. The early returns
  // mean that at most one of the heat and cold terms applies.
  if (kind >= kLevelKindFlameTowerBasement && kind <= kLevelKindFlameTowerSecond) return s + 100;
  if (kind == kLevelKindFlameTowerTop) return s + 120;
  if (kind == kLevelKindIcy) return s - 50;
  if (IsIceQueenCastleLevel() || GetTile(Game.Vitals.x, Game.Vitals.y) == kTileIcePalace) {
    s -= IsSnowStormLevel() ? 50 : 25;
  }
  return s;
}

int BaseSight() {
  const int kind = CurrentLevelKind();
  // Perception 17 gives 3 + 4 = 7; the cap of 12 is reached at perception 40. Light sources and
  // the other terms come on top of the cap.
  int p = std::min(12, GetPCAttribute(kPerception) / 5 + 4);
  if (kind != kLevelKindWilderness) p += 4 * CountWornItemsWithProperty(kPropertyLight);
  if (ItemTypeAtBodyPart(kNeckPart) == kNecklaceOfTheOrrim) {
    const int status = StatusAtBodyPart(kNeckPart);
    p += status == 2 ? 4 : (status == 1 ? 2 : -2);
  }
  // Halves downwards for negative values too: -3 becomes -2, where plain division would give -1.
  if (Game.StatusFlags.PCInPit != 0) p = p >= 0 ? p / 2 : -((1 - p) / 2);
  const int phase = GetDayPhase();
  bool moon = false;
  // Darkness weighs more in the wilderness. With p = 8, phase 0 leaves 4 there but 6 outdoors on
  // another level; phases 1 and 3 leave 6 and 7.
  if (kind == kLevelKindWilderness) {
    if (phase == 0) p /= 2;
    if (phase == 1 || phase == 3) p -= 2;
    moon = true;
  } else if (IsOutdoorsAt(Game.Vitals.x, Game.Vitals.y)) {
    if (phase == 0) p -= 2;
    if (phase == 1 || phase == 3) p -= 1;
    moon = true;
  }
  // Set only under the open sky, so Silvernight and Darknight change nothing indoors or
  // underground.
  if (moon) {
    if (IsSilvernight()) {
      p += 2;
    } else if (IsDarknight()) {
      p -= 2;
    }
  }
  // Added after the pit and the night have cut the range, so the spell's share is not halved. Mana
  // 15 adds 6.
  if (Game.SightSpellCounter != 0) p += GetPCAttribute(kMana) / 3 + 1;
  return p;
}

int EncounterSight(int p) {
  const int terrain = EncounterTerrain();
  switch (terrain) {
    case 18:
    case 21:
      return std::max(8, 3 * p);
    case 19:
      return std::max(8, 5 * p);
    case 20:
      return std::max(10, 6 * p);
    case 24:
      // The 2 is added after the minimum, so the least result here is 10.
      return std::max(8, 3 * p) + 2;
    case 25:
      return std::max(4, 5 * p / 2);
    default:
      // No value is returned after this call, so FatalError must not come back.
      FatalError("Illegal sight range for encounter area %d.", terrain);
  }
}

}  // namespace

// The order of the terms matters: strength, girdle, gloves and spell are added first, and the
// factors for class, talents, armor and bracers then multiply the sum. A term moved across that
// border changes the result.
int64_t GetPCCarryingCapacity() {
  int64_t cap = Game.Misc.capacityBase;
  const int strength = GetPCAttribute(kStrength);
  cap += StrengthCapacity(strength);
  const int girdle = ItemTypeAtBodyPart(kGirdlePart);
  if (girdle == kGirdleOfGreed) {
    const int64_t gold = GetPCGoldWeight();
    const int status = StatusAtBodyPart(kGirdlePart);
    // Status 2 makes the gold weightless in effect, 1 carries half of it, and another status
    // charges four times its weight on top.
    cap += status == 2 ? gold : (status == 1 ? gold / 2 : -4 * gold);
  } else if (girdle == kGirdleOfCarrying) {
    const int status = StatusAtBodyPart(kGirdlePart);
    // Acts on base and strength only; the gloves and the spell are added later and escape the
    // halving.
    cap = status == 2 ? cap + 100 * strength : (status == 1 ? cap + 50 * strength : cap / 2);
  }
  if (ItemTypeAtBodyPart(kGauntletsPart) == kGlovesOfCarrying) {
    const int64_t w = HandsWeight();
    const int status = StatusAtBodyPart(kGauntletsPart);
    // Carries nine tenths of what both hands hold, or half; another status takes off three times
    // that weight.
    cap += status == 2 ? w - w / 10 : (status == 1 ? w / 2 : -3 * w);
  }
  if (Game.CarryingSpellCounter != 0) cap += 1000 * static_cast<int64_t>(GetPCAttribute(kMana));
  const int class_index = Game.Identity.classIndex;
  const int level = Game.Vitals.level;
  if (class_index == kFarmer && level > 5) cap *= 2;
  if (class_index == kMerchant) {
    // The highest level must be tested first, since it also satisfies the test for more than 11.
    if (level >= kMaxPCLevel) {
      cap *= 3;
    } else if (level > 11) {
      cap *= 2;
    }
  }
  // The talents multiply one another: a capacity of 1000 becomes 1100, then 1320, then 1716 with
  // all three.
  if (PCHasTalent(kPorterTalent)) cap = cap * 11 / 10;
  if (PCHasTalent(kMasterPackagerTalent)) cap = cap * 12 / 10;
  if (PCHasTalent(kBeastOfBurdenTalent)) cap = cap * 13 / 10;
  if (SuffixAtBodyPart(kBodyArmorPart) == kCarryingSuffix) cap += cap / 2;
  if (ItemTypeAtBodyPart(kBracersPart) == kBracersOfLifting) cap += cap / 3;
  // Low strength or an adverse girdle can push the sum below 0. The minimum keeps the thresholds
  // of the burden levels positive.
  return std::max<int64_t>(10, cap);
}

int GetBurdenLevelForWeight(int64_t weight) {
  const int64_t cap = GetPCCarryingCapacity();
  // Tested from the heaviest down, so the first match is the right level. With a capacity of 1000,
  // level 1 begins above 750, 2 above 1000, 3 above 1500, 4 above 1750 and 5 above 6000; exactly
  // 1000 is still level 1.
  if (weight > 6 * cap) return 5;
  if (weight > 7 * cap / 4) return 4;
  if (weight > 3 * cap / 2) return 3;
  if (weight > cap) return 2;
  if (weight > 3 * cap / 4) return 1;
  return 0;
}

int GetPCBurdenLevel() { return GetBurdenLevelForWeight(CarriedWeight()); }
std::string PCBurdenName() { return kBurdenNames[GetPCBurdenLevel()]; }
std::string PCBurdenAbbreviation() { return kBurdenAbbreviations[GetPCBurdenLevel()]; }
std::string BurdenNameForWeight(int64_t weight) {
  return kBurdenNames[GetBurdenLevelForWeight(weight)];
}
std::string BurdenAbbreviationForWeight(int64_t weight) {
  return kBurdenAbbreviations[GetBurdenLevelForWeight(weight)];
}

// The limit for picking up is twice the capacity, well into "Overburdened!". The result is
// negative when the PC already carries more.
int64_t GetPCFreeCarryingCapacity() { return 2 * GetPCCarryingCapacity() - CarriedWeight(); }

// An item that fills the free capacity exactly still passes. It must not be part of the carried
// weight yet, or it would count twice.
bool IsTooHeavyForPC(const Item* item) { return ItemWeight(item) > GetPCFreeCarryingCapacity(); }

int64_t GetPCGoldWeight() {
  int64_t weight = 0;
  if (const Item* gold = GetBackpackGold()) weight += ItemWeight(gold);
  // Gold can also sit at a body part, outside the backpack, and it counts for the Girdle of Greed
  // just the same.
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && item->id == kGoldPiece) weight += ItemWeight(item);
  }
  return weight;
}

int GetPCDrunkThreshold() {
  // Willpower is halved first and loses its fraction: toughness 12 and willpower 11 give (12 + 5)
  // * 4 = 68.
  return (GetPCAttribute(kToughness) + GetPCAttribute(kWillpower) / 2) * 4;
}

bool IsPCDrunk() { return Game.Misc.alcohol > GetPCDrunkThreshold(); }

// Sets the value directly, without the floor that AddPCNutrition applies under hunger setting 0.
void SetPCNutrition(int nutrition) { Game.Misc.nutrition = nutrition; }

void AddPCNutrition(int amount) {
  int32_t& nutrition = Game.Misc.nutrition;
  // Summed in 64 bits and then clamped, as the 32-bit sum could overflow.
  nutrition = ClampToInt32(static_cast<int64_t>(nutrition) + amount);
  if (HungerOption() == 0) nutrition = std::max(nutrition, 1000);
}

int GetPCStarvationLimit() {
  const int toughness = GetPCAttribute(kToughness);
  // Toughness 10 sets the limit at -380, or at -440 for a Farmer.
  return -300 - (Game.Identity.classIndex == kFarmer ? 14 : 8) * toughness;
}

int GetPCHungerState() {
  const int n = Game.Misc.nutrition;
  // The fixed -300 stands beside the limit so that a negative toughness, which would raise the
  // limit above -300, cannot make the PC starved too early. The bands below are tested from the
  // outside in: -300 itself is still very hungry, and 250 to 1500 is normal.
  if (n < -300 && n < GetPCStarvationLimit()) return kStarvedState;
  if (n > 2500) return kBloatedState;
  if (n > 1500) return kSatiatedState;
  if (n < -300) return kStarvingState;
  if (n < -50) return kVeryHungryState;
  if (n < 250) return kHungryState;
  return 3;
}

std::string HungerStateName() { return kHungerNames[GetPCHungerState()]; }
std::string HungerStateAbbreviation() { return kHungerAbbreviations[GetPCHungerState()]; }

void AnnounceHungerState() {
  const int state = GetPCHungerState();
  const int previous = last_announced_hunger_state;
  // An unchanged state is passed over in silence, except for the two starving ones, which go on to
  // their own rules below.
  if (state == previous && state != kStarvingState && state != kStarvedState) return;
  if (state != previous && HungerOption() != 1) InterruptWalking(kHungerWalkStop);
  StatusRedrawFlags.all = 1;
  switch (state) {
    case kBloatedState:
      PrintYouMessage("really feel satiated now.");
      break;
    case kHungryState:
      PrintYouMessage("feel hungry.");
      break;
    case kVeryHungryState:
      ForceMoreForNextMessage();
      PrintYouMessage("feel very hungry! Your stomach is wracked by aching pains!");
      if (upkeep_warnings_enabled) WarnAndDisturb();
      break;
    case kStarvingState:
      // The first warning comes even with upkeep warnings switched off; the switch only silences
      // the repeats.
      if (upkeep_warnings_enabled || previous != kStarvingState) {
        PrintYouMessage("are starving.");
        // Starving wears the PC down turn by turn: every warning stops a
        // walk or a rest, whatever the hunger setting, so that no single
        // key press starves the PC.
        InterruptWalking(kHungerWalkStop);
        WarnAndDisturb();
        // Beep, event and forced pause belong to the moment the state is entered and do not come
        // again with each repeat.
        if (previous != kStarvingState && ConfigIsTrue("Starvation_Warning")) {
          Beep();
          NotifyGameEvent(kStarvationWarningEvent);
          ForceMoreNow();
        }
      }
      break;
    case kStarvedState:
      // The description is set before the hit points go to 0, so the cause is in place when they
      // do. The early return leaves the last announced state as it was.
      if (HungerOption() == 2) {
        SetEndingDescription("starved to death");
        SetPCHitPoints(0, kHitPointsByDamage);
        return;
      }
      // Under the other settings the PC lives on and is warned once on entering the state, if the
      // option asks for it.
      if (previous != kStarvedState && ConfigIsTrue("Starvation_Warning")) {
        PrintYouMessage("are starving and feel close to death!");
        InterruptWalking(kHungerWalkStop);
        Beep();
        WarnAndDisturb();
        NotifyGameEvent(kStarvationWarningEvent);
        ForceMoreNow();
      }
      break;
    default:
      break;
  }
  // Recorded for silent states as well, so that a PC who eats and later grows hungry again gets
  // the message anew.
  last_announced_hunger_state = state;
}

// Makes the next announcement compare with a normally fed PC, so that an existing hunger is
// reported again.
void ResetAnnouncedHungerState() { last_announced_hunger_state = kNotHungryState; }

void DrainNutritionForWornItems() {
  int count = 0;
  int corruption = 0;
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item == nullptr) continue;
    // An artifact counts 1 and an item granting invisibility 6 more, so one item can count 7.
    if (IsArtifact(item)) {
      ++count;
      if (item->id == kVorazHolyScarf) item->status = kBlessedStatus;
    }
    if (ItemGrantsIntrinsic(item, kInvisible)) count += 6;
    if (ItemHasProperty(item, kPropertyCorrupting) != 0) corruption += Random(3) + 1;
    if (item->prefix == kCorruptingPrefix) corruption += 1;
  }
  // The division drops the rest: a single artifact costs nothing, and a count of 9 costs 4, or 2
  // for a crowned PC.
  const int drain = Game.PCIsCrowned != 0 ? count / 4 : count / 2;
  // Goes past AddPCNutrition, so the floor of hunger setting 0 is not applied to this drain.
  Game.Misc.nutrition = ClampToInt32(static_cast<int64_t>(Game.Misc.nutrition) - drain);
  if (corruption > 0) AddCorruptionPoints(Random(corruption + 1));
}

void SetUpkeepWarningsEnabled(int enabled) { upkeep_warnings_enabled = enabled != 0; }

bool AreUpkeepWarningsEnabled() { return upkeep_warnings_enabled; }

int GetPCBaseSpeed() {
  int64_t s = Game.PCBaseSpeedWord;
  const int class_index = Game.Identity.classIndex;
  const int level = Game.Vitals.level;
  if (class_index == kMonk || class_index == kBeastfighter) s += level / 2;
  const int dexterity = GetPCAttribute(kDexterity);
  // Dexterity 8 to 15 changes nothing. Below that each point costs 1, so 5 gives -3; above it 16
  // gives +1 and 19 gives +2.
  if (dexterity < 8) s += dexterity - 8;
  if (dexterity > 15) s += (dexterity - 15) / 4 + 1;
  if (PCStarSign() == kRavenSign) s += 10;
  const int athletics = GetPCSkill(kSkillAthletics);
  // Athletics 70 gives +1, 85 gives +4 and 99 gives +6; 100 jumps to +8.
  if (athletics >= 100) {
    s += 8;
  } else if (athletics >= 70) {
    s += (athletics - 70) / 5 + 1;
  }
  if (class_index == kThief && level > 39) s += 20;
  if (HasCorruption(kVeryLightCorruption)) s += 20;
  if (PCHasTalent(kGreasedLightningTalent)) s += 4;
  if (PCHasTalent(kVeryQuickTalent)) s += 3;
  if (PCHasTalent(kQuickTalent)) s += 2;
  return static_cast<int>(std::clamp<int64_t>(s, 10, INT32_MAX));
}

int GetPCSpeed() {
  int64_t s =
      static_cast<int64_t>(GetPCBaseSpeed()) + Game.PCSpeedModifierWord + Game.Bonuses.speedBonus;
  const int burden = GetPCBurdenLevel();
  // The penalty doubles with each burden level: 5, 10, 20, 40, 80.
  if (burden > 0) s -= 5 << (burden - 1);
  // The states tested inside lie beyond these two bounds, so for a normal nutrition the hunger
  // state need not be worked out.
  if (Game.Misc.nutrition > 1500 || Game.Misc.nutrition < -300) {
    const int hunger = GetPCHungerState();
    if (hunger == kSatiatedState || hunger == kStarvingState) s -= 5;
    if (hunger == kBloatedState) s -= 10;
  }
  if (IsPCDrunk()) s -= 5;
  for (int part = 0; part < kMissilesPart + 1; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    // An item gives its speed only from a slot it belongs to; merely holding it in a hand it does
    // not fit does not count.
    if (item != nullptr && ItemFitsBodyPart(item, part) &&
        ItemHasKindFlag(item, kKindFlagSpeed) != 0) {
      s += item->special2;
    }
  }
  if (HasCorruption(kDecayCorruption)) s -= 10;
  if (HasCorruption(kFrozenBloodCorruption)) s -= 10;
  if (HasCorruption(kSweatingBloodCorruption)) s += 5;
  // One condition for both causes, so a Drakeling with frozen blood gets these terms once. The
  // corruption's flat -10 above comes in addition.
  if (Game.Identity.race == kDrakeling || HasCorruption(kFrozenBloodCorruption)) s += ColdBloodTerms();
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    // At most 5 for each hand, even if the item has both the swift prefix and the swift suffix.
    if (SuffixAtBodyPart(hand) == kSwiftSuffix || PrefixAtBodyPart(hand) == kSwiftPrefix) s += 5;
  }
  const int armor_suffix = SuffixAtBodyPart(kBodyArmorPart);
  if (armor_suffix == kSpeedSuffix) {
    s += 5;
  } else if (armor_suffix == kSlothSuffix) {
    s -= 20;
  }
  if (Game.Vitals.level >= kMaxPCLevel && FightsInDuelistStyle()) s += 20;
  // Slowness halves what all the other terms give.
  if (IsPCSlowed()) s = s >= 0 ? s / 2 : -((1 - s) / 2);
  // The floor of 10 comes last, so burden, hunger and slowness together cannot bring the speed to
  // 0 or below.
  return static_cast<int>(std::clamp<int64_t>(s, 10, INT32_MAX));
}

int GetPCSightRange() {
  int kind = CurrentLevelKind();
  int p = BaseSight();
  if (kind == kLevelKindThievesTunnels) {
    p -= 1;
    // Matches no case, so the tunnels get the default factor after losing 1: p = 8 becomes 7 and
    // gives 7 + 3 = 10.
    kind = -1;
  }
  switch (kind) {
    case kLevelKindVezavoz:
    case kLevelKindBeautifulPark:
    case kLevelKindOutlawVillage:
    case kLevelKindMadMinstrel:
    case kLevelKindComfortableClearing:
    case kLevelKindDwarvenBattlefield:
    case kLevelKindBorderlandSettlement:
    case kLevelKindMerchantVault:
    case kLevelKindHeavenlyLocation:
      return std::max(6, 3 * p);
    case kLevelKindIceCastleFirst:
    case kLevelKindIceCastleGuardhouse:
    case kLevelKindIceCastleGrandHallway:
    case kLevelKindIceCastleCourtyard:
    case kLevelKindIceCastleGardens:
    case kLevelKindIceCastlePrison:
    case kLevelKindIceCastleAntechamber:
    case kLevelKindIceCastleThroneRoom:
    case kLevelKindIceCastleDungeon:
      return std::max(6, 3 * p);
    case kLevelKindPyramidLast:
    case kLevelKindIceCastleTrainingGrounds:
      // A fixed range: perception, light and night play no part here.
      return 200;
    case kLevelKindPalaceYard:
      // The factor 4 applies after the minimum. With p = 8 the range is 24 under a roof and 96
      // outdoors.
      return std::max(6, 3 * p) * (IsOutdoorsAt(Game.Vitals.x, Game.Vitals.y) ? 4 : 1);
    case kLevelKindUnremarkableCavesFirst:
      return std::max(16, 4 * p);
    case kLevelKindDwarvenCity:
    case kLevelKindHugeNaturalCave:
    case kLevelKindChaosDragonRealm:
    case kLevelKindChaosArena:
      return std::max(6, 2 * p);
    case kLevelKindWilderness:
      // Comes on top of the wilderness night cut in BaseSight: p = 8 gives 6 by day, while phase 0
      // halves p to 4 and gives 3.
      return std::max(3, 3 * p / 4);
    case kLevelKindUnderwaterCave:
    case kLevelKindStonyDeathFirst:
    // The levels between first and last are reached by adding to the first, so their numbers must
    // stay in a row and differ from the last; a duplicate case would not compile.
    case kLevelKindStonyDeathFirst + 1:
    case kLevelKindStonyDeathFirst + 2:
    case kLevelKindStonyDeathLast:
    case kLevelKindStoneWyrmLair:
      return std::max(3, p / 2);
    case kLevelKindGoblinCamp:
      return std::max(8, 3 * p);
    case kLevelKindEncounter:
      return EncounterSight(p);
    default:
      // The usual level: one and a half times the base, so 8 gives 12, but at least 4.
      return std::max(4, p + p / 2);
  }
}

}  // namespace varn
