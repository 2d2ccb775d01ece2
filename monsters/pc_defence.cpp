/*
 * Works out how hard the PC is to hit (DV) and how much protection it has (PV), and rolls
 * monsters' melee and missile attacks against the DV. GetPCDodgeDV feeds GetPCBaseDV, which adds
 * weapons, shields, attributes, armour and conditions; GetPCDV then applies the tactic and a floor
 * of 1. Both hit tests read GetPCDV at each attack, so a change of equipment or status counts at
 * once. PV is a separate sum that plays no part in whether an attack hits.
 */
#include "monsters/pc_defence.h"

#include <algorithm>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "core/failure.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/game_accessors.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "state/hunger_states.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/level_map.h"

namespace varn {

// Written by MonsterHitsPC on each return, 1 only for a miss that the shields account for.
// MonsterMissileHitsPC leaves it untouched, so it describes the last melee attack.
int ShieldBlockedAttack = 0;

namespace {

// Numbers passed to PCHasTalent; a wrong one would silently test another talent.
constexpr int kCareful = 24;
constexpr int kDefensiveFighter = 27;
constexpr int kDodger = 29;
constexpr int kIronSkin = 51;
constexpr int kMithrilSkin = 64;
constexpr int kShieldExpert = 75;
constexpr int kShieldMaster = 76;
constexpr int kShieldSpecialist = 77;
constexpr int kSteelSkin = 82;
constexpr int kToughSkin = 91;

constexpr int kSuffixOfDefense = 0;
constexpr uint64_t kFateCombatBonus = 0x8;
// EquipmentSum walks from part 0 up to this one, so it depends on the numbering of the body parts.
constexpr int kLastArmorPart = kBootsPart;

bool IsShieldSkill(int skill) { return skill == kShieldsSkill; }

// A blind, paralysed or sleeping PC cannot parry with its weapons and shields.
bool CanParry() { return !IsPCBlind() && !IsPCParalyzed() && !IsPCAsleep(); }
// Unlike CanParry this ignores blindness: a blind PC loses its parrying DV but keeps its dexterity
// and class bonuses.
bool IsAlert() { return !IsPCParalyzed() && !IsPCAsleep(); }

// The most DV that shield skill can draw from one shield: a modifier of 3 allows 6, a modifier of
// 0 or less still allows 1.
int ShieldCap(int hand) { return std::max(1, 2 * DVModAtBodyPart(hand)); }

// Shield hands add nothing here, since ShieldSkillDV counts them. The right hand's bonus counts in
// full and the left hand's is halved: bonuses of 6 and 5 with a weapon in each hand give 6 + 2 =
// 8.
int WeaponSkillDV(int right, int left) {
  const int a = WeaponSkillDVBonus(right);
  const int b = WeaponSkillDVBonus(left);
  const bool right_shield = IsShieldSkill(right);
  const bool left_shield = IsShieldSkill(left);
  const bool right_empty = GetItemAtBodyPart(kRightHandPart) == nullptr;
  const bool left_empty = GetItemAtBodyPart(kLeftHandPart) == nullptr;
  if (right_shield && left_shield) return 0;
  if (right_empty && left_empty) return a;
  if (right_shield) return b >> 1;
  if (left_shield) return a;
  if (!right_empty && !left_empty) return a + (b >> 1);
  if (!right_empty) return a;
  return b >> 1;
}

int ShieldSkillDV(int right, int left) {
  const bool right_shield = IsShieldSkill(right);
  const bool left_shield = IsShieldSkill(left);
  const int a = right_shield ? std::min(WeaponSkillDVBonus(right), ShieldCap(kRightHandPart)) : 0;
  const int b = left_shield ? std::min(WeaponSkillDVBonus(left), ShieldCap(kLeftHandPart)) : 0;
  // Two shields do not add up; only the better capped bonus counts.
  if (right_shield && left_shield) return std::max(a, b);
  if (right_shield) return a;
  if (left_shield) return b;
  return 0;
}

// The DV (or PV) modifiers of the worn items that count.
template <typename Modifier>
int EquipmentSum(Modifier modifier) {
  int sum = 0;
  for (int part = 0; part <= kLastArmorPart; ++part) sum += modifier(part);
  if (ItemTypeAtBodyPart(kMissilesPart) == kLightningEtchedBoomerang) sum += modifier(kMissilesPart);
  return sum;
}

// Turns skill into DV in uneven steps; the last one jumps from 8 at skill 99 to 10 at 100.
int DodgeValue(int s) {
  if (s <= 0) return 0;
  if (s <= 30) return 1;
  if (s <= 50) return 2;
  if (s <= 65) return 3;
  if (s <= 75) return 4;
  if (s <= 83) return 5;
  if (s <= 90) return 6;
  if (s <= 95) return 7;
  if (s <= 99) return 8;
  return 10;
}

// A lawful PC against a chaotic monster, a chaotic PC against a lawful one,
// a neutral PC against any monster that is not neutral.
bool IsOpposedMonster(const Monster* monster) {
  const int pc = GetPCAlignmentGroup();
  const int other = GetMonsterAlignment(monster);
  if (pc == 2) return other == kMonsterChaotic;
  if (pc == 0) return other == kMonsterLawful;
  return other != kMonsterNeutral;
}

// The lowest d20 result that hits whatever the DV. A unique monster on level 24 needs 20 - 2 - 2 =
// 16, an ordinary one above level 12 needs a 20.
int AutomaticHitThreshold(const Monster* monster) {
  const int unique = MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0 ? 2 : 0;
  return 20 - unique - GetDungeonLevel() / 12;
}

// The division comes first, so the bonus grows in steps of 2: a penalty of 9 gives 2, and 10 gives
// 4.
int FrightBonus() { return 2 * (GetFrightPenalty() / 5); }

}  // namespace

int GetPCDodgeDV() {
  const int value = DodgeValue(GetPCSkill(kSkillDodge));
  if (Profession() == kFighter && PCLevel() > 11) return value + value / 2;
  if (Profession() == kAssassin && PCLevel() > 31) return 2 * value;
  return value;
}

int GetPCBaseDV() {
  const int right = WeaponSkillAtBodyPart(kRightHandPart);
  const int left = WeaponSkillAtBodyPart(kLeftHandPart);
  const int burden = GetPCBurdenLevel();
  int dv = GetPCDodgeDV() + ((Game.PCFateFlags[0] & kFateCombatBonus) != 0 ? 11 : 10);
  const bool parry = CanParry();
  if (parry) dv += WeaponSkillDV(right, left);
  if (HandsAreEmpty() && ItemTypeAtBodyPart(kBracersPart) == kBracersOfBoxing) {
    const int status = StatusAtBodyPart(kBracersPart);
    dv += status == 2 ? 2 : (status == 1 ? 1 : 0);
  }
  if (parry) {
    dv += ShieldSkillDV(right, left);
    if (FightsInDuelistStyle() && PCLevel() > 11) dv += 2 * GetWieldedWeaponSkillLevel();
  }
  // Stands outside the parry test, so these talents count even for a PC that cannot parry. They
  // add up, to 6 with all three.
  if (IsShieldSkill(right) || IsShieldSkill(left)) {
    dv += (PCHasTalent(kShieldSpecialist) ? 1 : 0) + (PCHasTalent(kShieldExpert) ? 2 : 0) +
          (PCHasTalent(kShieldMaster) ? 3 : 0);
  }
  dv += (PCHasTalent(kCareful) ? 1 : 0) + (PCHasTalent(kDefensiveFighter) ? 2 : 0) +
        (PCHasTalent(kDodger) ? 2 : 0);
  const int dx = GetPCAttribute(kDexterity);
  const bool alert = IsAlert();
  // The bonus starts at dexterity 14 and needs an alert PC; the penalty below 9 applies even in
  // sleep. Dexterity 20 gives +4, 9 to 13 gives nothing, and 8 gives -1 because the shift rounds
  // down.
  if (alert) dv += std::max(0, (dx - 12) >> 1);
  dv += std::min(0, (dx - 9) >> 1);
  if (Profession() == kMonk && alert && WeightAtBodyPart(kBodyArmorPart) <= 60 &&
      CarriesNoShield() && burden == 0) {
    // Multiplied before dividing: level 10 gives 6.
    dv += 2 * PCLevel() / 3;
  } else if (Profession() == kBeastfighter && alert) {
    dv += PCLevel() / 3;
  }
  const int hunger = GetPCHungerState();
  if (hunger == kSatiatedState) dv -= 1;
  if (hunger == kBloatedState) dv -= 3;
  if (HasCorruption(kBronzeBonesCorruption)) dv -= 2;
  if (HasCorruption(kLeanBodyCorruption)) dv += 6;
  if (HasCorruption(kUnholyAuraCorruption)) dv += 6;
  if (HasCorruption(kRageCorruption)) dv -= 9;
  dv += EquipmentSum(DVModAtBodyPart) - burden;
  if (IsPCDrunk()) dv -= 3;
  if (Game.MentalShieldActive != 0) dv += (PCLevel() + GetPCAttribute(kWillpower)) / 5;
  const int alertness = GetPCSkill(kSkillAlertness);
  if (alertness >= 100) {
    dv += 4;
  } else if (alertness >= 90) {
    dv += 2;
  } else if (alertness >= 75) {
    dv += 1;
  }
  // May be zero or negative; the floor is applied in GetPCDV, after the tactic.
  return dv;
}

int GetPCDV() {
  const int base = GetPCBaseDV();
  // The tactic modifier is derived from the base alone, so the suffix bonus below is added flat.
  // Two such items give 12.
  int dv = base + TacticDVModifier(base);
  const int tactic = GetPCTactic();
  for (int hand : {kLeftHandPart, kRightHandPart}) {
    if (GetItemAtBodyPart(hand) != nullptr && SuffixAtBodyPart(hand) == kSuffixOfDefense &&
        tactic >= 4 && tactic <= 6) {
      dv += 6;
    }
  }
  return std::max(1, dv);
}

int GetFighterArmorPercent() {
  if (PCLevel() < 18) return 7;
  if (PCLevel() < 32) return 15;
  return 25;
}

int GetFighterArmorPVBonus() {
  if (Profession() != kFighter || PCLevel() < 6) return 0;
  int sum = 0;
  for (int part : {kHeadPart, kBodyArmorPart, kGauntletsPart, kBootsPart, kCloakPart}) {
    sum += PVModAtBodyPart(part);
  }
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    if (CategoryAtBodyPartOrNone(hand) == kCategoryShields) sum += PVModAtBodyPart(hand);
  }
  // Rounds down, but a positive sum earns at least 1: at level 6 a sum of 10 gives 70 / 100 = 0,
  // raised to 1. A negative sum is not raised.
  const int bonus = sum * GetFighterArmorPercent() / 100;
  return sum > 0 && bonus <= 0 ? 1 : bonus;
}

int GetPCPV() {
  const int to = GetPCAttribute(kToughness);
  // Toughness adds 1 per two points above 18, up to 20; the permanent bonus lies outside that cap.
  int pv = Game.PCPermanentPVBonus + std::min(20, std::max(0, (to - 18) >> 1));
  pv += EquipmentSum(PVModAtBodyPart);
  pv += GetFighterArmorPVBonus();
  if (Game.Birthday / 30 == kTreeSign) pv += 1;
  pv += Game.Bonuses.pvBonus;
  pv += (PCHasTalent(kToughSkin) ? 1 : 0) + (PCHasTalent(kIronSkin) ? 1 : 0) +
        (PCHasTalent(kSteelSkin) ? 2 : 0) + (PCHasTalent(kMithrilSkin) ? 3 : 0);
  if (IsPCBlessed()) pv += 1 + PCLevel() / 25;
  if (HasCorruption(kBronzeBonesCorruption)) pv += 3;
  if (HasCorruption(kScalesCorruption)) pv += 8;
  if (HasCorruption(kStiltsCorruption)) pv -= 4;
  if (HasCorruption(kStiffMusclesCorruption)) pv += 4;
  if (Game.MentalShieldActive != 0) pv += (PCLevel() + GetPCAttribute(kWillpower)) >> 3;
  if (HasCorruption(kBulgingCraniumCorruption)) pv -= 4;
  // No floor here, so callers can get a negative PV.
  return pv;
}

int MonsterHitsPC(Monster* monster) {
  if (monster == nullptr) FatalError("Player is attacked by a non-existent monster called 'NULL'.");
  // The minimum of 10 keeps the range usable when the monster's to-hit is strongly negative.
  int roll = 1 + Random(std::max(10, GetMonsterToHit(monster) + 20));
  // Luck usually halves the roll, 31 becoming 15, while the monster's bout flag is clear.
  // Automatic hits use their own die and are unaffected.
  if (Game.GameOptions[kGameOptionLuck] != 0 &&
      (monster->extra_flags & kMonsterExtraMeleeBoutDone) == 0 && Random(3) != 0) {
    roll >>= 1;
  }
  int dv = GetPCDV();
  if (Profession() == kPaladin && PCLevel() > 24 && GodFavorLevel() > 1 && IsOpposedMonster(monster)) {
    // Raises the DV for this melee attack only; missiles are tested against plain GetPCDV.
    dv += PCLevel() >> 1;
  }
  int dv_without_shields = dv;
  int shield_counts = 0;
  if (CanParry()) {
    const int bonus = WeaponSkillDVBonus(kShieldsSkill);
    for (int hand : {kRightHandPart, kLeftHandPart}) {
      if (!IsShieldSkill(WeaponSkillAtBodyPart(hand))) continue;
      const int modifier = DVModAtBodyPart(hand);
      // Takes out the shield's own modifier and its capped skill bonus. With modifier 2 and skill
      // bonus 6 the cap is 4, so 6 is removed.
      dv_without_shields -= modifier + std::min(std::max(1, 2 * modifier), bonus);
      if (bonus < std::max(1, 2 * modifier)) shield_counts = 1;
    }
  }
  const int t = 1 + Random(20);
  if (t >= AutomaticHitThreshold(monster)) {
    ShieldBlockedAttack = 0;
    return 1;
  }
  const int effective = roll + FrightBonus();
  if (effective >= dv) {
    ShieldBlockedAttack = 0;
    return 1;
  }
  // The attack missed the full DV; it counts as blocked if it would have beaten the DV without
  // shields. With DV 30, and 20 without shields, 25 is blocked and 18 is a plain miss. Tactic 0
  // never blocks.
  ShieldBlockedAttack =
      dv_without_shields < effective && shield_counts == 1 && GetPCTactic() != 0 ? 1 : 0;
  return 0;
}

int MonsterMissileHitsPC(int x, int y) {
  const int t = 1 + Random(20);
  Monster* monster = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
  if (monster == nullptr) FatalError("Player is shot by a non-existent monster at (%d, %d).", x, y);
  if (t >= AutomaticHitThreshold(monster)) return 1;
  // The same die serves the automatic hit and this sum. A tie misses here, whereas in melee it
  // hits: 10 + 2 + 15 = 27 hits DV 26 but not 27.
  return t + FrightBonus() + GetMonsterToHit(monster) > GetPCDV() ? 1 : 0;
}

}  // namespace varn
