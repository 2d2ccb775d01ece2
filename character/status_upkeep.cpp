/*
 * Applies one turn of wear and recovery to the PC: hunger, training under a load, poison,
 * sickness, the fading of temporary states, power regeneration and the effects of burden and
 * alignment. UpdateLaterPCStatusEffects runs the steps in a fixed order on counters kept in Game,
 * and leaves early with false once a step has killed the PC. Some steps act once per call, while
 * others repeat for the given number of passes and treat turn + i as the turn of pass i. Screen
 * changes are mostly requested by raising StatusRedrawFlags. ExperienceBoostsAttribute is the
 * counterpart of the fading steps, adding to the temporary modifiers that BoostsWane later takes
 * away.
 */
#include "character/status_upkeep.h"

#include <algorithm>
#include <string>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "state/command_ids.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "character/turn_upkeep.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster_names.h"
#include "records/challenge_game.h"
#include "records/ghosts.h"
#include "records/hints.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kManaTalent = 25;
constexpr int kBurdened = 1;
constexpr int kCrushed = 5;

// Items whose boost rolls a weaker die (the same bit marks giant slayers).
constexpr uint32_t kWeakBoostProperty = 0x4000;

// The burden level the status lines last showed; not saved.
int shown_burden_level = 0;

bool IsWilderness() { return CurrentLevelKind() == kLevelKindWilderness; }
// The base value leaves out temporary modifiers, so a boost or drain does not shift the strength
// bands in ExerciseUnderBurden.
int Base(int attribute) { return Game.Attributes.base[attribute]; }

void MarkCondition() { StatusRedrawFlags.condition = 1; }

// Counts a lasting (positive) counter down by one; true when it just ran
// out. A negative counter is permanent and never ends by itself.
bool CountDown(int32_t& counter) {
  if (counter <= 0) return false;
  --counter;
  return counter == 0;
}

void Disturb() { InterruptPCUnlessParalyzed(0); }

void StopAutoWalk(int reason) {
  if (PCWalk().WalkActive != 0) StopWalking(reason);
}

bool NeckIs(int kind) { return ItemTypeAtBodyPart(kNeckPart) == kind; }

// Status 0 costs 3, status 1 costs 2 and any other status 1. For a Mist Elf the halving and the
// lower bound of 1 bring all three to 1.
int HungerAmuletAmount() {
  if (!NeckIs(kAmuletOfHunger)) return 0;
  const int status = StatusAtBodyPart(kNeckPart);
  const int amount = status == 0 ? 3 : status == 1 ? 2 : 1;
  return Game.Identity.race == kMistElf ? std::max(1, amount / 2) : amount;
}

// Step 20: what the turn costs the stomach.
void Digest(int turn) {
  // This exit skips every cost below, including worn items and wilderness travel.
  if (!AreUpkeepWarningsEnabled() || GetPCRoomFeature() == kRoomFeatureRichFlavor) return;
  const int race = Game.Identity.race;
  const int cls = Game.Identity.classIndex;
  const int amulet = HungerAmuletAmount();
  AddPCNutrition(-amulet);
  if (HasCorruption(kLeanBodyCorruption)) AddPCNutrition(-1);
  if (PCHasFateFlags(kFateHungryFeasts, 0)) AddPCNutrition(-(1 + Random(2)));

  // An ascetic pays the basic cost, with its burden and race additions, on odd turns only; the
  // amulet, worn items and wilderness costs are outside that block and still apply each turn.
  const bool ascetic = cls == kMonk || (cls == kFarmer && Game.Vitals.level >= 12);
  const bool odd = turn % 2 != 0;
  if (!ascetic || odd) {
    int u = -1;
    // u is the change in nutrition, so more negative means hungrier. A Mist Elf who is not ascetic
    // starts from 0 on even turns, but burden can still make that turn cost something.
    if (!ascetic && race == kMistElf) u = odd ? -1 : 0;
    const int burden = GetPCBurdenLevel();
    if (!HasPCMoved()) {
      // Standing still halves the weight of a burden: level 1 adds nothing, level 5 adds 2.
      u -= burden / 2;
    } else if (burden == kBurdened) {
      if (ascetic ? turn % 4 != 0 : odd) u -= 1;
    } else if (race == kMistElf) {
      // A moving Mist Elf pays at least 1 here, even with no burden. The division truncates, so
      // levels 2 to 4 also cost 1 and level 5 costs 2.
      u += std::min(-1, -std::max(0, burden - 1) / 2);
    } else {
      // For the other races level 2 adds 1 and level 5 adds 4; an unburdened walk adds nothing
      // because of the lower bound of 0.
      u -= std::max(0, burden - 1);
    }
    if (race == kTroll) u -= 1;
    AddPCNutrition(ChallengeHungerScale(u));
  }
  DrainNutritionForWornItems();
  if (IsWilderness()) {
    // Comes on top of the ordinary cost above. A Mist Elf with the amulet starts at 14 + 15 = 29;
    // armor "of traveling" makes that 14 and the elf's own halving 7, before the challenge
    // scaling.
    int v = amulet * 14 + (race == kTroll ? 30 : 15);
    if (WornSuffixIs(kBodyArmorPart, " of traveling")) v /= 2;
    if (race == kMistElf) v = std::max(1, v / 2);
    AddPCNutrition(ChallengeHungerScale(-v));
  }
  if (WornSuffixIs(kBodyArmorPart, " of hunger")) AddPCNutrition(-(1 + Random(3)));
}

// Step 22: a load trains the arms and wears down the rest.
void ExerciseUnderBurden(int turn) {
  // Each burden level has its own strength limits, and the gain shrinks as base strength rises. At
  // level 3 a base of 9 gains 6, 12 gains 3, 16 gains 1 and 18 nothing.
  const int st = Base(kStrength);
  int32_t* exercise = Game.Attributes.exercise;
  switch (GetPCBurdenLevel()) {
    case 1:
      if (turn % 2 != 0 && st <= 14) exercise[kStrength] += 1;
      break;
    case 2:
      if (st <= 15) exercise[kStrength] += 1;
      break;
    case 3:
      exercise[kStrength] += st <= 9 ? 6 : st <= 13 ? 3 : st <= 17 ? 1 : 0;
      break;
    case 4:
      exercise[kStrength] += st <= 9 ? 3 : st <= 14 ? 2 : st <= 19 ? 1 : 0;
      // From this level on the load also costs dexterity, whatever the base strength is.
      exercise[kDexterity] -= 2;
      break;
    case kCrushed:
      exercise[kStrength] -= 2000;
      exercise[kToughness] -= 2000;
      exercise[kDexterity] -= 2000;
      break;
    default:
      break;
  }
}

bool IsMasterHealer() {
  return Game.Identity.classIndex == kHealer && Game.Vitals.level == kMaxPCLevel;
}

// Step 25. False when the poison killed the PC.
bool SufferPoison(int turn, int passes) {
  int32_t& interval = Game.Misc.poisonInterval;
  int32_t& damage = Game.Misc.poisonDamage;
  // Poison needs both a positive interval and positive damage; either one at 0 means the PC is not
  // poisoned.
  if (interval <= 0 || damage <= 0) return true;
  if (IsMasterHealer()) {
    PrintYouMessage("almost immediately recover from your poisoning.");
    interval = 0;
    damage = 0;
    InterruptWalkingUnlessAttacking(10);
    return true;
  }
  // The interval is tested before each pass because a cure in an earlier pass sets it to 0, and
  // the modulo below would then divide by zero. It can also grow between passes, which changes the
  // passes on which the poison strikes.
  for (int i = 0; i < passes && interval != 0; ++i) {
    if ((turn + i) % interval == 0) {
      PrintYouMessage("feel the poison coursing through your veins!");
      SetEndingDescription("died of acute blood poisoning");
      ChangePCHitPoints(-damage, kHitPointsByPoison);
      Disturb();
      InterruptWalkingUnlessAttacking(10);
    }
    // Checked before the recovery roll, so a PC killed by this pass gets no recovery and the
    // caller stops at once.
    if (!IsPCAlive()) return false;
    const int toughness = GetPCAttribute(kToughness);
    // Toughness 20 with poison resistance gives 120 to compare with the Random(200) roll; a
    // Beastfighter adds another 120.
    int resistance = toughness;
    if (PCHasIntrinsic(kPoisonResistance)) resistance += 100;
    if (Game.Identity.classIndex == kBeastfighter) resistance += 120;
    if (Random(200) < resistance) {
      // Recovery first makes the attacks rarer, then weaker. With toughness 16 a success adds 16 /
      // 8 + 1 = 3, so an interval of 29 becomes 32, and from then on each success takes 1 from the
      // damage instead.
      if (interval <= 30) {
        interval += toughness / 8 + 1;
      } else {
        --damage;
      }
    }
    if (damage <= 0) {
      damage = 0;
      interval = 0;
      MarkCondition();
    }
  }
  return true;
}

// Counts up to two protections, the amulet unless it is cursed and the armor suffix unless its
// status is 0. SufferDisease uses the count to speed up recovery.
bool WearsHealthProtection(int* count) {
  *count = 0;
  if (NeckIs(kAmuletOfHealth) && StatusAtBodyPart(kNeckPart) != kCursedStatus) ++*count;
  if (WornSuffixIs(kBodyArmorPart, " of health") && StatusAtBodyPart(kBodyArmorPart) != 0) {
    ++*count;
  }
  return *count > 0;
}

void EndDisease() {
  StatusRedrawFlags.all = 1;
  const bool amulet = NeckIs(kAmuletOfHealth);
  // The last attack comes only if the willpower roll and the healing check both fail and no Amulet
  // of Health is worn. Unlike in WearsHealthProtection, the amulet's status does not matter here.
  // The damage can be fatal, which SufferDisease reports through its return value.
  if (Random(30) > GetPCAttribute(kWillpower) && PCSkillCheck(kSkillHealing, 500) == 0 &&
      !amulet) {
    PrintYouMessage("suffer from one last major fever attack!");
    DamagePCUnchecked(RollDice(Game.Identity.race == kMistElf ? "3d6" : "6d6"));
  } else {
    PrintYouMessage("feel much better.");
    Game.Attributes.exercise[kToughness] += 1 + Random(10);
  }
}

// Step 26. False when the disease killed the PC.
bool SufferDisease(int turn, int passes) {
  int32_t& w = Game.StatusCounters.sickness;
  if (w <= 0) return true;
  // Decided once, before the passes. In the wilderness a PC who starts above a fifth of the
  // maximum is kept from dying of the disease in this call: the loop stops at 1 hit point, and a
  // fall to 0 or below is put back to 1. With a maximum of 50 this needs at least 11 hit points.
  const bool guarded = IsWilderness() && Game.Vitals.hitPoints > GetPCMaxHitPoints() / 5;
  if (IsMasterHealer()) {
    PrintYouMessage("immediately recover from the disease.");
    // At 0 the loop below does not run, so EndDisease and its possible last attack are passed
    // over.
    w = 0;
    InterruptWalkingUnlessAttacking(18);
  }
  for (int i = 0; i < passes && w > 0; ++i) {
    if (guarded && Game.Vitals.hitPoints <= 1) break;
    if ((IsPCAsleep() || IsPCParalyzed()) && Random(10) == 0) {
      const std::string ending = "choked on " + PCPossessivePronoun() + " own vomit while" +
                                 (IsPCParalyzed() ? " paralyzed" : " asleep");
      SetEndingDescription(ending.c_str());
      DamagePCUnchecked(RollDice("4d6"));
      StatusRedrawFlags.all = 1;
    }
    if (IsPCAlive()) {
      // The sickness counter falls only on every 20th turn, by 1 plus 2 for each protection. With
      // both protections a counter of 45 drops to 40.
      if ((turn + i) % 20 == 0) {
        int protections = 0;
        WearsHealthProtection(&protections);
        w = std::max(0, w - 1 - 2 * protections);
      }
      // The fever hurts only while the PC has more than half the maximum hit points, so by itself
      // it weakens but stops near half. The roll grows with the counter: at 100 it is 1 +
      // Random(8).
      if (Game.Vitals.hitPoints > GetPCMaxHitPoints() / 2) {
        DamagePCUnchecked(1 + Random(w / 20 + 3));
        PrintYouMessage("are wracked by feverish fits!");
        SetEndingDescription("was wasted away by the terrible black fever");
        AddGhostCreationBonus(3);
      }
      // The loop is entered only with a positive counter, so 0 here means that this very pass
      // ended the disease.
      if (w == 0) EndDisease();
    }
    if (guarded && Game.Vitals.hitPoints <= 0) SetPCHitPoints(1, kHitPointsByHealing);
  }
  return IsPCAlive();
}

// Step 27.
void FadeInvisibility(int passes) {
  int32_t& invisible = Game.StatusCounters.invisibility;
  int32_t& forced = Game.StatusCounters.forcedVisibility;
  const bool ending = invisible == 1 && forced == 0;
  // Only positive counters fall; a negative one stays as it is. When both are negative no further
  // pass could change anything, hence the early break.
  for (int i = 0; i < passes && (invisible != 0 || forced != 0); ++i) {
    if (invisible > 0) --invisible;
    if (forced > 0) --forced;
    MarkCondition();
    if (invisible < 0 && forced < 0) break;
  }
  // The PC may still be invisible by other means, or may have been able to see itself all along;
  // in either case there is nothing to announce.
  if (ending && !IsPCInvisible() && !PCHasIntrinsic(kSeeInvisible)) {
    DrawSquareUnderPC();
    PrintMessage("Suddenly you can see yourself again!");
    Disturb();
  }
}

void SlowDownEnds() {
  int32_t& slowness = Game.StatusCounters.slowness;
  if (slowness <= 0) return;
  const bool last = slowness == 1;
  int fall = 1;
  // The amulet raises the fall from 1 to 2, 3 or 5 per call, depending on its status. The result
  // is held at 0 because a negative counter would never count down again.
  if (NeckIs(kAmuletOfFreeAction)) {
    const int status = StatusAtBodyPart(kNeckPart);
    fall += status == 0 ? 1 : status == 1 ? 2 : 4;
  }
  slowness = std::max(0, slowness - fall);
  if (last) PrintMessage("Suddenly everything around you seems to slow down.");
  if (slowness == 0) MarkCondition();
}

void BlessingEnds() {
  int32_t& blessing = Game.StatusCounters.blessing;
  if (blessing <= 0) return;
  --blessing;
  if (blessing == 0) {
    // A crowned PC loses the blessing without the message, but the condition line is redrawn
    // either way.
    if (Game.PCIsCrowned == 0) PrintMessage("Your mood darkens.");
    MarkCondition();
  }
}

void SoberUp(int passes) {
  int32_t& alcohol = Game.Misc.alcohol;
  const int threshold = GetPCDrunkThreshold();
  for (int i = 0; i < passes && alcohol > 0; ++i) {
    // The message belongs to the crossing of the threshold, not to the end of the alcohol. With a
    // threshold of 10 it appears as 11 becomes 10, and the rest wears off silently.
    const bool drunk = alcohol > threshold;
    --alcohol;
    if (drunk && alcohol <= threshold) PrintYouMessage("feel sober again!");
  }
}

void SightReturns(int passes) {
  int32_t& blindness = Game.StatusCounters.blindness;
  for (int i = 0; i < passes && blindness > 0; ++i) {
    --blindness;
    // This corruption makes a pass remove 12 points instead of 1, and a worn Glowing Gem ends the
    // blindness in the first pass.
    if (HasCorruption(kTenEyesCorruption)) blindness = std::max(0, blindness - 11);
    if (ItemTypeAtBodyPart(kHeadPart) == kGlowingGem) blindness = 0;
    DrawSquareUnderPC();
    if (blindness == 0) {
      PrintYouMessage("can see again!");
      StatusRedrawFlags.all = 1;
      StopAutoWalk(18);
      // The view is brought up to date before the PC's square is drawn again, so that the square
      // is shown as seen with restored sight.
      UpdateView();
      DrawSquareUnderPC();
    }
  }
}

// Stun is handled before confusion, and each message takes the other state into account: stun that
// ends during confusion clears the mind only "a little bit", and confusion that ends during stun
// lets the PC think "more clearly".
void MindClears(int passes) {
  int32_t& stun = Game.StatusCounters.stun;
  for (int i = 0; i < passes && stun > 0; ++i) {
    if (CountDown(stun)) {
      if (IsPCConfused()) {
        PrintMessage("Your mind clears a little bit.");
      } else {
        PrintYouMessage("feel clear again.");
      }
      MarkCondition();
    }
  }
  int32_t& confusion = Game.StatusCounters.confusion;
  for (int i = 0; i < passes && confusion > 0; ++i) {
    // The division comes before the subtraction. For such a Mindcrafter without confusion
    // resistance 20 becomes 6, then 5, and a good willpower roll makes it 4; the next pass takes 4
    // to 1 and then to 0.
    if (Game.Identity.classIndex == kMindcrafter && Game.Vitals.level > 5) confusion /= 3;
    confusion = std::max(0, confusion - 1 - PCConfusionResistanceLevel());
    const int willpower = GetPCAttribute(kWillpower);
    if (confusion > 0 && Random(willpower + 20) <= willpower) --confusion;
    if (confusion == 0) {
      PrintYouMessage("can think %sclearly again.", IsPCStunned() ? "more " : "");
      MarkCondition();
    }
  }
}

// Step 35. False when the armour killed the PC.
bool ArmorPrefixEffects(int turn, int passes) {
  if (WornPrefixIs(kBodyArmorPart, "charged")) {
    for (int i = 0; i < passes; ++i) {
      if ((turn + i) % 20 != 0) continue;
      PrintMessage("Lightning painfully rips through your body!");
      const int roll = RollDice("2d6");
      if (roll > 0) {
        SetEndingDescription("was electrocuted by a magically charged armor");
        // The armor's own protection modifier is added to the damage, so better charged armor
        // hurts more: a roll of 7 with a modifier of 3 gives a hit of 10.
        ElementalHitPC(roll + PVModAtBodyPart(kBodyArmorPart), kElementLightning);
      }
      Disturb();
      InterruptWalkingUnlessAttacking(12);
      // Leaving inside the loop keeps later passes from striking a dead PC.
      if (!IsPCAlive()) return false;
    }
  } else if (WornPrefixIs(kBodyArmorPart, "worm-ridden") && !PCHasIntrinsic(kDiseaseResistance)) {
    for (int i = 0; i < passes; ++i) {
      if ((turn + i) % 100 != 0) continue;
      const int toughness = GetPCAttribute(kToughness);
      // Each worn item that grants disease resistance widens the protective roll by 6, so two
      // items give Random(12). The lower bound keeps the argument at 1 when there are none.
      const int shield = std::max(1, 6 * CountWornItemsGrantingIntrinsic(kDiseaseResistance));
      if (Random(toughness + 30) > toughness + RollLuck() - RollBadLuck() + Random(shield)) {
        PrintYouMessage("suddenly feel %sfeverish!", IsPCSick() ? "more " : "");
        AddPCSickness(RollDice("10d10"));
      }
    }
  }
  return true;
}

bool OnVillageWell() {
  return CurrentLevelKind() == kLevelKindVezavoz && Game.Vitals.x == BoxLeft() + 38 &&
         Game.Vitals.y == BoxTop() + 9;
}

// The power points one pass gives, 0 for none.
int PowerGainOfPass(int t) {
  // The sources below are tried in order and the first that succeeds settles the pass, so their
  // gains never add up. The interval is held at 1 or more because it is used as a divisor.
  const int interval = std::max(1, Game.Vitals.powerRegenInterval);
  const bool mana_talent = PCHasTalent(kManaTalent);
  if (t % interval == 0) return mana_talent ? 3 : 1;
  if (PCSkillCheck(kSkillConcentration, 500) != 0) return 1;
  if (WornPrefixIs(kBodyArmorPart, "empowered") && Random(20) == 0) return 1;
  if (ItemTypeAtBodyPart(kBracersPart) == kBracersOfEmpowerment &&
      Random(SelectByItemStatus(GetItemAtBodyPart(kBracersPart), 10, 30, 50)) == 0) {
    return 1;
  }
  const int concentration = GetPCSkill(kSkillConcentration);
  // High concentration buys extra tries at the same check: one from 75, two from 90 and three at
  // 100. A success gives 2 points instead of 1 when the turn is a multiple of 8.
  for (int floor : {75, 90, 100}) {
    if (concentration >= floor && PCSkillCheck(kSkillConcentration, 500) != 0) {
      return t % 8 == 0 ? 2 : 1;
    }
  }
  if (OnVillageWell()) return mana_talent ? 3 : 1;
  if ((HasCorruption(kManaBatteryCorruption) || mana_talent) && Random(10) == 0) return 1;
  return 0;
}

// Step 37.
void RegeneratePower(int turn, int passes) {
  if (WornPrefixIs(kBodyArmorPart, "anti-magical")) return;
  const int kind = CurrentLevelKind();
  // Encounter levels count as wild for the Druid's bonus, although IsWilderness does not include
  // them.
  const bool wild = kind == kLevelKindWilderness || kind == kLevelKindEncounter;
  int32_t& pp = Game.PowerPoints.powerPoints;
  for (int i = 0; i < passes && pp < GetPCMaxPowerPoints(); ++i) {
    int gain = PowerGainOfPass(turn + i);
    // The bonuses below only enlarge a gain and never create one. A level 40 Bard with two
    // regenerating items turns a gain of 1 into 1 + 2 + 1 = 4.
    if (gain == 0) continue;
    gain += CountWornItemsWithKindFlag(kKindFlagPowerRegeneration);
    if (Game.Identity.classIndex == kBard && Game.Vitals.level >= 40) ++gain;
    if (Game.Identity.classIndex == kDruid && Game.Vitals.level >= 12 && wild) ++gain;
    pp = std::min(pp + gain, GetPCMaxPowerPoints());
    // Full power interrupts the PC only if it has not moved, so resting to regain power ends here
    // while a journey goes on.
    if (pp == GetPCMaxPowerPoints() && !HasPCMoved()) InterruptWalkingUnlessAttacking(18);
    StatusRedrawFlags.power = 1;
  }
}

// Step 39: now and then a shopkeeper shows off his wares.
void ShopkeeperGesticulates() {
  if (!IsShopAttended() || Random(400) != 0) return;
  // The wares are identified even if the keeper cannot be seen; only the message depends on sight.
  // The shop refresh further down is rolled separately and does not depend on whether anything was
  // identified.
  const bool revealed = IdentifyShopWares() != 0;
  int x = 0;
  int y = 0;
  const Monster* keeper = FindShopkeeper(&x, &y);
  if (revealed && keeper != nullptr && PCCanSeeSquare(x, y)) {
    PrintMessage("%s gesticulates slightly at the wares in %s shop.",
                 CapitalizeFirst(GetMonsterDefiniteName(keeper)).c_str(), GetMonsterPossessive(keeper).c_str());
  }
  if (Random(2) == 0) CurrentLevelInfo().shop_refresh_pending = 1;
}

bool IsStillOnLocation() {
  const int tile = GetTile(Game.Vitals.x, Game.Vitals.y);
  return tile == kTilePyramid || tile == kTileDeepRift || tile == kTileStoneCircle ||
         tile == kTileDarkGlade || tile == kTileRuinedCity || tile == kTileWater;
}

// Step 40.
void CarryingBoostFades(int passes) {
  int32_t& counter = Game.CarryingSpellCounter;
  if (counter == 0) return;
  bool warn = false;
  if (!IsWilderness()) {
    --counter;
    warn = counter <= 4;
  } else if (!IsStillOnLocation()) {
    const int before = counter;
    // In the wilderness the counter falls by whole calls' worth of passes, but it stops at 5 and
    // then goes down one per call, so the warnings are not jumped over. With 10 passes 12 becomes
    // 5 without a word, and the next call gives 4 and the first warning. On the tiles of
    // IsStillOnLocation it does not fall at all.
    counter = before <= 5 ? before - 1 : std::max(5, before - passes);
    warn = counter <= 4 || (before <= 5 && counter < before);
  }
  if (!warn) return;
  PrintYouMessage("feel your great strength waning.");
  EndMessageLine();
  Disturb();
  StopAutoWalk(14);
  if (counter == 0) PrintMessage("Suddenly your extraordinary carrying capacity fails you.");
}

void EyesightFades(int passes) {
  int32_t& counter = Game.SightSpellCounter;
  if (counter == 0) return;
  // All passes are taken off in one step, since only reaching 0 has an effect.
  counter = std::max(0, counter - passes);
  if (counter == 0) {
    PrintMessage("Your eyesight adjusts to normality once more.");
    UpdateView();
  }
}

// Moves the hit points by the change of their maximum that `change` brings.
template <typename Change>
void KeepHitPointsInStep(Change change) {
  const int before = GetPCMaxHitPoints();
  change();
  const int delta = GetPCMaxHitPoints() - before;
  if (delta != 0) ChangePCHitPoints(delta, kHitPointsByMaximumChange);
}

// Step 42. A negative modifier (a drain) recovers towards 0 without a word.
void BoostsWane(int turn) {
  for (int k = 0; k < kAttributeCount; ++k) {
    int32_t& modifier = Game.Attributes.temporary[k];
    // Attribute k changes only on turns divisible by k + 20, so the first moves every 20 turns,
    // the second every 21, and they seldom fade together. The number of passes plays no part.
    if (modifier == 0 || turn % (k + 20) != 0) continue;
    if (modifier < 0) {
      KeepHitPointsInStep([&] { ++modifier; });
      continue;
    }
    PrintYouMessage("feel your %s waning.", AttributeName(k).c_str());
    KeepHitPointsInStep([&] { --modifier; });
    Disturb();
    StopAutoWalk(14);
    SetEndingDescription("died due to physical exhaustion");
    StatusRedrawFlags.all = 1;
    if (k == kPerception) UpdateView();
  }
}

// Step 43. False when the load crushed the PC.
bool FeelBurden() {
  const int level = GetPCBurdenLevel();
  if (level == kCrushed) {
    PrintYouMessage("are crushed by the tons of stuff you are carrying around.");
    SetEndingDescription("was crushed by tons of luggage");
    SetPCHitPoints(0, kHitPointsByDamage);
    return false;
  }
  // Walking is stopped and the condition redrawn only when the level differs from the one last
  // seen here. Without this memory a loaded PC would be stopped every turn.
  if (level != shown_burden_level) {
    const bool knight = Game.Identity.classIndex == kChaosKnight && Game.Vitals.level >= 25;
    // A Chaos Knight of level 25 or more walks on through changes up to burden level 3.
    if (!(knight && level <= 3)) StopAutoWalk(16);
    MarkCondition();
    const bool heavier = level > shown_burden_level;
    shown_burden_level = level;
    if (heavier && level > 1) OfferQuickHint(kDropCommand, "drop excessive weight");
  } else if (level > 2) {
    // With an unchanged load the hint is offered again on every call from level 3 up, whereas a
    // new rise offers it from level 2.
    OfferQuickHint(kDropCommand, "drop excessive weight");
  }
  return true;
}

// Step 44: the fires of chaos punish a Chaos Knight who strays from it.
void ChaosKnightFever(int turn) {
  // An alignment of -1000 or lower spares the knight, and otherwise the punishment comes every
  // fifth turn. From 1000 up it costs 2 hit points, 1 with fire resistance and none with immunity;
  // between the two limits it costs 1, and either protection prevents the loss.
  if (Game.Identity.classIndex != kChaosKnight || Game.Misc.alignment <= -1000 || turn % 5 != 0) {
    return;
  }
  const int hp = Game.Vitals.hitPoints;
  const bool immune = PCHasIntrinsic(kFireImmunity);
  const bool resistant = PCHasIntrinsic(kFireResistance);
  if (Game.Misc.alignment >= 1000) {
    if (immune) {
      PrintYouMessage("burn with fever!");
    } else {
      PrintMessage("Smoldering flames consume your flesh!");
      SetEndingDescription("was burned by the fires of ChAoS");
      DamagePCUnchecked(resistant ? 1 : 2);
      AddGhostCreationBonus(-10000);
    }
  } else if (immune || resistant) {
    PrintMessage("Aching pains wreck your bowels!");
  } else {
    PrintYouMessage("feel fiery pain in your stomach!");
    SetEndingDescription("burned from within");
    DamagePCUnchecked(1);
  }
  // Compared with the hit points at the start, so pains that did no damage do not interrupt the
  // PC.
  if (Game.Vitals.hitPoints < hp) {
    Disturb();
    InterruptWalkingUnlessAttacking(10);
  }
}

}  // namespace

// After a reset the next FeelBurden takes any load above 0 as a new, heavier one and redraws the
// condition line.
void ResetShownBurdenLevel() { shown_burden_level = 0; }

// Returns false once the PC is dead, and the remaining steps are then skipped. The turn is read
// once at the start, so all steps work from the same number. Sleep, muteness, paralysis, deafness,
// slowness and blessing count down once per call, whatever the number of passes.
bool UpdateLaterPCStatusEffects(int passes) {
  const int turn = Game.Vitals.turnCounter;
  PCStatusCounters& counters = Game.StatusCounters;

  if (counters.sleep != 0) {
    if (CountDown(counters.sleep)) {
      PrintYouMessage("wake up.");
      MarkCondition();
      StatusRedrawFlags.all = 1;
    } else if (counters.sleep != 0) {
      PrintMessage("Zzzzzhhh.");
    }
  }
  if (CountDown(counters.muteness)) {
    PrintYouMessage("can speak again!");
    MarkCondition();
  }
  if (CountDown(counters.paralysis)) {
    PrintYouMessage("can move again!");
    MarkCondition();
    StatusRedrawFlags.all = 1;
  }
  Digest(turn);
  if (CountDown(Game.Misc.PCAggravation)) PrintYouMessage("feel relieved.");
  ExerciseUnderBurden(turn);
  AnnounceHungerState();
  if (!IsPCAlive()) return false;
  if (CountDown(counters.deafness)) {
    // Plugged ears suppress the message, as the PC still hears nothing, but the counter has ended
    // and the condition line must change.
    if (!ArePCEarsPlugged()) PrintYouMessage("suddenly can hear again!");
    MarkCondition();
  }
  if (!SufferPoison(turn, passes)) return false;
  if (!SufferDisease(turn, passes)) return false;
  FadeInvisibility(passes);
  SlowDownEnds();
  BlessingEnds();
  SoberUp(passes);
  SightReturns(passes);
  MindClears(passes);
  if (!IsPCAlive()) return false;
  if (!ArmorPrefixEffects(turn, passes)) return false;
  RegeneratePower(turn, passes);
  UpdatePCLevel();
  ShopkeeperGesticulates();
  CarryingBoostFades(passes);
  EyesightFades(passes);
  BoostsWane(turn);
  if (!IsPCAlive()) return false;
  if (!FeelBurden()) return false;
  ChaosKnightFever(turn);
  return IsPCAlive();
}

void ExperienceBoostsAttribute(Item* item, int attribute) {
  const bool weak_die = item != nullptr && (GetItemDefinition(item->id).properties & kWeakBoostProperty) != 0;
  // Without an item the boost counts as one of status 1 with the stronger die, thus 2d4.
  const int status = item == nullptr ? 1 : item->status;
  const char* dice = nullptr;
  const char* word = nullptr;
  if (status == 0) {
    dice = weak_die ? "1d2" : "1d3";
    word = "a slight boost";
  } else if (status == 2) {
    dice = weak_die ? "2d2" : "3d3";
    word = "an enormous boost";
  } else {
    dice = weak_die ? "2d3" : "2d4";
    word = "a good boost";
  }
  PrintYouMessage("experience %s to your %s.", word, AttributeName(attribute).c_str());
  // An attribute outside the range gets the message but no change, which protects the array index
  // below.
  if (attribute >= 0 && attribute < kAttributeCount) {
    const int roll = RollDice(dice);
    // The roll is added to what is already there, so it can also offset a drain. BoostsWane later
    // takes it back a point at a time: a boost of 3 on attribute 0 is gone after three turns
    // divisible by 20.
    KeepHitPointsInStep([&] { Game.Attributes.temporary[attribute] += roll; });
    StatusRedrawFlags.all = 1;
    if (attribute == kPerception) UpdateView();
  }
  if (item != nullptr) IdentifyItem(item);
}

}  // namespace varn
