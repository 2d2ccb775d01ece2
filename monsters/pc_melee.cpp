/*
 * Resolves the player character's melee attack on the monster at a given square, from the choice
 * of hands to the time the action costs. PCMeleeAttackAt picks the hands and sets
 * CurrentAttackHand, and PCAttacksMonster then carries a Blow through the prompt for peaceful
 * targets, the to-hit roll, the damage and the after-effects. The hands also share BackstabFlag,
 * BashActive, MeleeAttackAborted and TwoWeaponToHitModifier, so these must be set before the blow
 * that reads them. A monster can die, change or vanish at several steps, which is why helpers
 * return false to stop the attack, look the square up again or work from a copy of the monster.
 */
#include "monsters/pc_melee.h"

#include <algorithm>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_ageing.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/weapon_experience.h"
#include "magic/consumables.h"
#include "monsters/action_time.h"
#include "monsters/combat_events.h"
#include "monsters/companions.h"
#include "monsters/melee_values.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "monsters/swap_places.h"
#include "monsters/touch_effects.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/rooms.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

// Set when the prompt for a peaceful target does not lead to an attack. PCMeleeAttackAt clears it
// before the first blow, and afterwards uses it to skip the second hand and the time cost.
int MeleeAttackAborted = 0;
// Holds the bash request for one whole attack, so both hands' blows get the extra damage and the
// chance to stun.
int BashActive = 0;

namespace {

// Talents.
constexpr int kAmbidextrous = 19;
constexpr int kMeleeWeaponMaster = 59;

// Prefixes and suffixes.
constexpr int kPrefixPoisonous = 8;
constexpr int kPrefixChaotic = 14;
constexpr int kPrefixLawful = 15;
constexpr int kPrefixUnbalanced = 16;
constexpr int kPrefixHateful = 17;
constexpr int kPrefixWeeping = 18;
constexpr int kPrefixFrozen = 19;
constexpr int kPrefixFlaming = 20;
constexpr int kPrefixAshen = 22;
constexpr int kPrefixFickle = 23;
constexpr int kPrefixFragile = 25;
constexpr int kPrefixMurderous = 27;
constexpr int kPrefixMild = 30;
constexpr int kSuffixOfCorruption = 1;
constexpr int kWeaponSuffixOfThunder = 3;
constexpr int kSuffixOfLightning = 4;
constexpr int kSuffixOfTheSun = 5;
constexpr int kSuffixOfPenetration = 13;
constexpr int kWeaponSuffixOfHunting = 16;
constexpr int kSuffixOfVampirism = 17;
constexpr int kSuffixOfRage = 33;

constexpr uint32_t kNeverFeedsWeapon = 0x80000d16;
constexpr uint32_t kUndeadOrDemon = 0x102;
constexpr uint32_t kUndeadConstructOrDemon = 0x106;
constexpr uint64_t kFateRaging = 0x40;
constexpr int kWalkInterruptedByAttack = 3;
constexpr int kQuickHintTactics = 36;
constexpr int kRoomFeatureDeadlySilence = 10;
constexpr int kRoomFeatureVibratesWithLife = 11;

// Goes by the item's category, so a missile, potion or shield held in the hand does not count, and
// neither does an empty hand.
bool IsMeleeWeapon(const Item* item) {
  if (item == nullptr) return false;
  const int category = CategoryOfType(item->id);
  return category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons;
}
bool IsShield(const Item* item) {
  return item != nullptr && CategoryOfType(item->id) == kCategoryShields;
}
bool HasPrefix(const Item* item, int prefix) { return item != nullptr && item->prefix == prefix; }
bool HasSuffix(const Item* item, int suffix) { return item != nullptr && item->suffix == suffix; }

// Called once for a hit, again for a critical, again when the PV is passed and again for a kill,
// so a critical that kills advances the weapon four times. A bare hand is skipped.
void AdvanceRecharge(Item* weapon) {
  if (weapon != nullptr) AdvanceItemRecharge(weapon, 1);
}

// What one hand's blow carries from step to step.
struct Blow {
  int x = 0;
  int y = 0;
  Item* weapon = nullptr;
  int skill = 0;
  // Read from the monster at the start of the blow, because the monster may be gone when weapon
  // experience is given at the end.
  bool never_feeds = false;
  // Rolled before the to-hit roll but applied only after a hit that gets past the PV; 0 means no
  // acid effect.
  int acid = 0;
  bool critical = false;
  // Set only by the Monk's killing critical, to add the line about the ruptured organ.
  bool vital = false;
  // Damage past the PV, even where it exceeds the monster's remaining hit points. It stays 0 on a
  // miss or a harmless hit.
  int dealt = 0;
  // Widens the range of rolls that break the weapon: 10 after a hit that did no harm, and 20 more
  // for a missile used in the hand.
  int break_modifier = 0;
};

// The base roll is 1 to power, reading Random(n) as 0 to n - 1. Bare hands divide it by the PC's
// resistance level plus one, so a roll of 9 at level 2 gives 3. A weapon divides it by 1000 or 10
// if it grants immunity or resistance, and whole-number division turns small rolls into 0, which
// means no corrosion at all.
int RollAcid(const Monster* monster, const Item* weapon) {
  if (MonsterSpecialDefense(monster, kMonsterDefenseAcidSkin) == 0) return 0;
  const int power = GetMonsterDefensePower(monster, kMonsterDefenseAcidSkin);
  const int a = 1 + (power > 0 ? Random(power) : 0);
  if (weapon == nullptr) return a / (PCAcidResistanceLevel() + 1);
  if (ItemGrantsIntrinsic(weapon, kAcidImmunity)) return a / 1000;
  if (ItemGrantsIntrinsic(weapon, kAcidResistance)) return a / 10;
  return a;
}

// Must run before the monster can turn hostile, since it judges the attitude as it was before the
// blow. The flag is reset first so that an earlier blow's backstab does not carry over. Undead and
// other non-living targets cannot be backstabbed. A monster not in an unsuspecting mood can still
// be caught one time in three if it does not see the PC.
void DecideBackstab(const Monster* monster) {
  BackstabFlag = 0;
  if (PCSkillCheck(kSkillBackstabbing, 3 * monster->level + 120) == 0) return;
  if (!IsLiving(monster)) return;
  const int attitude = monster->attitude;
  const bool unsuspecting = attitude == kAttitudeStandard || attitude == kAttitudeFriendly ||
                            attitude == kAttitudeAmbushing || attitude == kAttitudePeaceful ||
                            attitude == kAttitudeCompanion;
  if (unsuspecting && !IsSetAgainstPC(monster)) {
    BackstabFlag = 1;
  } else if (!MonsterCanSeePC(monster) && Random(3) == 0) {
    BackstabFlag = 1;
  }
}

// The first price of attacking a monster that was not hostile: one that had
// surrendered is marked, and a companion cries out in anger and, if living,
// costs 600 and counts as betrayed. The penalty so far.
int64_t ChargeBetrayal(Monster* monster) {
  // Reads the attitude, so it has to come before ChargeAttackOnPeaceful, which turns the monster
  // hostile. A deaf PC misses the cry, but the penalty is the same.
  if ((monster->extra_flags & kMonsterSurrendered) != 0) {
    monster->extra_flags |= kMonsterAttackedAfterSurrender;
  }
  const bool companion = monster->attitude == kAttitudeCompanion;
  if (companion && !IsPCDeaf()) {
    PrintMessage("%s %s in anger!", C(GetMonsterSubjectName(monster)),
                 C(GetMonsterSoundVerb(monster)));
  }
  int64_t penalty = 0;
  if (companion && IsLiving(monster)) {
    penalty = -600;
    ++Game.CompanionBetrayalCount;
  }
  return penalty;
}

// False when the attack ends here.
bool AttackPeacefulMonster(Monster* monster) {
  // The question is put only when the PC sees the monster, or is a Bard, or is a Farmer facing an
  // animal. Otherwise the blow goes ahead unasked and still costs alignment.
  const bool sees = CanPCSeeMonster(monster);
  const bool asks = sees || Profession() == kBard ||
                    (Profession() == kFarmer && MonsterHasFlag(monster, kMonsterFlagAnimal) != 0);
  if (asks) {
    // Starts at 1 because ConfirmAttackOnPeaceful changes it only when the player says no. A
    // position swap or a refusal during a walk also ends the attack, but leaves PCActionTookTime
    // alone.
    int answer = 1;
    if (ConfirmAttackOnPeaceful(monster, &answer) == 0) {
      MeleeAttackAborted = 1;
      if (answer == 0) Game.PCActionTookTime = 0;
      return false;
    }
  }
  // The parts add up: striking a living companion that is chaotic and not innocent costs 600 + 250
  // = 850, while a neutral one that is neither from a pit nor a ghost costs 600 + 400 = 1000.
  int64_t penalty = ChargeBetrayal(monster);
  if (GetMonsterAlignment(monster) == kMonsterChaotic &&
      MonsterSpecialDefense(monster, kMonsterDefenseInnocent) == 0) {
    penalty -= 250;
  } else if ((monster->flags & kMonsterFromPit) != 0 || IsGhostMonster(monster)) {
    penalty -= 600;
  } else {
    penalty -= 400;
  }
  return ChargeAttackOnPeaceful(monster, penalty);
}

// False when the attack ends at once (the PC is paralyzed by the stare).
bool MeetsSpecialKinds(Monster* monster) {
  // Each worn item granting confusion resistance widens the bonus roll by 6, so two items add 0 to
  // 11 to Willpower. The max keeps the argument of Random at 1 or more when nothing is worn.
  // Confusion does not stop the blow; only the paralysis below does.
  if (monster->type == kGibberingMouther && !IsPCDeaf()) {
    const int resistance = 6 * CountWornItemsGrantingIntrinsic(kConfusionResistance);
    if (RollOpenEnded(20, 120) >=
        GetPCAttribute(kWillpower) + Random(std::max(1, resistance))) {
      PrintMessage("%s %s you to confusion.", C(GetMonsterSubjectName(monster)),
                   C(GetMonsterSoundVerb(monster)));
      AddPCConfusion(RollDice("1d4"));
    }
  }
  // Mana is compared with a roll of 0 to 49, so a PC with 49 or more is never caught. Once caught,
  // the beast turns hostile even if the PC resists. Only a PC who sees the beast can meet its
  // stare.
  if (monster->type == kDornBeast && CanPCSeeMonster(monster) &&
      GetPCAttribute(kMana) < Random(50)) {
    PrintYouMessage("stare into one of the Dorn Beast's 69 eyes and");
    TurnHostile(monster);
    if (ItemTypeAtBodyPart(kNeckPart) == kAmuletOfFreeAction || PCHasIntrinsic(kParalysisResistance)) {
      PrintMessage("resist.");
    } else {
      PrintMessage("are immediately paralyzed!");
      AddPCParalysis(RollDice("4d4"));
      return false;
    }
  }
  return true;
}

// A slaying weapon settles it at once, skipping the other rolls and the Woodcraft marks. Otherwise
// the base chance is 1 in n: a critical bonus of 3 with both luck rolls at 0 gives n = 17, and a
// murderous weapon halves that to 8. The later checks are rolled independently and can only turn a
// failure into a critical, never the reverse.
bool RollCritical(const Monster* monster, const Item* weapon) {
  if (WeaponSlaysMonster(weapon, monster)) return true;
  int n = std::max(5, 20 - GetPCCriticalBonus() - RollLuck() + RollBadLuck());
  if (HasPrefix(weapon, kPrefixMurderous)) n = std::max(2, n / 2);
  n = std::max(2, n - WieldedActiveItemStatusValue(kStaffOfPain, 8, 4, 1, 0));
  bool critical = Random(n) == 0;
  if (PCSkillCheck(kSkillFindWeakness, 500) != 0) critical = true;
  if (MonsterHasFlag(monster, kMonsterFlagPlant) != 0 && PCSkillCheck(kSkillWoodcraft, 1500) != 0) {
    AddPCSkillMarks(kSkillWoodcraft, 1);
    critical = true;
  }
  if (BackstabFlag != 0 && Random(4) == 0) critical = true;
  // Each item counts only in a body part it fits, so something merely held elsewhere gives
  // nothing. A special value of 10 gives a 9 in 100 chance, because the roll of 1 to 100 must be
  // strictly below it.
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    if (item == nullptr || !ItemFitsBodyPart(item, part) ||
        ItemHasKindFlag(item, kKindFlagCritical) == 0)
      continue;
    if (1 + Random(100) < item->special) critical = true;
  }
  if (Profession() == kFighter && PCLevel() > 24 && Random(100) < 10) critical = true;
  if (Profession() == kAssassin && PCLevel() > 24 && Random(100) < 20) critical = true;
  // Against animals the chance grows with level: 11 in 120 at level 1, and 60 in 120 at level 50.
  if (Profession() == kBeastfighter && MonsterHasFlag(monster, kMonsterFlagAnimal) != 0 &&
      Random(120) <= PCLevel() + 9) {
    critical = true;
  }
  return critical;
}

// Trains only at tactics 0 to 4. A critical counts twice, and a stronger monster adds marks: power
// 20 against PC level 10 gives 10 / 5 + 1 = 3. It runs before the blow's text is printed, so its
// messages are deferred until PCAttacksMonster shows them at the end.
void TrainWeaponSkill(Monster* monster, const Blow& blow) {
  const int tactic = GetPCTactic();
  if (tactic < 0 || tactic > 4) return;
  BeginMessageDeferral();
  ExerciseMeleeWeaponSkill(monster, blow.skill);
  if (blow.critical) ExerciseMeleeWeaponSkill(monster, blow.skill);
  const int power = GetMonsterPowerLevel(monster);
  if (power > PCLevel()) AddMeleeWeaponSkillMarks(monster, blow.skill, (power - PCLevel()) / 5 + 1);
  EndMessageDeferral();
}

std::string HitVerb(const Blow& blow) {
  if (BackstabFlag != 0) {
    return blow.skill == kDaggersAndKnivesSkill || blow.skill == kSwordsSkill ||
                   blow.skill == kPoleArmsSkill
               ? "stab"
               : "splatter";
  }
  // A bare-handed Monk "hits" as if armed; anyone else without a weapon "punches".
  return Profession() == kMonk || blow.weapon != nullptr ? "hit" : "punch";
}

// Steps 24 to 34: the damage before the PV.
int RollDamage(Monster* monster, Blow& blow, int pv) {
  // The order of steps matters. Multipliers come first, then a floor of 1, then flat bonuses,
  // which a critical therefore doubles too. Whatever has to offset the PV comes last, so that
  // nothing scales it. The result still includes the PV, and WoundingHit subtracts it.
  Item* weapon = blow.weapon;
  const bool undead = IsUndead(monster);
  int d = RollPCMeleeDamage();
  if (undead) {
    if (HasSuffix(weapon, kSuffixOfTheSun)) {
      d *= 2;
    } else if (HasPrefix(weapon, kPrefixAshen)) {
      d = 0;
    }
    if (Game.Identity.race == kMistElf && GetPCAlignmentGroup() != 0) {
      d += std::max(4, PCLevel() / 4);
    }
  }
  // The request is cleared as it is used, so with two weapons only the first blow that lands is
  // multiplied. If both requests are set, the mighty blow is spent and the tremendous one stays
  // pending.
  if (Game.PCMightyBlowRequested != 0) {
    d *= 2;
    Game.PCMightyBlowRequested = 0;
  } else if (Game.PCTremendousBlowRequested != 0) {
    d *= 3;
    Game.PCTremendousBlowRequested = 0;
  }
  const int feature = GetPCRoomFeature();
  if (feature == kRoomFeatureDeadlySilence) d *= 10;
  if (feature == kRoomFeatureVibratesWithLife) d /= 10;
  if (weapon != nullptr && MonsterHasFlag(monster, kUndeadOrDemon) != 0) {
    if (weapon->status == 2) d = d * 3 / 2;
    if (weapon->status == 0) d /= 2;
  }
  if (weapon != nullptr && CategoryOfType(weapon->id) == kCategoryMissiles) d /= 2;
  if (weapon != nullptr && weapon->id == kHolyAvenger) {
    d = Profession() == kPaladin ? d * 2 : d / 2;
  }
  if (weapon != nullptr && (weapon->id == kTorch || weapon->id == kEverburningTorch) &&
      MonsterSpecialDefense(monster, kMonsterDefenseFireVulnerable) != 0) {
    d += RollDice("2d4");
    if (CanPCSeeMonster(monster)) RecordMonsterDefense(monster, kMonsterDefenseFireVulnerable);
  }
  // Lifts a result of 0, such as an ashen weapon against undead or 1 halved, back to 1 before the
  // bonuses and the critical are applied.
  d = std::max(d, 1);
  const int alignment = GetMonsterAlignment(monster);
  if ((HasPrefix(weapon, kPrefixLawful) && alignment == kMonsterChaotic) ||
      (HasPrefix(weapon, kPrefixChaotic) && alignment == kMonsterLawful) ||
      (HasPrefix(weapon, kPrefixUnbalanced) && alignment == kMonsterNeutral)) {
    d += 1 + Random(8);
  }
  if (HasPrefix(weapon, kPrefixHateful) && GetPCTactic() == 0) d += RollDice("2d6");
  if (blow.critical) {
    // Doubles the damage. Against undead a wielded Staff of Undead Slaying can raise the factor
    // above 2.
    d *= undead ? 2 + WieldedActiveItemStatusValue(kStaffOfUndeadSlaying, 3, 2, 1, 0) : 2;
    blow.vital = false;
    const int total_level = GetMonsterTotalLevel(monster);
    const bool unique = MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
    // An instant kill is made by raising d to the monster's hit points plus PV, so that
    // subtracting the PV still leaves enough to kill. The chance falls with the monster's level:
    // level 10 gives (50 - 10) * 2 = 80 in 1000. Unique monsters are exempt. The Monk also needs a
    // living humanoid, of size 2 or less until level 40.
    if (Profession() == kAssassin && PCLevel() == 50 && total_level <= 49 && !unique &&
        Random(1000) < (50 - total_level) * 2) {
      d = std::max(d, monster->hit_points + GetMonsterPV(monster));
    } else if (Profession() == kMonk && PCLevel() > 31 && IsLiving(monster) &&
               MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0 &&
               (GetMonsterSize(monster) <= 2 || PCLevel() >= 40) && !unique &&
               Random(1000) < (50 - total_level) * 2) {
      d = std::max(d, monster->hit_points + GetMonsterPV(monster));
      blow.vital = true;
    }
  }
  if (BashActive != 0) d += d / 5;
  // Guarantees at least 1 point past the PV: with PV 12, d becomes at least 13. The mild prefix is
  // applied afterwards and can still bring it back under.
  if (weapon != nullptr && weapon->id == kEverburningTorch) d = std::max(d, pv + 1);
  if (HasPrefix(weapon, kPrefixMild)) d = std::max(1, d / 5);
  // Adding pv here cancels the subtraction in WoundingHit: d 7 against PV 9 becomes 16, and 7 is
  // dealt. The branches exclude one another, so the PV is added once at most.
  if (HasSuffix(weapon, kSuffixOfPenetration)) {
    d += pv;
  } else if (weapon != nullptr && weapon->id == kPhaseDagger && pv > 0) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("(easily cutting through %s armor with the %s)", C(GetMonsterPossessive(monster)),
                   C(ItemName(weapon)));
      weapon->known = 1;
    }
    d += pv;
  } else if (Profession() == kDuelist && IsLiving(monster) &&
             MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0 && Random(100) < 20 &&
             FightsInDuelistStyle()) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("locating a weak spot in %s armor", C(GetMonsterPossessive(monster)));
    }
    d += pv;
  }
  return d;
}

// A brand that kills the monster; true when the attack ends.
bool BrandKills(const Monster& copy, int x, int y, int element, int amount, const char* seen_text,
                bool undead_words) {
  // A non-zero result means the monster died and may no longer be on its square, so the kill is
  // credited and described from the copy. With undead_words the text needs two %s, the second
  // filled by " to death" or nothing; without it, only one.
  if (ElementalDamageMonsterAt(x, y, element, amount) == 0) return false;
  Monster dead = copy;
  PCKilledMonster(&dead);
  WakeAmbushersAround(x, y);
  if (CanPCSeeMonster(&dead)) {
    if (undead_words) {
      PrintMessage(seen_text, C(GetMonsterSubjectName(&dead)), IsUndead(&dead) ? "" : " to death");
    } else {
      PrintMessage(seen_text, C(GetMonsterSubjectName(&dead)));
    }
  }
  return true;
}

}  // namespace

// The last step of every such charge. It takes the penalty so far, adds 500 for a shopkeeper, and
// applies the sum as one alignment change. The shop alarm stays silent only for an invisible PC at
// dungeon level 5 or above ground from there. Returns false if the PC does not survive the
// consequences, and the caller must then stop.
bool ChargeAttackOnPeaceful(Monster* monster, int64_t penalty) {
  if (monster->type == kShopkeeper) {
    penalty -= 500;
    if (!(IsPCInvisible() && GetDungeonLevel() <= 5)) RaiseShopAlarm();
  }
  // Has to come before TurnHostile, while the peaceful attitude can still be read.
  if (monster->attitude == kAttitudePeaceful) monster->flags |= kMonsterAwake;
  TurnHostile(monster);
  RaiseAlarm(monster);
  ChangePCAlignment(penalty);
  return IsPCAlive();
}

// The counterpart of AttackPeacefulMonster for attacks made elsewhere. It asks nothing, so any
// confirmation is up to the caller, and here a monster with its own name costs 600 where others
// cost 400.
bool ChargeKickOrShotAtPeaceful(Monster* monster) {
  int64_t penalty = ChargeBetrayal(monster);
  if (GetMonsterAlignment(monster) != kMonsterChaotic ||
      MonsterSpecialDefense(monster, kMonsterDefenseInnocent) != 0) {
    penalty -= (monster->flags & kMonsterOwnName) != 0 ? 600 : 400;
  } else {
    penalty -= 250;
  }
  return ChargeAttackOnPeaceful(monster, penalty);
}

// A per cent chance that TryStun compares with a roll of 0 to 99. A level 30 Thief with Perception
// 15 and Dexterity 20 against power 25 gets 60 + 15 + 10 - 25 = 60. The result can be negative,
// which never stuns, or 100 and above, which always does.
int GetThiefStunValue(const Monster* monster) {
  if (Profession() != kThief || PCLevel() < 25 || !IsLiving(monster) ||
      MonsterHasFlag(monster, kMonsterFlagHumanoid) == 0 || GetMonsterSize(monster) >= 5) {
    return 0;
  }
  return 2 * PCLevel() + GetPCAttribute(kPerception) + GetPCAttribute(kDexterity) / 2 -
         GetMonsterPowerLevel(monster);
}

namespace {

// There are two routes. A bash, with the PC's level as its per cent chance, or a weapon of
// thunder, one time in four, must still beat the monster's saving throw. A critical by a Thief, or
// by a Beastfighter of level 40 and up, skips that throw. The flag test with 7 blocks every route
// except the Thief's.
void TryStun(const Monster& copy, const Blow& blow) {
  Monster* monster = GetMonsterAt(blow.x, blow.y);
  if (monster == nullptr || MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) != 0) return;
  bool stunned = false;
  const bool bash_roll = BashActive != 0 && Random(100) < PCLevel();
  if (bash_roll || (HasSuffix(blow.weapon, kWeaponSuffixOfThunder) && Random(4) == 0)) {
    stunned = MonsterSavingThrow(monster) < PCLevel() && MonsterHasFlag(monster, 7) == 0;
  }
  if (!stunned && blow.critical) {
    stunned = Random(100) < GetThiefStunValue(monster);
    if (!stunned && Profession() == kBeastfighter && PCLevel() > 39 &&
        MonsterHasFlag(monster, 7) == 0) {
      stunned = Random(6) == 0;
    }
  }
  if (!stunned) return;
  if (CanPCSeeMonster(&copy)) PrintMessage("%s is stunned!", C(GetMonsterSubjectName(&copy)));
  StunMonster(monster, RollDice("1d3"));
}

// A weeping weapon always cuts; otherwise it is 1 chance in 20, and bare hands need the thorns
// corruption. The bleeding is applied whether or not the PC sees it; an unseen monster on a
// visible square only leaves blood drops.
void TryBleeding(const Blow& blow) {
  Monster* monster = GetMonsterAt(blow.x, blow.y);
  if (monster == nullptr || !CanMonsterBleed(monster)) return;
  const bool cuts = (Random(20) == 0 && (blow.weapon != nullptr || HasCorruption(kThornsCorruption))) ||
                    HasPrefix(blow.weapon, kPrefixWeeping);
  if (!cuts) return;
  monster->flags |= kMonsterWoundedByPC;
  AddMonsterBleeding(monster, 1);
  if (!PCCanSeeSquare(blow.x, blow.y)) return;
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s bleeds from %s wounds.", C(GetMonsterSubjectName(monster)),
                 C(GetMonsterPossessive(monster)));
  } else {
    PrintMessage("Blood drops appear on the floor.");
  }
}

// The weapon and the PC's own hands are separate sources, so one blow can poison twice. Rust
// poisons one time in 100, without a message and without using a dose.
void TryPoison(const Blow& blow) {
  Monster* monster = GetMonsterAt(blow.x, blow.y);
  if (monster == nullptr) return;
  const bool can_poison = MonsterSpecialDefense(monster, kMonsterDefensePoisonImmune) == 0 &&
                          MonsterHasFlag(monster, kUndeadConstructOrDemon) == 0;
  Item* weapon = blow.weapon;
  if (can_poison && weapon != nullptr) {
    const bool poisoned_weapon = IsMeleeWeapon(weapon) && weapon->is_poisoned > 0;
    const bool source = poisoned_weapon || HasPrefix(weapon, kPrefixPoisonous) ||
                        ItemHasKindFlag(weapon, kKindFlagBleedsPoison) != 0 ||
                        weapon->id == kEmeraldDagger;
    if (source || (weapon->rusty != 0 && Random(100) == 0)) {
      PoisonMonster(monster, RollDice("2d4+2"), RollDice("1d2") + (poisoned_weapon ? 2 : 0));
      if (weapon->id == kEmeraldDagger) PoisonMonster(monster, RollDice("2d4+2"), RollDice("1d6"));
      monster->flags |= kMonsterPoisonedByPC;
      if (source) {
        if (CanPCSeeMonster(monster) && IsMonsterPoisoned(monster)) {
          PrintMessage("%s is poisoned.", C(GetMonsterSubjectName(monster)));
        }
        // Each wounding blow that applies the coating uses one dose, whether or not the poison
        // takes hold.
        if (poisoned_weapon) --weapon->is_poisoned;
      }
    }
  }
  if (PCHasPoisonousHands() && MonsterHasFlag(monster, kUndeadConstructOrDemon) == 0) {
    PoisonMonster(monster, RollDice("2d4"), CorruptionLevel() + 2);
    if (CanPCSeeMonster(monster) && IsMonsterPoisoned(monster)) {
      PrintMessage("%s is poisoned!", C(GetMonsterSubjectName(monster)));
    }
    monster->flags |= kMonsterPoisonedByPC;
  }
}

// Step 35.6 for a monster that survived; false when a brand killed it.
bool WoundSurvivor(Monster* monster, Monster& copy, Blow& blow) {
  const int x = blow.x;
  const int y = blow.y;
  PrintMessage("and %s %s %s.", C(GetMonsterWoundAdverbAt(x, y, 1)),
               IsLiving(monster) ? "wound" : "damage", C(GetMonsterObjectPronoun(monster)));
  Item* weapon = blow.weapon;
  struct Brand {
    bool on;
    const char* verb;
    const char* what;
  };
  const Brand brands[] = {{HasPrefix(weapon, kPrefixFlaming), "scorched", "searing flames"},
                          {HasPrefix(weapon, kPrefixFrozen), "frozen", "icy shards"},
                          {HasSuffix(weapon, kSuffixOfLightning), "shocked", "crackling bolts"}};
  // Announces all the brands before any of them does damage, while the monster pointer is still
  // good.
  for (const Brand& brand : brands) {
    if (brand.on) {
      PrintMessage("%s is %s by %s emerging from your weapon.", C(GetMonsterSubjectName(monster)),
                   brand.verb, brand.what);
    }
  }
  if (HasPrefix(weapon, kPrefixFrozen) &&
      BrandKills(copy, x, y, kElementCold, RollDice("2d6"), "%s is frozen%s!", true)) {
    return false;
  }
  if (HasPrefix(weapon, kPrefixFlaming) && !IsSnowStormLevel() && GetMonsterAt(x, y) != nullptr &&
      BrandKills(copy, x, y, kElementFire, RollDice("2d6"), "%s is burnt%s!", true)) {
    return false;
  }
  // The cold or fire damage may have changed what stands here, so the old pointer is not used
  // again.
  monster = GetMonsterAt(x, y);
  if (monster == nullptr) return false;
  if (HasSuffix(weapon, kSuffixOfCorruption)) {
    // CorruptMonster takes the pointer's address and may leave it null, which ends the attack.
    // Otherwise the copy is refreshed, so that later steps and messages use the monster as it is
    // now.
    CorruptMonster(&monster, RollDice("1d20"));
    if (monster == nullptr) return false;
    copy = *monster;
  }
  if (HasSuffix(weapon, kSuffixOfLightning) &&
      BrandKills(copy, x, y, kElementLightning, RollDice("2d6"), "%s is electrocuted!", false)) {
    return false;
  }
  monster = GetMonsterAt(x, y);
  if (monster == nullptr) return false;
  if (HasCorruption(kChaosAttachmentCorruption)) {
    // The upper limit is at least 10. Corruption level 3 at PC level 16 gives 3 * 20 / 2 = 30, so
    // a roll of 1 to 30.
    CorruptMonster(&monster,
                   1 + Random(std::max(10, CorruptionLevel() * (PCLevel() + 4) / 2)));
    if (monster == nullptr) return false;
    copy = *monster;
  }
  if (weapon != nullptr && weapon->id == kHeavySpikedMace) {
    if (monster->type == kSkeleton) {
      Monster* target = monster;
      PetrifyMonster(&target);
      if (target == nullptr) return false;
      copy = *target;
    } else if (monster->type == kStoneStatue && monster->attitude != kAttitudeCompanion) {
      monster->attitude = kAttitudeCompanion;
      monster->ActionChanged = 1;
      PrintMessage("%s bows before you!", C(GetMonsterSubjectName(monster)));
    }
  }
  TryStun(copy, blow);
  TryBleeding(blow);
  TryPoison(blow);
  return true;
}

// Step 36: the PC's own after-effects of a wounding hit.
void AfterWoundingHit(Monster& copy, Blow& blow) {
  // Everything here uses the copy, because a killing blow has already removed the monster. Its
  // skin still harms the PC or the weapon in that case.
  if (MonsterSpecialDefense(&copy, kMonsterDefenseParalyticSkin) != 0 &&
      ItemTypeAtBodyPart(kNeckPart) != kAmuletOfFreeAction) {
    PCTouchesParalyticMonster(&copy);
  }
  if (blow.acid > 0) {
    Item* weapon = blow.weapon;
    if (weapon == nullptr) {
      Item* gauntlets = GetItemAtBodyPart(kGauntletsPart);
      // The gauntlets' pv_mod soaks up acid first. Acid 5 against pv_mod 3 burns for 2 and
      // destroys the gauntlets; against pv_mod 5 there is no burn and they are left at 0. Artifact
      // gauntlets protect in the same way but take no damage.
      const int burn = std::max(0, blow.acid - (gauntlets != nullptr ? gauntlets->pv_mod : 0));
      if (burn > 0) {
        PrintYouMessage("are burned by the acidic skin of %s.", C(GetMonsterDefiniteName(&copy)));
        SetEndingDescription(
            FormatContinued("was burned by the acidic skin of %s", C(GetMonsterIndefiniteName(&copy))).c_str());
        DamagePC(burn);
        if (CanPCSeeMonster(&copy)) RecordMonsterDefense(&copy, kMonsterDefenseAcidSkin);
      }
      if (gauntlets != nullptr && !IsArtifact(gauntlets)) {
        const std::string name = ItemName(gauntlets);
        if (gauntlets->pv_mod - blow.acid < 0) {
          PrintMessage("Your %s are destroyed.", C(name));
          DeleteItemAtBodyPart(kGauntletsPart);
        } else {
          gauntlets->pv_mod -= blow.acid;
          PrintMessage("Your %s are damaged.", C(name));
        }
        StatusRedrawFlags.all = 1;
      }
    } else if (AcidCorrodesItem(weapon)) {
      // The name is taken before the modifiers change or the item is deleted. The damage modifier
      // loses the full acid value and the attack modifier 0 up to that value; the weapon is lost
      // once either falls below -15.
      const std::string name = ItemName(weapon);
      PrintMessage("Your %s corrodes!", C(name));
      if (CanPCSeeMonster(&copy)) RecordMonsterDefense(&copy, kMonsterDefenseAcidSkin);
      weapon->me_damage_mod -= blow.acid;
      weapon->me_attack_mod -= Random(blow.acid + 1);
      if (weapon->me_damage_mod < -15 || weapon->me_attack_mod < -15) {
        PrintMessage("It is destroyed.");
        ShowFloatingTextAtMonster(&copy, 0xffff, "destroyed!");
        DeleteItemAtBodyPart(CurrentAttackHand);
        // The item no longer exists, so the later steps for vampirism, breaking and experience
        // must not find it.
        blow.weapon = nullptr;
      } else {
        ShowFloatingTextAtMonster(&copy, 0xffff, "corroded!");
      }
    }
  }
  const bool necromancer = Profession() == kNecromancer && PCLevel() > 24 && blow.weapon == nullptr;
  const bool vampiric = HasSuffix(blow.weapon, kSuffixOfVampirism);
  if (IsLiving(&copy) && (necromancer || vampiric) && IsPCAlive()) {
    PrintYouMessage("drain some life force and absorb it!");
    if (vampiric) {
      ChangePCHitPoints(1 + Random(std::max(1, std::min(blow.dealt, 8))), kHitPointsByDamage);
      ChangePCAlignment(-1);
    } else {
      // A Necromancer below full hit points gains a third of the damage dealt, otherwise half of
      // it as power points: 12 dealt gives 4 hit points or 6 power points. A vampiric weapon
      // instead heals 1 to 8 at most, limited by the damage.
      if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) {
        AddPCPowerPoints(blow.dealt / 2);
      } else {
        ChangePCHitPoints(blow.dealt / 3, kHitPointsByDamage);
      }
      if (Random(10000) < blow.dealt && GetPCAttribute(kMana) < 99) {
        PrintMessage("Your might increases!");
        ChangePCAttribute(kMana, 1);
      }
    }
    if (GetMonsterAlignment(&copy) != kMonsterChaotic) ChangePCAlignment(-blow.dealt);
  }
  blow.break_modifier = 0;
}

// Step 35 for a hit past the PV; false when the attack ends.
bool WoundingHit(Monster* monster, Blow& blow, int d, int pv) {
  if (blow.critical) ShowFloatingTextAtMonster(monster, 0xff00, "Critical hit!");
  RecordMonsterPV(monster, pv);
  blow.dealt = d - pv;
  AdvanceRecharge(blow.weapon);
  if (blow.weapon != nullptr && blow.weapon->id == kScytheOfCorruption) {
    BeginMessageDeferral();
    AddCorruptionPoints(RollDice("2d3"));
    EndMessageDeferral();
    // The scythe's own toll on the PC's standing: no feeling of the law
    // for it, so that the next deed's feeling is not used up.
    SetAlignmentMessagesEnabled(0);
    // Limited to the hit points the monster has left, so it must come before they are reduced: 40
    // dealt to a monster with 12 costs 12.
    ChangePCAlignment(-std::min(blow.dealt, monster->hit_points));
    SetAlignmentMessagesEnabled(1);
    if (!IsPCAlive()) return false;
  }
  // Taken before the wound, so that a usable monster remains for messages, kill credit and
  // after-effects once the real one is gone.
  Monster copy = *monster;
  MonsterNotesWound(monster);
  ChangeMonsterHP(monster, -blow.dealt, kMonsterHPDamage);
  if (Random(100) < 75 && !IsSetAgainstPC(monster)) TurnHostile(monster);
  if (monster->hit_points <= 0) {
    AdvanceRecharge(blow.weapon);
    const std::string pronoun = GetMonsterObjectPronoun(monster);
    // Compares the damage before the PV with twice the maximum hit points: against a maximum of
    // 10, a d of 20 or more gives the heap or smoke text.
    if (d < 2 * monster->max_hit_points) {
      const char* verb = !IsLiving(monster)                                            ? "destroy"
                         : blow.weapon != nullptr && blow.weapon->id == kJetBlackBattleAxe ? "execute"
                         : blow.weapon != nullptr && blow.weapon->id == kSilveryTwoHandedSword ? "vanquish"
                                                                                      : "slay";
      PrintMessage("and %s %s.", verb, C(pronoun));
    } else if (MonsterSpecialDefense(monster, kMonsterDefensePassesRock) == 0 &&
               (monster->type < kFirstVortex || monster->type > kLastVortex)) {
      PrintMessage("and transform %s into a %s heap!", C(pronoun),
                   IsLiving(monster) ? "mangled" : "crumpled");
    } else {
      PrintMessage("and transform %s into a wisp of smoke!", C(pronoun));
    }
    if (blow.vital) {
      PrintMessage("%s seems to shake for a moment as a vital organ ruptures, then falls to the "
                   "ground.",
                   C(GetMonsterSubjectName(monster)));
    }
    // The kill is credited while the monster still stands on its square; KillMonsterAt comes
    // after. The corpse flag is set only around that call and cleared at once, so it cannot affect
    // another death.
    PCKilledMonster(monster);
    // A weapon of hunting now and then leaves the prey's corpse.
    if (HasSuffix(blow.weapon, kWeaponSuffixOfHunting) && Random(15) == 0) CorpseMissileFlag = 1;
    KillMonsterAt(blow.x, blow.y);
    CorpseMissileFlag = 0;
    WakeAmbushersAround(blow.x, blow.y);
  } else if (!WoundSurvivor(monster, copy, blow)) {
    return false;
  }
  AfterWoundingHit(copy, blow);
  return IsPCAlive();
}

// For a potion wielded as a weapon. The effect needs both the potion and a monster still on the
// square, so the item is deleted last. An artifact potion stays whole and has no effect.
void ShatterPotion(Item* potion, int x, int y) {
  if (IsArtifact(potion)) {
    PrintMessage("The %s remains intact.", C(ItemName(potion)));
    return;
  }
  Monster* monster = GetMonsterAt(x, y);
  if (monster != nullptr && monster->type == kFool && potion->id == kPotionOfBooze) {
    PrintMessage("%s grabs the %s.", C(GetMonsterSubjectName(monster)), C(ItemName(potion)));
  } else {
    PrintMessage("The %s shatters!", C(ItemName(potion)));
  }
  if (GetMonsterAt(x, y) != nullptr) ThrownPotionEffect(potion, x, y, 0);
  DeleteItemAtBodyPart(CurrentAttackHand);
}

void MaybeBreakWeapon(Blow& blow, int break_denominator) {
  Item* weapon = blow.weapon;
  if (weapon == nullptr) return;
  if (CategoryOfType(weapon->id) == kCategoryMissiles) blow.break_modifier += 20;
  bool breaks = false;
  if (HasPrefix(weapon, kPrefixFragile) && Random(6) == 0 && weapon->broken == 0) {
    breaks = true;
  } else {
    // Only rusty weapons and missiles can break on this roll. With a denominator of 100, a rusty
    // weapon breaks on 0 or 1 after a wounding hit, 2 in 100, and on 0 to 11 after a harmless one,
    // 12 in 100. A missile adds 20 to either. A fragile weapon whose own 1 in 6 roll fails still
    // takes this one.
    const int r = Random(break_denominator);
    breaks = r - blow.break_modifier <= 1 &&
             (weapon->rusty != 0 || CategoryOfType(weapon->id) == kCategoryMissiles) &&
             weapon->broken == 0 && !IsArtifact(weapon) && weapon->id != kRock;
  }
  if (breaks && ItemCanBeBroken(weapon)) {
    PrintMessage("Your weapon breaks!");
    weapon->broken = 1;
  }
}

// A front end shows the blow from the PC's square towards the monster.
void SendPCBlowEvent(const Blow& blow, bool hit) {
  if (blow.weapon != nullptr) {
    SendWeaponAttackEvent(Game.Vitals.x, Game.Vitals.y, blow.x, blow.y,
                          WeaponEventTypeOfType(blow.weapon->id), blow.weapon->id, hit,
                          blow.critical);
  } else {
    SendUnarmedAttackEvent(Game.Vitals.x, Game.Vitals.y, blow.x, blow.y, hit, blow.critical);
  }
}

int HandSpeed(int hand) { return WeaponSkillSpeedValue(ItemTypeAtBodyPart(hand)); }

}  // namespace

// Any two held items that are not shields count, weapons or not.
bool IsPCTwoWeaponFighting() {
  const Item* right = GetItemAtBodyPart(kRightHandPart);
  const Item* left = GetItemAtBodyPart(kLeftHandPart);
  return right != nullptr && left != nullptr && !IsShield(right) && !IsShield(left);
}

// Not a plain query: while the PC is raging, each call outside turn 0 has a 1 in 8 chance of
// ending the rage, though that call still returns true. Without rage it takes a melee weapon in
// either hand, tactic 0, no headgear, girdle, cloak, boots or gauntlets, and no body armour unless
// it is of rage. Monks never qualify this way.
bool IsPCBerserking() {
  if ((Game.PCFateFlags[0] & kFateRaging) != 0) {
    if (Game.Vitals.turnCounter != 0 && Random(8) == 0) Game.PCFateFlags[0] &= ~kFateRaging;
    return true;
  }
  if (!IsMeleeWeapon(GetItemAtBodyPart(kRightHandPart)) &&
      !IsMeleeWeapon(GetItemAtBodyPart(kLeftHandPart))) {
    return false;
  }
  for (int part : {kHeadPart, kGirdlePart, kCloakPart, kBootsPart, kGauntletsPart}) {
    if (GetItemAtBodyPart(part) != nullptr) return false;
  }
  const Item* armor = GetItemAtBodyPart(kBodyArmorPart);
  if (armor != nullptr && armor->suffix != kSuffixOfRage) return false;
  return Profession() != kMonk && GetPCTactic() == 0;
}

// Returns 1 to go ahead. A 0 can mean that the two swapped places, that a walk was under way, or
// that the player refused; only the last clears *answer, so the caller must set it to 1
// beforehand.
int ConfirmAttackOnPeaceful(Monster* monster, int* answer) {
  Monster* target = monster;
  if (ConfigIsTrue("Auto_Swap_Neutral") && CanSwapPositionWith(&target, 1)) {
    SwapPositionCommand(target);
    return 0;
  }
  if (PCWalk().WalkActive != 0) return 0;
  InterruptWalking(kWalkInterruptedByAttack);
  const bool yes = AskReally("%s %s", 0, BackstabFlag != 0 ? "backstab" : "attack",
                             C(GetMonsterDefiniteName(monster)));
  if (!yes) *answer = 0;
  return yes ? 1 : 0;
}

// Looks at the 13 by 13 squares around the target. The chance falls by 3 per step of distance:
// Intelligence 20 at distance 4 gives 20 + 30 - 12 = 38 per cent. Companions already fleeing or
// attacking a target keep their orders, and the target is skipped even if it was a companion
// itself. Orders name the target by serial, not by pointer.
void CompanionsJoinAttack(int x, int y) {
  Monster* target = GetMonsterAt(x, y);
  if (target == nullptr) return;
  for (int dx = -6; dx <= 6; ++dx) {
    for (int dy = -6; dy <= 6; ++dy) {
      Monster* friend_monster = GetMonsterAt(x + dx, y + dy);
      if (friend_monster == nullptr || friend_monster == target ||
          friend_monster->attitude != kAttitudeCompanion) {
        continue;
      }
      if (friend_monster->type == kCuteDog && Random(12) != 0) continue;
      if (Random(100) < MonsterIntelligence(friend_monster) + 30 -
                            3 * Distance(friend_monster->x, friend_monster->y, x, y) &&
          friend_monster->minor_action != kMonsterActionFlee &&
          friend_monster->minor_action != kMonsterActionAttackTarget) {
        SetMajorMonsterAction(friend_monster, kMonsterActionAttack, target->serial, 0);
        SetMinorMonsterAction(friend_monster, kMonsterActionAttackTarget, target->serial, 0);
      }
    }
  }
}

// Carries out one hand's blow. CurrentAttackHand must be set and a monster must stand at (x, y),
// or the game stops with a fatal error. It may delete the wielded item or the monster, so callers
// must fetch both again afterwards.
void PCAttacksMonster(int x, int y) {
  Blow blow;
  blow.x = x;
  blow.y = y;
  blow.weapon = GetItemAtBodyPart(CurrentAttackHand);
  blow.skill = WeaponSkillAtBodyPart(CurrentAttackHand);
  Item* weapon = blow.weapon;
  const int break_denominator =
      weapon != nullptr && (weapon->rusty != 0 || CategoryOfType(weapon->id) == kCategoryMissiles)
          ? 100
          : 1000;
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError("Trying to attack a non-existent monster at (%d, %d)", x, y);
  blow.never_feeds = MonsterHasFlag(monster, kNeverFeedsWeapon) != 0;
  monster->extra_flags |= kMonsterHarmedByPC;
  blow.acid = RollAcid(monster, weapon);
  DecideBackstab(monster);
  if (IsMonsterFriendly(monster) && !AttackPeacefulMonster(monster)) return;
  if (IsMeleeWeapon(weapon)) weapon->known = 1;
  // Hit dice 3 and total level 5 against PC level 10 give (3 + 5 - 10) * 5 + 43 = 33, so the
  // monster turns hostile on rolls 0 to 33, even if the blow then misses.
  const int provocation =
      (GetMonsterDefinition(monster->type).hit_dice + GetMonsterTotalLevel(monster) - PCLevel()) * 5 +
      43;
  if (provocation >= Random(100) && !IsSetAgainstPC(monster)) TurnHostile(monster);
  CompanionsJoinAttack(x, y);
  if (PCWalk().WalkActive != 0 && PCWalk().WalkCommand == kAttackClosestMonsterCommand) {
    InterruptWalking(kWalkInterruptedByAttack);
  }
  monster->flags |= kMonsterNoticedPC;
  if (!MeetsSpecialKinds(monster)) return;

  // A fickle weapon turns half of the hits into misses.
  const bool misses = !PCHitsMonster(monster) || (HasPrefix(weapon, kPrefixFickle) && Random(2) != 0);
  if (misses) {
    // An invisible monster the PC cannot perceive is not named, and no blow event is sent for it.
    const bool unseen_invisible =
        IsMonsterInvisibleToPC(monster) && !PCHasIntrinsic(kSeeInvisible);
    if (!unseen_invisible) {
      SendPCBlowEvent(blow, false);
      if (CanPCSeeMonster(monster)) {
        if (GetPCTactic() == 6 && Random(10) == 0) {
          PrintMessage("Your cowardly attack misses.");
        } else {
          PrintYouMessage("miss %s.", C(GetMonsterDefiniteName(monster)));
        }
        OfferQuickHint(kQuickHintTactics, "change your tactics");
      }
    } else {
      PrintYouMessage("swing at the air!");
    }
  } else {
    if (MonsterSpecialDefense(monster, kMonsterDefenseKarmic) != 0) PCTouchesKarmicMonster(monster);
    if (GetPCTactic() != 3 && Random(500) < GetPCAttribute(kLearning)) {
      AddPCSkillMarks(kSkillTactics, 1);
    }
    AdvanceRecharge(weapon);
    // Decided before training, the event, the text and the damage, since each of them reads
    // blow.critical.
    blow.critical = RollCritical(monster, weapon);
    TrainWeaponSkill(monster, blow);
    SendPCBlowEvent(blow, true);
    std::string text = HitVerb(blow) + " " + GetMonsterDefiniteName(monster);
    if (blow.critical) {
      text += weapon != nullptr && weapon->id == kEverburningTorch &&
                      MonsterSpecialDefense(monster, kMonsterDefenseFireImmune) == 0
                  ? " mutilating " + GetMonsterObjectPronoun(monster) + " horribly"
                  : " with full force";
      AdvanceRecharge(weapon);
    }
    PrintYouMessage("%s", C(text));
    const int pv = GetMonsterPVAt(x, y);
    const int d = RollDamage(monster, blow, pv);
    // Damage equal to the PV does no harm. The monster was touched all the same, so paralytic skin
    // still acts, and the weapon is more likely to break.
    if (d <= pv) {
      PrintMessage("but do not manage to harm %s.", C(GetMonsterObjectPronoun(monster)));
      if (MonsterSpecialDefense(monster, kMonsterDefenseParalyticSkin) != 0) {
        PCTouchesParalyticMonster(monster);
      }
      OfferQuickHint(kQuickHintTactics, "change your tactics");
      blow.break_modifier = 10;
    } else if (!WoundingHit(monster, blow, d, pv)) {
      ShowDeferredMessages();
      return;
    }
    monster = nullptr;  // it may be dead: later steps look at the square again
    weapon = blow.weapon;
    if (weapon != nullptr && CategoryOfType(weapon->id) == kCategoryPotions) {
      ShatterPotion(weapon, x, y);
      blow.weapon = nullptr;
    } else {
      MaybeBreakWeapon(blow, break_denominator);
    }
  }
  // Also reached after a miss, with 0 dealt. A weapon that was destroyed or a potion that was used
  // has already been cleared from the blow.
  if (!blow.never_feeds && blow.weapon != nullptr) {
    GainWeaponExperience(CurrentAttackHand, blow.dealt);
  }
  OfferQuickHint(kQuickHintTactics, "change your tactics");
  ShowDeferredMessages();
}

// Skill helps and the weight of both hands hurts. Skill 60 and weight 100 give 60 / 20 - 6 - (100
// / 10 - 6) = -7, or -5 with the talent. A Ranger has no fixed -6 and from level 32 divides the
// weight by 20, so the same gear gives 3 - 0 = 3.
int GetTwoWeaponToHitModifier() {
  int divisor = 10;
  if (Profession() == kRanger) divisor = PCLevel() == 50 ? 40 : (PCLevel() >= 32 ? 20 : 10);
  const int64_t weight = WeightAtBodyPart(kRightHandPart) + WeightAtBodyPart(kLeftHandPart);
  int modifier = GetPCSkill(kSkillTwoWeaponCombat) / 20 - (Profession() == kRanger ? 0 : 6) -
                 static_cast<int>(std::max<int64_t>(0, weight / divisor - 6));
  if (PCHasTalent(kAmbidextrous)) modifier += 2;
  return modifier;
}

int PCMeleeAttackAt(int x, int y) {
  const Monster* first = GetMonsterAt(x, y);
  if (first == nullptr) FatalError("Trying to attack a non-existent monster at (%d, %d)", x, y);
  // Copied now because the monster may be dead when the noise is reported at the end.
  const int type = first->type;
  const bool two_weapons = IsPCTwoWeaponFighting();
  BashActive = Game.PCBashRequested;
  Game.PCBashRequested = 0;
  MeleeAttackAborted = 0;
  int cost = 0;
  const int two_weapon_skill = GetPCSkill(kSkillTwoWeaponCombat);
  if (two_weapons) {
    TwoWeaponToHitModifier = GetTwoWeaponToHitModifier();
    // Two weapons are charged once, by the slower hand: speeds of 900 and 1000 with skill 50 cost
    // 1000 + 800 - 200 = 1600. With a single weapon, the hand's speed is added when it strikes.
    cost = std::max(HandSpeed(kRightHandPart), HandSpeed(kLeftHandPart)) + 800 - 4 * two_weapon_skill;
    if (PCHasTalent(kAmbidextrous)) cost -= 50;
    if (WeaponSkillAtBodyPart(kRightHandPart) == kWhipsSkill &&
        WeaponSkillAtBodyPart(kLeftHandPart) == kWhipsSkill) {
      cost += 8 * (125 - GetPCAttribute(kDexterity));
    }
  } else {
    TwoWeaponToHitModifier = 0;
  }
  if (Profession() == kDuelist && FightsInDuelistStyle() && PCLevel() > 5) {
    cost -= 15 * GetWieldedWeaponSkillLevel();
  }
  if (IsPCBerserking()) {
    PrintYouMessage("lust for blood!");
    if (Profession() == kBarbarian && PCLevel() == 50) cost = std::min(800, cost);
  }
  bool any_hand = false;
  const Item* right = GetItemAtBodyPart(kRightHandPart);
  const Item* left = GetItemAtBodyPart(kLeftHandPart);
  bool right_attacked = false;
  // An empty right hand strikes if the left is empty too or holds a shield, or if the PC has
  // thorns. Otherwise the blow is left to the weapon in the left hand.
  if (!IsShield(right) &&
      (right != nullptr || left == nullptr || HasCorruption(kThornsCorruption) || IsShield(left))) {
    CurrentAttackHand = kRightHandPart;
    PCAttacksMonster(x, y);
    right_attacked = true;
    any_hand = true;
    if (MeleeAttackAborted == 0 && !two_weapons) cost += HandSpeed(kRightHandPart);
  }
  // Fetched again because the first blow may have changed what the PC holds. The left hand strikes
  // only if a monster is still there, and either both hands are armed or the right one did not
  // strike.
  left = GetItemAtBodyPart(kLeftHandPart);
  if (IsMonsterAt(x, y) && !IsShield(left) && (two_weapons || !right_attacked)) {
    if (MeleeAttackAborted != 0) {
      DrawSquare(x, y);
      return 0;
    }
    // The first blow may have paralyzed the PC, through a stare or a paralytic skin.
    if (!IsPCParalyzed()) {
      if (!two_weapons) cost += HandSpeed(kLeftHandPart);
      CurrentAttackHand = kLeftHandPart;
      if (two_weapons && right_attacked && 1 + Random(100) < GetPCAttribute(kLearning) &&
          two_weapon_skill > 0) {
        AddPCSkillMarks(kSkillTwoWeaponCombat, 1);
        TwoWeaponToHitModifier *= 2;
      }
      PCAttacksMonster(x, y);
      any_hand = true;
    }
  }
  // The right hand is restored as the current one whichever hand struck last.
  CurrentAttackHand = kRightHandPart;
  // An aborted attack costs no time here and makes no noise. With a shield in each hand neither
  // hand strikes, and the player is told to wield a weapon.
  if (MeleeAttackAborted == 0) {
    AdjustPCActionTime(cost);
    if (PCHasTalent(kMeleeWeaponMaster)) AdjustPCActionTime(900);
    if (any_hand) {
      NoticeAttackNoise(type);
    } else {
      PrintYouMessage("should wield a weapon!");
    }
  }
  DrawSquare(x, y);
  return 0;
}

}  // namespace varn
