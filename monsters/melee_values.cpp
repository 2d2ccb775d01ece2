/*
 * Works out the numbers of close combat: to-hit and damage for the PC's blows and kicks, whether
 * they land, and whether one monster hits another. Each value is a sum over attributes, level,
 * equipment, talents, skills and status, and steps that scale it act only on what was added before
 * them, so their order matters. Blows depend on three globals, the attacking hand, the two-weapon
 * modifier and the backstab flag, which must be set beforehand and are only read here. Kicks share
 * the helpers but ignore those globals.
 */
#include "monsters/melee_values.h"

#include <algorithm>
#include <cstdlib>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "core/failure.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_values.h"
#include "monsters/pc_melee.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "state/hunger_states.h"
#include "world/level_map.h"

namespace varn {

// A body part, not a left or right index. To-hit, damage bonus and damage roll each read it, so it
// must not change between the parts of one blow.
int CurrentAttackHand = kRightHandPart;
int TwoWeaponToHitModifier = 0;
// Nonzero gives 4 more to hit and at least doubles the damage in RollPCMeleeDamage.
int BackstabFlag = 0;

namespace {

// Indexed by profession: the number of levels that bring one point of to-hit. With 3, level 10
// adds 10 / 3 = 3. An entry must not be 0, as levels are divided by it.
constexpr int kClassToHitLevelDivisorTable[kPCClassCount] = {2, 3, 3, 3, 3, 5, 4, 4, 3, 6, 3,
                                                             3, 4, 4, 6, 2, 3, 4, 5, 3, 2, 2};

// Talents.
constexpr int kAffinityAxes = 0;
constexpr int kAffinityClubs = 3;
constexpr int kAffinityDaggers = 5;
constexpr int kAffinityMaces = 7;
constexpr int kAffinityPolearms = 8;
constexpr int kAffinityStaves = 10;
constexpr int kAffinitySwords = 11;
constexpr int kAffinityTwohanded = 15;
constexpr int kAffinityWhips = 16;
constexpr int kAggressive = 17;
constexpr int kAmbidextrous = 19;
constexpr int kBasher = 20;
constexpr int kBrawler = 23;
constexpr int kMeleeWeaponMaster = 59;
constexpr int kMightyStrike = 61;
constexpr int kPowerfulStrike = 70;
constexpr int kStrongLegs = 86;

// Item kinds.
constexpr int kSpears[] = {60, 326, 129, 224, 368, 150, 495, 800, 462};

constexpr uint64_t kFateCombatBonus = 0x8;
// The limit is inclusive: a weapon of exactly this weight counts as heavy.
constexpr int kHeavyWeapon = 100;

int St() { return GetPCAttribute(kStrength); }
// max(0, (A - 12) >> 1) + min(0, (A - 9) >> 1), with floor shifts.
int AttributePart(int a) { return std::max(0, (a - 12) >> 1) + std::min(0, (a - 9) >> 1); }
bool HasCombatBonusFate() { return (Game.PCFateFlags[0] & kFateCombatBonus) != 0; }
bool HoldsShield(int hand) { return CategoryAtBodyPartOrNone(hand) == kCategoryShields; }

int TypeAt(int part) { return ItemTypeAtBodyPart(part); }

// Status 2 is blessed and 1 uncursed; any other value is taken as cursed.
int StatusValue(int part, int blessed, int uncursed, int cursed) {
  switch (StatusAtBodyPart(part)) {
    case 2: return blessed;
    case 1: return uncursed;
    default: return cursed;
  }
}

// The other hand must be quite empty, so even a shield there rules the bonus out. Both hands are
// tried, whichever one is attacking.
bool IsSpearAlone() {
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    const int type = TypeAt(hand);
    if (type < 0 || TypeAt(OtherHand(hand)) >= 0) continue;
    if (std::find(std::begin(kSpears), std::end(kSpears), type) != std::end(kSpears)) return true;
  }
  return false;
}

bool HasRuneDaggerPair() {
  const int right = TypeAt(kRightHandPart);
  const int left = TypeAt(kLeftHandPart);
  return (right == kBlackRuneCoveredDagger && left == kBlackRuneCoveredDaggerTwin) ||
         (right == kBlackRuneCoveredDaggerTwin && left == kBlackRuneCoveredDagger);
}

// The pair is the axe with the dwarven shield, in either order, not two axes.
bool HasRuneAxePair() {
  const int right = TypeAt(kRightHandPart);
  const int left = TypeAt(kLeftHandPart);
  return (right == kDwarvenRuneAxe && left == kDwarvenShield) ||
         (right == kDwarvenShield && left == kDwarvenRuneAxe);
}

// The talents add up: with all three, a heavy weapon brings 1 + 2 + 3 = 6. The same sum serves
// to-hit and damage.
int HeavyWeaponBonus(int hand) {
  if (GetItemAtBodyPart(hand) == nullptr || WeightAtBodyPart(hand) < kHeavyWeapon) return 0;
  return (PCHasTalent(kBasher) ? 1 : 0) + (PCHasTalent(kPowerfulStrike) ? 2 : 0) +
         (PCHasTalent(kMightyStrike) ? 3 : 0);
}

// Each talent works only for its own weapon skill and gives 2, but the caller sets the value for
// daggers and whips, as these differ between to-hit and damage.
int AffinityBonus(int skill, int dagger_bonus, int whip_bonus) {
  struct Affinity {
    int skill;
    int talent;
  };
  static constexpr Affinity kAffinities[] = {
      {kAxesSkill, kAffinityAxes},         {kClubsAndHammersSkill, kAffinityClubs},
      {kDaggersAndKnivesSkill, kAffinityDaggers}, {kMacesAndFlailsSkill, kAffinityMaces},
      {kPoleArmsSkill, kAffinityPolearms}, {kStavesSkill, kAffinityStaves},
      {kSwordsSkill, kAffinitySwords},     {kTwohandedWeaponsSkill, kAffinityTwohanded},
      {kWhipsSkill, kAffinityWhips}};
  for (const Affinity& affinity : kAffinities) {
    if (affinity.skill != skill || !PCHasTalent(affinity.talent)) continue;
    if (skill == kDaggersAndKnivesSkill) return dagger_bonus;
    if (skill == kWhipsSkill) return whip_bonus;
    return 2;
  }
  return 0;
}

// Even cursed bracers help a PC with empty hands, by 1.
int BoxingBracersBonus() {
  if (!HandsAreEmpty() || TypeAt(kBracersPart) != kBracersOfBoxing) return 0;
  return StatusValue(kBracersPart, 4, 2, 1);
}

// Above burden 3 the harsher of two cuts applies: 20 becomes min(8, 5) = 5, and 14 becomes min(2,
// 3) = 2.
int BurdenCap(int value, int burden) {
  return burden > 3 ? std::min(value - 12, value / 4) : value;
}

// Takes the lower of a percentage cut and a fixed one. With a penalty of 50, 50 becomes min(25,
// 30) = 25. The fixed part also stops a negative value from improving: -10 becomes min(-5, -30) =
// -30.
int FrightCap(int t) {
  const int p = GetFrightPenalty();
  return std::min(t * (100 - p) / 100, t - 2 * (p / 5));
}

// Only trolls are hampered, and only against the three smallest sizes.
int TrollSizeModifier(const Monster* monster) {
  if (Game.Identity.race != kTroll) return 0;
  switch (GetMonsterSize(monster)) {
    case 0: return -6;
    case 1: return -4;
    case 2: return -2;
    default: return 0;
  }
}

int SlayingRingBonus() {
  int bonus = 0;
  for (int part : {kRightRingPart, kLeftRingPart}) {
    if (TypeAt(part) == kRingOfSlaying) bonus += MeleeDamageMod(GetItemAtBodyPart(part));
  }
  return bonus;
}

}  // namespace

// A profession outside the table gets 3, so callers can divide by the result without a check.
int ClassLevelDivisor() {
  const int profession = Profession();
  return profession >= 0 && profession < kPCClassCount ? kClassToHitLevelDivisorTable[profession] : 3;
}

// The roll runs from 1 to n. Besides reaching the DV, a roll of n - 1 or a chance roll of 0 hits
// regardless. With to-hit 10 the roll has 30 sides, and against DV 20 the rolls from 20 to 30
// succeed. The floor of 10 keeps a very bad to-hit from shrinking the range further.
bool MeleeRollHits(int to_hit, int roll, int chance_roll, int dv) {
  const int n = std::max(10, to_hit + 20);
  if (roll == n - 1) return true;
  if (chance_roll == 0) return true;
  return roll >= dv;
}

int GetPCMeleeToHit() {
  const int hand = CurrentAttackHand;
  const int level = PCLevel();
  const int st = St();
  const int burden = GetPCBurdenLevel();
  // Multiplying before dividing keeps the fraction: level 7 gives 28 / 5 = 5.
  int t = 4 * level / 5 + TwoWeaponToHitModifier + AttributePart(st);
  // Only the attacking hand's item counts here; the other hand adds its modifier further down, and
  // only if it holds a shield.
  for (int part : {kBodyArmorPart, hand, kGauntletsPart, kCloakPart, kGirdlePart, kHeadPart,
                   kBootsPart}) {
    t += MeleeToHitModAtBodyPart(part);
  }
  t -= burden;
  if (IsPCBerserking()) t += 6;
  if (HasCorruption(kOneEyeCorruption)) t -= 2;
  if (HasCombatBonusFate()) t += 1;
  t += HeavyWeaponBonus(hand);
  const bool empty_hands = HandsAreEmpty();
  if (empty_hands && PCHasTalent(kBrawler)) t += 2;
  t += BoxingBracersBonus();
  if (PCHasTalent(kMeleeWeaponMaster)) t += 6;
  if (HoldsShield(OtherHand(hand))) t += MeleeToHitModAtBodyPart(OtherHand(hand));
  if (IsPCBlessed()) t += level / 10 + 2;
  if (IsPCInvisible()) t += 4;
  if (IsPCDrunk()) t -= 1;
  // These three exclude one another. A monk needs to be unburdened as well as empty-handed, a
  // beastfighter only empty-handed.
  if (Profession() == kMonk && empty_hands && burden == 0) {
    t += level;
  } else if (Profession() == kBeastfighter && empty_hands) {
    t += level;
  } else if (FightsInDuelistStyle()) {
    t += GetWieldedWeaponSkillLevel();
  }
  if (IsPCStunned()) t -= 4;
  if (IsPCBlind()) t -= 4;
  if (IsSpearAlone()) t += 2;
  const int skill = WeaponSkillAtBodyPart(hand);
  t += level / ClassLevelDivisor();
  t += WeaponSkillToHitBonus(skill);
  const int hunger = GetPCHungerState();
  if (hunger == kSatiatedState) t -= 1;
  if (hunger == kBloatedState) t -= 2;
  if (BackstabFlag != 0) {
    t += 4;
    if (Profession() == kAssassin && level > 11) t += level;
  }
  // A beastfighter with something in hand keeps a quarter of what has been gathered so far: 22
  // becomes 5. A negative sum is left alone, since shrinking it would help him.
  if (Profession() == kBeastfighter && !empty_hands && t > 0) t >>= 2;
  if (HasRuneDaggerPair()) {
    t += 50;
  } else if (HasRuneAxePair()) {
    t += 10;
  }
  // The rune bonuses above are cut with the rest, while the talents, affinity and daylight below
  // are added in full.
  t = BurdenCap(t, burden);
  if (PCHasTalent(kAggressive)) t += 1;
  t += AffinityBonus(skill, 3, 4);
  t += RacialDaylightPenalty(1);
  // A web leaves three quarters, rounded down: 10 becomes 30 >> 2 = 7.
  if (Game.StatusFlags.PCInWeb != 0) t = (3 * t) >> 2;
  return FrightCap(t);
}

int GetPCMeleeToHitWithTactic() {
  const int t = GetPCMeleeToHit();
  // The tactic's share depends on the finished to-hit, so that must be worked out first.
  return t + TacticToHitModifier(t);
}

bool PCHitsMonster(Monster* monster) {
  const int to_hit =
      GetPCMeleeToHitWithTactic() + RollLuck() - RollBadLuck() + TrollSizeModifier(monster);
  const int n = std::max(10, to_hit + 20);
  const int roll = 1 + Random(n);
  // The two lucky hits are tested here, ahead of MeleeRollHits, so that they return before the DV
  // is recorded: the PC learns a monster's DV only from a blow that the DV decides.
  if (roll == n - 1) return true;
  const int chance = Random(20);
  if (chance == 0) return true;
  RecordMonsterDV(monster, GetMonsterDV(monster));
  return MeleeRollHits(to_hit, roll, chance, GetMonsterDV(monster));
}

int GetPCMeleeDamageBonus() {
  const int hand = CurrentAttackHand;
  const Item* weapon = GetItemAtBodyPart(hand);
  const int skill = WeaponSkillAtBodyPart(hand);
  const int level = PCLevel();
  const int st = St();
  // Whips strike with dexterity; the extra for two-handed weapons below still uses strength.
  const int a = skill == kWhipsSkill ? GetPCAttribute(kDexterity) : st;
  int b = AttributePart(a);
  if (weapon != nullptr && CategoryOfType(weapon->id) == kCategoryTwoHandedWeapons) {
    b += Game.Bonuses.damageBonus;
    const int s = std::max(0, (st - 12) >> 1);
    if (skill == kTwohandedWeaponsSkill && s > 0) {
      // Strength adds half of its part again, limited by skill. Strength 40 gives s = 14 and so at
      // most 7: skill level 2 allows max(4, 4) = 4, skill level 5 allows the full 7.
      b += std::max(1, std::min(std::max(4, 2 * GetWeaponSkillLevel(kTwohandedWeaponsSkill)), s >> 1));
    }
  }
  b += HeavyWeaponBonus(hand);
  b += AffinityBonus(skill, 3, 2);
  if (PCHasTalent(kMeleeWeaponMaster)) b += 6;
  if (IsPCBlessed()) b += level / 20 + 2;
  if (HasCorruption(kHornsCorruption)) b += 3;
  const bool empty_hands = HandsAreEmpty();
  if (weapon != nullptr) {
    // Brass knuckles count only when the attacking hand holds nothing.
    b += MeleeDamageMod(weapon);
  } else if (TypeAt(kGauntletsPart) == kBrassKnuckles) {
    b += 3;
  }
  if (Profession() == kBeastfighter && empty_hands) {
    b += level >> 2;
  } else if (FightsInDuelistStyle()) {
    b += GetWieldedWeaponSkillLevel() / 2;
  }
  b += BoxingBracersBonus();
  if (IsSpearAlone()) b += 2;
  b += GetRingDamageBonus();
  if (TypeAt(kGauntletsPart) == kGlovesOfSmiting) b += GetItemAtBodyPart(kGauntletsPart)->special;
  const bool berserking = IsPCBerserking();
  if (berserking) b += 6;
  if (HasCorruption(kRageCorruption)) b += 6;
  if (IsPCDrunk()) b += 2;
  if (Profession() == kBeastfighter && !empty_hands) {
    // Quarters only a positive bonus, and before the weapon skill's share is added, which
    // therefore counts in full.
    if (b > 0) b >>= 2;
  } else if (Profession() == kBarbarian && level > 39 && berserking) {
    b += 10;
  }
  b += WeaponSkillDamageBonus(skill);
  b = BurdenCap(b, GetPCBurdenLevel());
  // The rune bonuses come after the burden cut and so escape it, unlike in GetPCMeleeToHit.
  if (HasRuneDaggerPair()) {
    b += 40;
  } else if (HasRuneAxePair()) {
    b += 10;
  }
  return b;
}

int GetPCMeleeDamageBonusWithTactic() {
  const int d = GetPCMeleeDamageBonus();
  return d + TacticDamageModifier(d);
}

int RollPCMeleeDamage() {
  const int bonus = GetPCMeleeDamageBonusWithTactic();
  const int level = PCLevel();
  const int hand = CurrentAttackHand;
  Item* weapon = GetItemAtBodyPart(hand);
  const bool empty_hands = HandsAreEmpty();
  int d = 0;
  if (Profession() == kMonk && empty_hands && GetPCBurdenLevel() == 0) {
    // At level 10 this is 1 to 18, plus 2, plus the bonus.
    d = 1 + Random(level + 8) + (level >> 2) + bonus;
  } else if (Profession() == kBeastfighter && empty_hands) {
    // At level 10 this is 1 to 2 * (3 + 2) = 10, plus 5, plus the bonus.
    d = 1 + Random(2 * (level / 3 + 2)) + (level >> 1) + bonus;
  } else if (weapon == nullptr) {
    d = (HasCorruption(kThornsCorruption) ? RollDice("3d3") : 1 + Random(3)) + bonus;
  } else {
    d = RollMeleeDamageDice(weapon);
    if (Game.Identity.race == kDwarf && weapon->id == kDwarvenRuneAxe) {
      // A dwarf rolls the rune axe twice and keeps the better result.
      d = std::max(d, RollMeleeDamageDice(weapon));
    }
    if (weapon->id == kTorch && weapon->lit != 0 && weapon->charges > 0) d += RollDice("1d4");
    d += bonus;
    // Both halvings take in the bonus and can follow each other: 20 becomes 10 when broken and 5
    // when rusty too.
    if (weapon->broken != 0) d /= 2;
    if (weapon->rusty != 0) d /= 2;
  }
  if (BackstabFlag != 0) {
    int multiplier = 2;
    if (Profession() == kThief || Profession() == kAssassin) {
      // A thief or assassin multiplies by 5 with a dagger and by 2 otherwise, and from level 12 on
      // by 7 or 4. Other classes stay at 2.
      multiplier = WeaponSkillAtBodyPart(hand) == kDaggersAndKnivesSkill && weapon != nullptr ? 5 : 2;
      if (level > 11) multiplier += 2;
    }
    d *= multiplier;
  }
  // A blow that lands does at least 1 point, however low the bonus.
  return std::max(1, d);
}

int GetRingDamageBonus() {
  int bonus = 0;
  if (TypeAt(kLeftRingPart) == kRingOfDamage) {
    // On the left hand the ring is weaker, unless the PC is ambidextrous; a cursed one lowers the
    // damage on either hand.
    bonus += PCHasTalent(kAmbidextrous) ? StatusValue(kLeftRingPart, 6, 3, -2)
                                        : StatusValue(kLeftRingPart, 3, 1, -1);
  }
  if (TypeAt(kRightRingPart) == kRingOfDamage) bonus += StatusValue(kRightRingPart, 6, 3, -2);
  return bonus + SlayingRingBonus();
}

int GetPCCriticalBonus() {
  int bonus = 0;
  if (Profession() == kMonk && GetPCBurdenLevel() == 0) {
    bonus = PCLevel() / 3;
  } else if (Profession() == kAssassin) {
    bonus = PCLevel() >> 1;
  }
  // Strength counts from 17 on: 16 gives 3 >> 2 = 0, 21 gives 8 >> 2 = 2.
  return bonus + std::max(0, (St() - 13) >> 2);
}

bool WeaponSlaysMonster(const Item* item, const Monster* monster) {
  // Without an item nothing is slain, so even the intrinsic enmity to undead below does not help
  // bare hands.
  if (item == nullptr) return false;
  // The full mask fetches all bits at once, and the tests below pick out single ones.
  const uint32_t properties = ItemHasProperty(item, 0xffffffffu);
  const uint32_t flags = ItemHasKindFlag(item, 0xffffffffu);
  auto is = [monster](uint32_t mask) { return MonsterHasFlag(monster, mask) != 0; };
  // The PC's own intrinsic makes any item slay undead; the staff does so only when its status is
  // above 0, thus not cursed.
  const bool slays_undead = (properties & kPropertySlaysUndead) != 0 ||
                            PCHasIntrinsic(kUndeadEnemy) ||
                            (item->id == kStaffOfUndeadSlaying && item->status > 0);
  if (((properties & kPropertySlaysHumanoids) != 0 && is(kMonsterFlagHumanoid)) ||
      ((properties & kPropertySlaysGiants) != 0 && is(kMonsterFlagGiant)) ||
      ((flags & kKindFlagSlaysAnimals) != 0 && is(kMonsterFlagAnimal)) ||
      ((properties & kPropertySlaysUnlife) != 0 && is(kMonsterFlagConstruct)) ||
      (slays_undead && is(kMonsterFlagUndead)) ||
      ((properties & kPropertySlaysDragons) != 0 && is(kMonsterFlagDragon)) ||
      ((properties & kPropertySlaysDemons) != 0 && is(kMonsterFlagDemon)) ||
      ((properties & kPropertySlaysInsects) != 0 && is(kMonsterFlagInsect)) ||
      ((properties & kPropertySlaysPlants) != 0 && is(kMonsterFlagPlant)) ||
      ((flags & kKindFlagSlaysJellies) != 0 && is(kMonsterFlagAmorphous))) {
    return true;
  }
  const int type = monster->type;
  if (item->id == kRabbitKnife && (type == kBattleBunny || type == kMutatedBattleBunny)) return true;
  if (item->id == kThinDagger && (type == kGiantRat || type == kRat || type == kWererat)) return true;
  if ((flags & kKindFlagPickAxe) != 0) {
    // Monster types by number, so this list has to stay in step with the table of monster kinds.
    static constexpr int kStoneKinds[] = {55, 171, 172, 281, 266, 174, 403, 414};
    if (std::find(std::begin(kStoneKinds), std::end(kStoneKinds), type) != std::end(kStoneKinds)) {
      return true;
    }
  }
  return false;
}

int GetPCKickToHit() {
  const int level = PCLevel();
  const int burden = GetPCBurdenLevel();
  int t = level + (HasCombatBonusFate() ? 1 : 0) + AttributePart(St());
  // Both rings count for a kick, though not for a weapon blow, and body armor counts twice.
  t += MeleeToHitModAtBodyPart(kRightRingPart) + MeleeToHitModAtBodyPart(kLeftRingPart) +
       2 * MeleeToHitModAtBodyPart(kBodyArmorPart);
  for (int part : {kGauntletsPart, kCloakPart, kGirdlePart, kHeadPart, kBootsPart}) {
    t += MeleeToHitModAtBodyPart(part);
  }
  t -= burden;
  if (IsPCBlessed()) t += level / 10 + 2;
  if (IsPCInvisible()) t += 4;
  if (IsPCDrunk()) t -= 4;
  if (Profession() == kMonk && burden == 0) t += level;
  if (IsPCStunned()) t -= 4;
  if (IsPCBlind()) t -= 4;
  if (TypeAt(kBootsPart) == kIronBoots) t += PVModAtBodyPart(kBootsPart);
  if (PCHasTalent(kStrongLegs)) t += 5;
  // Class levels help a kick half as fast as a blow: at level 24 with divisor 3 they add 24 / 6 =
  // 4 instead of 8.
  t += level / (2 * ClassLevelDivisor());
  t += WeaponSkillToHitBonus(kUnarmedFightingSkill);
  const int hunger = GetPCHungerState();
  if (hunger == kSatiatedState) t -= 2;
  if (hunger == kBloatedState) t -= 4;
  t = BurdenCap(t, burden);
  // The tactic is added before the fright cut and suffers it too; for weapon blows it is added
  // after.
  t += TacticToHitModifier(t);
  return FrightCap(t);
}

bool PCKickHitsMonsterAt(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  // A square without a monster is allowed and simply gets no size modifier.
  const int size = monster != nullptr ? TrollSizeModifier(monster) : 0;
  const int to_hit = GetPCKickToHit() + RollLuck() - RollBadLuck() + size;
  const int n = std::max(10, to_hit + 20);
  const int roll = 1 + Random(n);
  if (roll == n - 1) return true;
  const int chance = Random(20);
  return MeleeRollHits(to_hit, roll, chance, GetMonsterDVAt(x, y));
}

int GetPCKickDamageBonus() {
  const int st = St();
  // The thresholds lie one point higher than in AttributePart: strength 20 gives 7 >> 1 = 3 here,
  // against 4 there.
  int b = std::max(0, (st - 13) >> 1) + std::min(0, (st - 10) >> 1);
  if (IsPCBlessed()) b += PCLevel() / 20 + 2;
  switch (TypeAt(kBootsPart)) {
    case kIronBoots: b += PVModAtBodyPart(kBootsPart) + 1; break;
    case kSpikedBoots: b += PVModAtBodyPart(kBootsPart) + 4; break;
    case kMolochBoots: b += 24; break;
    default: break;
  }
  b += WeaponSkillDamageBonus(kUnarmedFightingSkill) + SlayingRingBonus();
  if (HasCorruption(kHoovesCorruption)) b += 8;
  if (HasCorruption(kStiltsCorruption)) b -= 4;
  if (PCHasTalent(kStrongLegs)) b += 5;
  b = BurdenCap(b, GetPCBurdenLevel());
  // The tactic is worked out from the burdened value and is not itself cut by the burden.
  return b + TacticDamageModifier(b);
}

int RollPCKickDamage() {
  const int level = PCLevel();
  int d = 0;
  // The monk's better kick needs empty hands, which his to-hit bonus for kicks does not ask for.
  // At level 12 it rolls 1 to 18 and adds 3.
  if (Profession() == kMonk && HandsAreEmpty() && GetPCBurdenLevel() == 0) {
    d = 1 + Random(2 * (level / 3 + 5)) + (level >> 2);
  } else {
    d = 1 + Random(4);
  }
  return std::max(1, d + GetPCKickDamageBonus());
}

bool MonsterHitsMonster(int ax, int ay, int tx, int ty) {
  Monster* attacker = GetMonsterAt(ax, ay);
  if (attacker == nullptr) FatalError("A program bug at (%d, %d) is attacking a monster!", ax, ay);
  Monster* target = GetMonsterAt(tx, ty);
  if (target == nullptr) FatalError("A monster is attacked by a program bug at (%d, %d)!", tx, ty);
  const int r = Random(20);
  // A quest target is never hit by another monster. This stands before the test for 19, so that
  // even the best roll misses it.
  if ((target->flags & kMonsterQuestTarget) != 0) return false;
  if (r == 19) return true;
  // r + 1 runs from 1 to 20: with to-hit 5 against DV 18 it takes 13 or more.
  return GetMonsterToHit(attacker) + r + 1 >= GetMonsterDVAt(tx, ty);
}

bool AreMonstersAdjacent(const Monster* a, const Monster* b) {
  if (a == nullptr || b == nullptr) return false;
  // Two records on the same square do not count as neighbours.
  if (a->x == b->x && a->y == b->y) return false;
  return std::abs(a->x - b->x) <= 1 && std::abs(a->y - b->y) <= 1;
}

int GetScreenColumnPercent(int x, int y) {
  // Off the map, or on one a single column wide, the middle is returned; the latter also avoids
  // dividing by zero.
  if (!IsOnMap(x, y) || MapWidth <= 1) return 50;
  // The last column gives exactly 100: on a map 80 wide, x = 79 gives 7900 / 79.
  return 100 * x / (MapWidth - 1);
}

void ShowFloatingTextAtMonster(const Monster*, int, const char*) {}

}  // namespace varn
