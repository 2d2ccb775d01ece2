/*
 * Resolves melee outside the PC's weapon attacks: a bout between two monsters, a vortex blowing
 * up, and the PC's kick. MonsterAttacksMonster first deals with the encounters that need no blows,
 * then hands one blow after another to OneBlow, which turns the victim on its attacker, rolls the
 * damage and passes survivors on to the touch effects. PCKickMonsterAt settles attitude, gaze and
 * miss before KickLands applies the damage. A blow can kill, transform or remove a fighter, so
 * monsters are looked up again by square and compared by serial, and copies are taken where a dead
 * monster is still read. Game.CurrentAttackerSerial names the attacker while a ball or a death is
 * resolved.
 */
#include "monsters/monster_fights.h"

#include <algorithm>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "character/status_lines.h"
#include "character/status.h"
#include "character/weapon_skills.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "magic/ball_explosions.h"
#include "monsters/kill_credit.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/pc_melee.h"
#include "monsters/special_effects.h"
#include "monsters/touch_effects.h"
#include "state/ending_description.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/shops.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {

namespace {

// TrainUnarmedSkill stops at tactics above 4, so a kick made with this tactic trains nothing.
constexpr int kCowardTactic = 6;
constexpr int kRoomFeatureDeadlySilence = 10;
constexpr int kRoomFeatureVibratesWithLife = 11;
constexpr uint32_t kPoisonProofFlags = 0x106;  // undead, constructs, demons
constexpr uint32_t kExtraKickMark = 0x1;

// Random(n) for a bound that comes from data: 0 for a bound of 0 or less.
int RollUpTo(int n) { return n > 0 ? RollDice("1d%d", n) : 0; }

bool IsCompanion(const Monster* monster) { return monster->attitude == kAttitudeCompanion; }
bool IsAsleepOrParalyzed(const Monster* monster) {
  return monster->sleep_timer != 0 || IsMonsterParalyzed(monster);
}
// Says nothing about light or line of sight, which is why Announce pairs it with PCCanSeeSquare.
bool IsUnseenInvisible(const Monster* monster) {
  return IsMonsterInvisibleToPC(monster) && !PCHasIntrinsic(kSeeInvisible);
}
bool IsChild(int type) { return type == kDwarvenChild || type == kChild || type == kTinyGirl; }

// Fleeing from the serial counts as much as attacking it. OneBlow relies on this to leave a victim
// that already runs from its attacker running, instead of ordering it to fight back.
bool IsSetAgainst(const Monster* monster, int serial) {
  return (monster->minor_action == kMonsterActionFlee ||
          monster->minor_action == kMonsterActionAttackTarget) &&
         monster->minor_target == serial;
}

// Standard, slightly aggravated and ambushing monsters lose their patience.
void Aggravate(Monster* monster) {
  // Other attitudes stay as they are, so a companion that is struck or strikes remains a
  // companion.
  const int attitude = monster->attitude;
  if (attitude == kAttitudeStandard || attitude == kAttitudeSlightlyAggravated ||
      attitude == kAttitudeAmbushing) {
    monster->attitude = kAttitudeAggravated;
  }
}

// Works on the damage before the PV is taken off. 12 points become 120 in deadly silence and 1 in
// a room that vibrates with life, where anything below 10 drops to 0.
int ApplyRoomFeature(int damage, int feature) {
  if (feature == kRoomFeatureDeadlySilence) return damage * 10;
  if (feature == kRoomFeatureVibratesWithLife) return damage / 10;
  return damage;
}

bool WearsAmuletOfFreeAction() { return ItemTypeAtBodyPart(kNeckPart) == kAmuletOfFreeAction; }

// ---- Monster against monster ----------------------------------------------------------------

// False when the victim is not fought at all.
bool MayBeAttacked(const Monster* attacker, const Monster* victim) {
  // The sage is refused to every attacker, the Oracle while it is peaceful, and the carpenter
  // unless one of the two fighters is a companion.
  switch (victim->type) {
    case kDyingSage:
      return false;
    case kOracle:
      return victim->attitude != kAttitudePeaceful;
    case kMadCarpenter:
      return IsCompanion(victim) || IsCompanion(attacker);
    default:
      return true;
  }
}

void CroneTakesChild(const Monster* crone, const Monster* child) {
  // Kept from the child's record before the deletion, because the square must still be redrawn
  // once the record is gone.
  const int x = child->x;
  const int y = child->y;
  if (CanPCSeeMonster(crone)) {
    PrintMessage("%s gestures at %s in arcane ways...", C(GetMonsterSubjectName(crone)),
                 C(GetMonsterDefiniteName(child)));
    EndMessageLine();
  }
  if (CanPCSeeMonster(child)) PrintMessage("%s suddenly is gone!", C(GetMonsterSubjectName(child)));
  // The child is deleted rather than killed, so this does not pass through MonsterKillsMonsterAt.
  // The texts that name the child have to come before this line.
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
  if (CanPCSeeMonster(crone)) {
    PrintMessage("%s cackles gleefully!", C(GetMonsterSubjectName(crone)));
    EndMessageLine();
  }
}

// The wording depends on which of the two the PC can make out. With neither square in view nothing
// is printed.
void Announce(const Monster* attacker, const Monster* victim) {
  const bool sees_victim = PCCanSeeSquare(victim->x, victim->y) && !IsUnseenInvisible(victim);
  if (PCCanSeeSquare(attacker->x, attacker->y)) {
    if (sees_victim) {
      PrintMessage("%s attacks %s.", C(GetMonsterSubjectName(attacker)),
                   C(GetMonsterDefiniteName(victim)));
    } else {
      PrintMessage("%s attacks something.", C(GetMonsterSubjectName(attacker)));
    }
  } else if (sees_victim) {
    PrintMessage("%s is attacked by something.", C(GetMonsterSubjectName(victim)));
  }
}

// An imitator confuses its victim by taking its shape. The trick needs eyes and light: an
// invisible fighter, a dark square or blindness on either side ends it, as does a victim that is a
// construct or immune to confusion.
void BorrowShape(Monster* attacker, Monster* victim) {
  if (!MonsterHasAbility(attacker, kMonsterAbilityImitates)) return;
  const int power = GetMonsterAbilityPower(attacker, kMonsterAbilityImitates);
  // The roll must beat the saving throw, so a tie goes to the victim.
  if (Draw(power) <= MonsterSavingThrow(victim)) return;
  if (IsMonsterInvisibleToPC(attacker) || IsMonsterInvisibleToPC(victim) ||
      PCHasIntrinsic(kSeeInvisible)) {
    return;
  }
  if (!IsLitSquare(attacker->x, attacker->y) || !IsLitSquare(victim->x, victim->y)) return;
  if (IsMonsterBlindAt(attacker->x, attacker->y) || IsMonsterBlindAt(victim->x, victim->y)) return;
  if (MonsterHasFlag(victim, kMonsterFlagConstruct) != 0 ||
      MonsterSpecialDefense(victim, kMonsterDefenseConfusionImmune) != 0) {
    return;
  }
  // Message and monster memory depend on the PC seeing both fighters, while the confusion below
  // happens either way.
  if (CanPCSeeMonster(attacker) && CanPCSeeMonster(victim)) {
    PrintMessage("%s suddenly looks like %s! %s seems to be confused.",
                 C(GetMonsterSubjectName(attacker)), C(GetMonsterIndefiniteName(victim)),
                 C(GetMonsterSubjectName(victim)));
    RecordMonsterAbility(attacker, kMonsterAbilityImitates);
  }
  ConfuseMonster(victim, 1);
}

// The touches of a blow that left the victim alive.
void TouchVictim(Monster* attacker, int vx, int vy) {
  // Works from the square, because corruption can put a new record in the victim's place. OneBlow
  // calls this after damage got through the PV and left the victim with hit points.
  Monster* victim = GetMonsterAt(vx, vy);
  if (victim == nullptr) return;
  const bool sees_both = CanPCSeeMonster(attacker) && CanPCSeeMonster(victim);
  // Corruption comes first, so the touches after it act on whatever the victim has become. A
  // victim with a corrupting touch of its own is not affected.
  if (MonsterHasAbility(attacker, kMonsterAbilityCorruptingTouch) &&
      !MonsterHasAbility(victim, kMonsterAbilityCorruptingTouch)) {
    if (sees_both) RecordMonsterAbility(attacker, kMonsterAbilityCorruptingTouch);
    CorruptMonster(&victim, 1 + Draw(GetMonsterAbilityPower(attacker, kMonsterAbilityCorruptingTouch)));
    // A transformed victim is a new record: look the square up again.
    victim = GetMonsterAt(vx, vy);
    if (victim == nullptr) return;
  }
  // One blow in twenty opens a wound, whatever abilities the attacker has. The flag marks the
  // wound as a monster's work.
  if (Random(20) == 0 && CanMonsterBleed(victim)) {
    victim->flags |= kMonsterWoundedByMonster;
    AddMonsterBleeding(victim, 1);
  }
  // The power must beat the saving throw, and a victim that is not living does not fall asleep.
  // One that already sleeps gets the new sleep without a second message.
  if (MonsterHasAbility(attacker, kMonsterAbilitySleepTouch) &&
      Draw(GetMonsterAbilityPower(attacker, kMonsterAbilitySleepTouch)) > MonsterSavingThrow(victim) &&
      IsLiving(victim)) {
    if (CanPCSeeMonster(victim) && victim->sleep_timer == 0) {
      PrintMessage("%s suddenly falls asleep!", C(GetMonsterSubjectName(victim)));
    }
    PutMonsterToSleep(victim, RollUpTo(GetMonsterAbilityValue(attacker, kMonsterAbilitySleepTouch)));
  }
  if (MonsterHasAbility(attacker, kMonsterAbilityPoison) &&
      MonsterSpecialDefense(victim, kMonsterDefensePoisonImmune) == 0 &&
      MonsterHasFlag(victim, kPoisonProofFlags) == 0) {
    // The PC's mark is taken off before the new dose, because this poison comes from a monster.
    victim->flags &= ~kMonsterPoisonedByPC;
    PoisonMonster(victim, GetMonsterPoisonStep(attacker), GetMonsterPoisonStrength(attacker));
    if (sees_both) RecordMonsterAbility(attacker, kMonsterAbilityPoison);
  }
  if (MonsterHasAbility(attacker, kMonsterAbilityParalysingTouch) &&
      MonsterSpecialDefense(victim, kMonsterDefenseParalysisImmune) == 0 && IsLiving(victim) &&
      Draw(GetMonsterParalysisPower(attacker)) > MonsterSavingThrow(victim)) {
    // A victim that already lies still shows no change, so there is neither a message nor anything
    // to remember, but the new paralysis is applied all the same.
    if (CanPCSeeMonster(victim) && !IsAsleepOrParalyzed(victim)) {
      PrintMessage("%s suddenly can't move!", C(GetMonsterSubjectName(victim)));
      if (CanPCSeeMonster(attacker)) RecordMonsterAbility(attacker, kMonsterAbilityParalysingTouch);
    }
    ParalyzeMonster(victim,
                    1 + Draw(GetMonsterAbilityValue(attacker, kMonsterAbilityParalysingTouch)));
  }
  // RollUpTo turns a power of 0 or less into a roll of 0, which cannot beat a saving throw of 0 or
  // more.
  if (MonsterHasAbility(attacker, kMonsterAbilitySlowingTouch) &&
      RollUpTo(GetMonsterAbilityPower(attacker, kMonsterAbilitySlowingTouch)) >
          MonsterSavingThrow(victim)) {
    if (CanPCSeeMonster(victim) && !IsAsleepOrParalyzed(victim)) {
      PrintMessage("%s suddenly slows down!", C(GetMonsterSubjectName(victim)));
      RecordMonsterAbility(attacker, kMonsterAbilitySlowingTouch);
    }
    SlowMonsterAt(vx, vy, RollUpTo(GetMonsterAbilityValue(attacker, kMonsterAbilitySlowingTouch)));
  }
}

// The victim's paralysing skin answers the blow.
void ParalysingSkin(int ax, int ay, int vx, int vy) {
  // Both fighters are looked up again because TouchVictim has just run and may have replaced the
  // victim. The attacker resists if it is not living, is immune to paralysis, or its saving throw
  // at least equals the roll.
  Monster* attacker = GetMonsterAt(ax, ay);
  const Monster* victim = GetMonsterAt(vx, vy);
  if (attacker == nullptr || victim == nullptr ||
      MonsterSpecialDefense(victim, kMonsterDefenseParalyticSkin) == 0 || !IsLiving(attacker) ||
      MonsterSpecialDefense(attacker, kMonsterDefenseParalysisImmune) != 0 ||
      Draw(GetMonsterParalysisPower(victim)) <= MonsterSavingThrow(attacker)) {
    return;
  }
  if (CanPCSeeMonster(attacker)) {
    PrintMessage("%s suddenly can't move!", C(GetMonsterSubjectName(attacker)));
  }
  ParalyzeMonster(attacker, RollDice("4d6"));
  if (CanPCSeeMonster(victim)) RecordMonsterDefense(victim, kMonsterDefenseParalyticSkin);
}

// kBoutEnds makes MonsterAttacksMonster return at once, without the closing step that gives the
// attacker its orders. A killed victim still yields kGoOn; the lookup before the next blow then
// ends the loop.
enum class BlowResult { kGoOn, kBoutEnds };

// Needs a monster on both squares, which the caller's loop checks before the call. The steps are
// the victim's reaction, the hit roll, damage against PV, then either the death or the touches,
// and at the end an attacker that dies of its own hit.
BlowResult OneBlow(int ax, int ay, int vx, int vy) {
  Monster* attacker = GetMonsterAt(ax, ay);
  Monster* victim = GetMonsterAt(vx, vy);
  // The victim reacts before the hit roll, so even a miss turns it against the attacker. Once it
  // is set against that serial, later blows skip this.
  if (!IsSetAgainst(victim, attacker->serial)) {
    Aggravate(victim);
    SetMajorMonsterAction(victim, kMonsterActionAttack, attacker->serial, -1);
    SetMinorMonsterAction(victim, kMonsterActionAttackTarget, attacker->serial, -1);
    // Orders may spread through a group; the two records stay where they are.
    attacker = GetMonsterAt(ax, ay);
    victim = GetMonsterAt(vx, vy);
    if (attacker == nullptr || victim == nullptr) return BlowResult::kBoutEnds;
  }
  if (!MonsterHitsMonster(ax, ay, vx, vy)) {
    if (PCCanSeeSquare(ax, ay)) {
      PrintMessage("%s misses %s.", C(GetMonsterSubjectName(attacker)),
                   C(GetMonsterDefiniteName(victim)));
    } else if (PCCanSeeSquare(vx, vy)) {
      PrintMessage("%s is attacked by %s.", C(GetMonsterSubjectName(victim)),
                   C(GetMonsterIndefiniteName(attacker)));
    }
    return BlowResult::kGoOn;
  }
  int d = RollMonsterDamageAt(ax, ay);
  // One hit in ten is critical and multiplies by 2 to 5, so 8 points become 16 to 40.
  if (Random(10) == 0) {
    d *= 2 + Random(4);
    ShowFloatingTextAtMonster(victim, 0xff00, "Critical hit!");
  }
  const int pv = GetMonsterPVAt(vx, vy);
  // Adding the PV cancels its subtraction further down. With 12 damage against PV 5 a normal hit
  // takes 7 hit points, while this one is raised to 17 and takes 12. It happens to one hit in
  // twenty and for attackers that ignore PV.
  if (Random(20) == 0 || MonsterHasAbility(attacker, kMonsterAbilityIgnoresPV)) d += pv;
  d = ApplyRoomFeature(d, GetRoomFeatureAt(vx, vy));
  // Damage equal to the PV is fully absorbed, and then no touch or skin effect follows either.
  if (d > pv) {
    // Kill texts, experience and the hive read this copy: the victim may be
    // gone after the damage.
    const Monster before = *victim;
    ChangeMonsterHP(victim, -(d - pv), kMonsterHPDamage);
    const bool dead = victim->hit_points <= 0;
    if (CanPCSeeMonster(&before)) {
      RecordMonsterDamage(attacker, d);
      if (dead) {
        PrintMessage("%s is %s!", C(GetMonsterSubjectName(&before)), C(GetKillVerb(&before)));
      }
    }
    if (dead) {
      // The experience goes to the attacker while its pointer is still good; the death that
      // follows can have consequences of its own.
      GiveMonsterExperience(attacker, MonsterExperienceValue(&before));
      if (IsHiveMonsterType(before.type)) DisturbHive(before.type);
      MonsterKillsMonsterAt(attacker, vx, vy);
    } else {
      TouchVictim(attacker, vx, vy);
      ParalysingSkin(ax, ay, vx, vy);
    }
  }
  // Reached by any blow that hit, even one the PV absorbed, since misses have returned above. The
  // attacker is fetched again because the steps before may have removed it.
  attacker = GetMonsterAt(ax, ay);
  if (attacker != nullptr && MonsterHasAbility(attacker, kMonsterAbilityDiesWhenHitting)) {
    if (CanPCSeeMonster(attacker)) {
      PrintMessage("%s suddenly drops dead!", C(GetMonsterSubjectName(attacker)));
      RecordMonsterAbility(attacker, kMonsterAbilityDiesWhenHitting);
    }
    KillMonsterAt(ax, ay);
    return BlowResult::kBoutEnds;
  }
  return BlowResult::kGoOn;
}

// ---- Kicks ----------------------------------------------------------------------------------

// The question and the price of kicking a monster that is not an enemy;
// false when the kick ends here.
bool KickFriendlyMonster(Monster* monster, int x, int y) {
  // The question is asked about a monster the PC can see. Declining clears PCActionTookTime, so
  // the turn is not spent. An unseen monster is kicked without a question, but the price is still
  // charged.
  if (CanPCSeeMonster(monster)) {
    SetDialogAnchor(x, y);
    if (!AskReally("kick %s", 0, C(GetMonsterDefiniteName(monster)))) {
      Game.PCActionTookTime = 0;
      return false;
    }
  }
  return ChargeKickOrShotAtPeaceful(monster);
}

bool RollKickCritical(const Monster* monster) {
  // The chance is one in n, where bonus and luck lower n and bad luck raises it. A bonus of 4 and
  // a luck roll of 3 give 20 - 4 - 3 = 13. The floor of 5 keeps this roll at one in five at best.
  const int n = std::max(5, 20 - GetPCCriticalBonus() - RollLuck() + RollBadLuck());
  bool critical = Random(n) == 0;
  // This check and the next can turn the kick critical but cannot take a critical away.
  if (PCSkillCheck(kSkillFindWeakness, 500) != 0) critical = true;
  // Random(120) gives 0 to 119, so a level 1 Beastfighter succeeds against animals on 11 of 120
  // values and a level 50 one on 60, which is half.
  if (Profession() == kBeastfighter && MonsterHasFlag(monster, kMonsterFlagAnimal) != 0 &&
      Random(120) <= PCLevel() + 9) {
    critical = true;
  }
  return critical;
}

void TrainUnarmedSkill(Monster* monster, bool critical) {
  const int tactic = GetPCTactic();
  // Tactics outside 0 to 4 train nothing. The return has to stay ahead of BeginMessageDeferral, or
  // the deferral would be left open.
  if (tactic < 0 || tactic > 4) return;
  // Skill messages are held back here so that they do not break into the kick's sentence;
  // PCKickMonsterAt shows them at its end.
  BeginMessageDeferral();
  ExerciseMeleeWeaponSkill(monster, kUnarmedFightingSkill);
  if (critical) ExerciseMeleeWeaponSkill(monster, kUnarmedFightingSkill);
  const int power = GetMonsterPowerLevel(monster);
  // A stronger monster teaches more: power 18 against PC level 10 gives 8 / 5 + 1 = 2 extra marks.
  if (power > PCLevel()) AddMeleeWeaponSkillMarks(monster, kUnarmedFightingSkill, (power - PCLevel()) / 5 + 1);
  EndMessageDeferral();
}

// The kick's damage before the PV; sets `vital` when a Monk's kick ruptures
// an organ.
int RollKickDamage(const Monster* monster, bool critical, bool* vital) {
  int d = RollPCKickDamage();
  // A requested blow is used up by the kick that lands. If both requests were set, the mighty blow
  // goes first and the tremendous one stays for later.
  if (Game.PCMightyBlowRequested != 0) {
    d *= 2;
    Game.PCMightyBlowRequested = 0;
  } else if (Game.PCTremendousBlowRequested != 0) {
    d *= 3;
    Game.PCTremendousBlowRequested = 0;
  }
  // Multiplies on top of the requested blow: 10 points tripled and then given a critical factor of
  // 3 make 90.
  if (critical) d *= 2 + Random(4);
  const int total_level = GetMonsterTotalLevel(monster);
  const bool unique = MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
  // The chance of an outright kill shrinks with the monster's level: 80 in 1000 at total level 10,
  // 2 in 1000 at 49 and none from 50 on. Unique monsters are exempt.
  const bool outright = !unique && Random(1000) < 2 * (50 - total_level);
  if (Profession() == kAssassin && PCLevel() == 50 && total_level <= 49 && outright) {
    // Hit points plus PV is just enough to bring the monster to 0 after the PV is subtracted; a
    // higher roll is kept.
    d = std::max(d, monster->hit_points + GetMonsterPV(monster));
  } else if (Profession() == kMonk && PCLevel() > 31 &&
             MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0 &&
             (GetMonsterSize(monster) <= 2 || PCLevel() >= 40) && outright) {
    d = std::max(d, monster->hit_points + GetMonsterPV(monster));
    *vital = true;
  }
  // The room feature is read where the PC stands, whereas OneBlow reads it on the victim's square.
  return ApplyRoomFeature(d, GetPCRoomFeature());
}

void AcidSkinBurns(const Monster& kicked, int acid) {
  // Boots take the acid in place of the PC, and if they do not corrode nothing is harmed. The
  // kicked monster comes in as a copy because the kick may have killed it.
  Item* boots = GetItemAtBodyPart(kBootsPart);
  if (boots != nullptr) {
    if (AcidCorrodesItem(boots)) {
      PrintMessage("Your %s corrode!", C(ItemName(boots)));
      boots->pv_mod -= acid;
      // Boots survive at a modifier of 0: with pv_mod 2, acid 2 leaves them at 0, while acid 3
      // takes them to -1 and destroys them.
      if (boots->pv_mod < 0) {
        PrintMessage("They are destroyed.");
        DeleteItemAtBodyPart(kBootsPart);
      }
      StatusRedrawFlags.all = 1;
    }
  } else {
    PrintYouMessage("are burned by the acidic skin of %s.", C(GetMonsterDefiniteName(&kicked)));
    // Set before the damage, so that the cause of death is already in place if the acid kills the
    // PC.
    SetEndingDescription(
        FormatContinued("was burned by the acidic skin of %s", C(GetMonsterIndefiniteName(&kicked))).c_str());
    DamagePC(acid);
  }
  if (CanPCSeeMonster(&kicked)) RecordMonsterDefense(&kicked, kMonsterDefenseAcidSkin);
}

// A kick that landed; the monster may die.
void KickLands(Monster* monster, int x, int y) {
  // The karmic touch and the training come before the damage, so both also count for a kick that
  // the PV then stops.
  if (MonsterSpecialDefense(monster, kMonsterDefenseKarmic) != 0) PCTouchesKarmicMonster(monster);
  const bool critical = RollKickCritical(monster);
  TrainUnarmedSkill(monster, critical);
  // Opens a sentence that one of the later messages finishes, either "but do not manage to harm",
  // "and slay" or the wound text.
  PrintYouMessage("kick %s%s", C(GetMonsterDefiniteName(monster)),
                  critical ? " with full strength" : "");
  bool vital = false;
  const int d = RollKickDamage(monster, critical, &vital);
  const int pv = GetMonsterPVAt(x, y);
  if (d <= pv) {
    PrintMessage("but do not manage to harm %s seriously.", C(GetMonsterObjectPronoun(monster)));
    return;
  }
  RecordMonsterPV(monster, pv);
  MonsterNotesWound(monster);
  ChangeMonsterHP(monster, -(d - pv), kMonsterHPDamage);
  // Random(100) gives 0 to 99, so this is a 75 percent chance, on top of the provocation roll
  // PCKickMonsterAt already made.
  if (Random(100) <= 74 && !IsSetAgainstPC(monster)) TurnHostile(monster);
  const std::string pronoun = GetMonsterObjectPronoun(monster);
  if (monster->hit_points <= 0) {
    // Living is tested first, so a demon that does not count as living is destroyed rather than
    // banished.
    const char* verb = !IsLiving(monster)                                      ? "destroy"
                       : MonsterHasFlag(monster, kMonsterFlagDemon) != 0 ? "banish"
                                                                           : "slay";
    PrintMessage("and %s %s!", verb, C(pronoun));
    if (vital) {
      PrintMessage("The %s seems to shake for a moment as a vital organ ruptures, then falls to "
                   "the ground.",
                   C(GetMonsterBaseName(monster, monster->type)));
    }
    // The kill is credited while the monster's record still exists; KillMonsterAt has to come
    // after it.
    PCKilledMonster(monster);
    KillMonsterAt(x, y);
    WakeAmbushersAround(x, y);
    return;
  }
  PrintMessage("and %s %s %s.", C(GetMonsterWoundAdverbAt(x, y, 0)),
               IsLiving(monster) ? "hurt" : "damage", C(pronoun));
  // Stunning takes a critical kick that a living monster survived. A stun value of 20 gives 20 * 3
  // / 2 = 30 percent.
  if (critical && IsLiving(monster) &&
      MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) == 0 &&
      Random(100) < GetThiefStunValue(monster) * 3 / 2) {
    PrintYouMessage("stun %s.", C(pronoun));
    StunMonster(monster, RollDice("2d2"));
  }
}

}  // namespace

// Returns 1 when the vortex has blown up and its attack is over, and 0 when the caller should go
// on with ordinary blows.
int ExplodeVortex(Monster* monster) {
  const int type = monster->type;
  // The range test relies on the vortex kinds being numbered in a row from fire to acid.
  if (type < kFireVortex || type > kAcidVortex) return 0;
  // In a snow storm a fire vortex does not explode, so it falls back on its blows.
  if (type == kFireVortex && IsSnowStormLevel()) return 0;
  const int p = GetMonsterPowerLevel(monster);
  const int x = monster->x;
  const int y = monster->y;
  const int serial = monster->serial;
  int damage = 0;
  int element = 0;
  // All use p dice plus p and differ in the size of the die. At power 10 fire deals 10d4+10, or 20
  // to 50, and the last case 10d7+10, or 20 to 80.
  switch (type) {
    case kFireVortex: damage = RollDice("%dd4+%d", p, p); element = 0; break;
    case kIceVortex: damage = RollDice("%dd5+%d", p, p); element = 6; break;
    case kLightningVortex: damage = RollDice("%dd6+%d", p, p); element = 4; break;
    default: damage = RollDice("%dd7+%d", p, p); element = 5; break;
  }
  Game.CurrentAttackerSerial = serial;
  ExplodeBall(x, y, serial, std::max(4, p / 6), damage, false, element);
  Game.CurrentAttackerSerial = 0;
  // The ball spares its caster, so the vortex still stands on its square.
  const Monster* vortex = GetMonsterAt(x, y);
  // Comparing the serial keeps another monster that might now stand here from being killed in the
  // vortex's place.
  if (vortex != nullptr && vortex->serial == serial) KillMonsterAt(x, y);
  return 1;
}

// A null attacker is allowed; the victim then dies with the attacker serial set to 0. An empty
// square is ignored.
void MonsterKillsMonsterAt(const Monster* attacker, int x, int y) {
  Monster* victim = GetMonsterAt(x, y);
  if (victim == nullptr) return;
  // The special consequences need the victim's record, so they come before the kill.
  if (attacker != nullptr && IsCompanion(attacker)) HandleSpecialVictim(victim, 0);
  // Saved and put back, because this death may happen inside another attack that still relies on
  // its own serial.
  const int before = Game.CurrentAttackerSerial;
  Game.CurrentAttackerSerial = attacker != nullptr ? attacker->serial : 0;
  KillMonsterAt(x, y);
  Game.CurrentAttackerSerial = before;
}

// Runs one whole bout. The order of the early exits matters: companions are kept apart first, then
// a vortex explodes, and after that protected victims are spared, so a vortex may go off even
// beside a victim nobody may strike.
void MonsterAttacksMonster(int ax, int ay, int vx, int vy) {
  Monster* attacker = IsOnMap(ax, ay) ? GetMonsterAt(ax, ay) : nullptr;
  Monster* victim = IsOnMap(vx, vy) ? GetMonsterAt(vx, vy) : nullptr;
  if (attacker == nullptr || victim == nullptr) {
    FatalError("A monster is trying to fight an illusionary monster.");
  }
  const int attacks = GetMonsterAttackCountAt(ax, ay);
  // Two companions do not fight. The attacker's action is marked as changed, and the PC sees no
  // more than a strange look.
  if (IsCompanion(attacker) && IsCompanion(victim)) {
    attacker->ActionChanged = 1;
    if (CanPCSeeMonster(attacker) && CanPCSeeMonster(victim)) {
      PrintMessage("%s glares at %s in a very strange manner.", C(GetMonsterSubjectName(attacker)),
                   C(GetMonsterDefiniteName(victim)));
    }
    return;
  }
  if (ExplodeVortex(attacker) != 0) return;
  if (!MayBeAttacked(attacker, victim)) return;
  if (attacker->type == kOldCrone && IsChild(victim->type)) {
    CroneTakesChild(attacker, victim);
    return;
  }
  // The PC's other companions are called in before the first blow, whether or not it will hit.
  if (IsCompanion(victim)) CompanionsJoinAttack(ax, ay);
  Announce(attacker, victim);
  BorrowShape(attacker, victim);
  if (MonsterHasAbility(attacker, kMonsterAbilityDeadlyWail)) MonsterDeathWail(attacker, ax, ay);
  // Looked up again because the wail has run in between. If the attacker's square is empty, the
  // serial becomes 0 and the loop stops before a blow.
  const int serial = GetMonsterAt(ax, ay) != nullptr ? GetMonsterAt(ax, ay)->serial : 0;
  const int victim_serial = victim->serial;
  for (int k = 0; k < attacks; ++k) {
    // Each blow finds both fighters again: the last one may have killed,
    // transformed or removed either of them.
    attacker = GetMonsterAt(ax, ay);
    victim = GetMonsterAt(vx, vy);
    if (attacker == nullptr || victim == nullptr || attacker->serial != serial ||
        victim->serial != victim_serial) {
      break;
    }
    if (OneBlow(ax, ay, vx, vy) == BlowResult::kBoutEnds) return;
  }
  attacker = GetMonsterAt(ax, ay);
  if (attacker == nullptr || attacker->serial != serial) return;
  victim = GetMonsterAt(vx, vy);
  // If the victim outlived the bout, the attacker commits itself to it. The two orders draw their
  // last value separately, each from 3 to 5.
  if (victim != nullptr && victim->serial == victim_serial &&
      !IsSetAgainst(attacker, victim->serial)) {
    Aggravate(attacker);
    SetMajorMonsterAction(attacker, kMonsterActionAttack, victim->serial, 3 + Random(3));
    SetMinorMonsterAction(attacker, kMonsterActionAttackTarget, victim->serial, 3 + Random(3));
    attacker = GetMonsterAt(ax, ay);
  }
  // Records the attacks the monster has per bout, not how many were made before the victim fell.
  if (attacker != nullptr && CanPCSeeMonster(attacker)) RecordMonsterAttacks(attacker, attacks);
}

// Order of a kick: consent, provocation, the beast's gaze, the hit roll, the damage, and last what
// the monster's skin does to the foot.
void PCKickMonsterAt(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError("Trying to kick a non-existent monster at (%d, %d)", x, y);
  const int attitude = monster->attitude;
  const bool spared = attitude == kAttitudeFriendly || attitude == kAttitudePeaceful ||
                      attitude == kAttitudeCompanion;
  // A monster already set against the PC is kicked without question or price, whatever its
  // attitude.
  if (spared && !IsSetAgainstPC(monster) && !KickFriendlyMonster(monster, x, y)) return;
  monster->extra_flags |= kExtraKickMark;
  monster->flags |= kMonsterNoticedPC;
  // Strong monsters take offence more easily. With 3 hit dice, total level 5 and PC level 6 this
  // is (3 + 5 - 6) * 5 + 33 = 43, and 43 >= Random(100) holds for 44 of 100 values. Below 0 the
  // roll cannot succeed.
  const int provocation =
      (GetMonsterDefinition(monster->type).hit_dice + GetMonsterTotalLevel(monster) - PCLevel()) * 5 +
      33;
  if (provocation >= Random(100) && !IsSetAgainstPC(monster)) TurnHostile(monster);
  int acid = 0;
  if (MonsterSpecialDefense(monster, kMonsterDefenseAcidSkin) != 0) {
    // Rolled before the kick, while the monster is certain to exist. Resistance divides the burn:
    // a draw of 8 at resistance level 2 gives 9 / 3 = 3, and a draw of 1 gives 2 / 3 = 0, which
    // means no burn.
    acid = (Draw(GetMonsterDefensePower(monster, kMonsterDefenseAcidSkin)) + 1) /
           (PCAcidResistanceLevel() + 1);
  }
  // The gaze catches the PC when 0 to 49 exceeds Mana: at Mana 20 that is 29 of 50 values, and
  // from 49 on none. It ends the kick and turns the beast hostile even if the amulet resists.
  if (monster->type == kDornBeast && CanPCSeeMonster(monster) &&
      Random(50) > GetPCAttribute(kMana)) {
    PrintYouMessage("stare into one of the Dorn Beast's 69 eyes and");
    if (WearsAmuletOfFreeAction()) {
      PrintMessage("resist.");
    } else {
      PrintMessage("are immediately paralyzed.");
      AddPCParalysis(RollDice("4d4"));
    }
    TurnHostile(monster);
    return;
  }
  if (!PCKickHitsMonsterAt(x, y)) {
    // Chance in percent that the missed monster turns hostile. It rises to 90 for an invisible one
    // that the PC cannot see.
    int chance = 60;
    if (IsUnseenInvisible(monster)) {
      PrintYouMessage("kick at the air!");
      chance = 90;
    } else if (CanPCSeeMonster(monster)) {
      if (GetPCTactic() == kCowardTactic && Random(10) == 0) {
        PrintMessage("Your cowardly kick misses!");
      } else {
        PrintYouMessage("miss %s.", C(GetMonsterDefiniteName(monster)));
      }
    }
    if (Random(100) < chance && !IsSetAgainstPC(monster)) TurnHostile(monster);
    ShowDeferredMessages();
    return;
  }
  // The skins act on the foot even when the kick kills.
  const Monster kicked = *monster;
  KickLands(monster, x, y);
  // Either skin effect is skipped once the PC is dead, so the paralysis is settled before the acid
  // can do its damage.
  if (MonsterSpecialDefense(&kicked, kMonsterDefenseParalyticSkin) != 0 &&
      !WearsAmuletOfFreeAction() && IsPCAlive()) {
    PCTouchesParalyticMonster(&kicked);
  }
  if (acid > 0 && IsPCAlive()) AcidSkinBurns(kicked, acid);
  ShowDeferredMessages();
}

}  // namespace varn
