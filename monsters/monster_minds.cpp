/*
 * Decides what a monster does next. A monster carries a major plan (attack, idle, follow) and a
 * minor action that carries it out, each with a target and a turn limit. IsMinorActionStillValid
 * says when the minor action must go; ChooseMinorAction then renews the major plan if needed and
 * derives a new minor action from it, with flight, shop duty and hit-and-run coming first. The two
 * test many of the same conditions and should change together. Scripted plans may set both levels
 * at once and say so through Game.ScriptedActionChosen.
 */
#include "monsters/monster_minds.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/player_character.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_movement.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr uint32_t kFearlessOrMindless = kMonsterTraitFearless | kMonsterTraitMindless;
// Two bits used as one state: ReactToWound sets both, ChooseMinorAction takes either as raging,
// and calming down clears both.
constexpr uint32_t kMonsterRaging = kMonsterEnraged | kMonsterAwake;

// Bosses with a tracking ability (45..56) think like the cleverest kinds.
bool HasKeenBossMind(const Monster* monster) {
  // Other monsters leave here, so the ability codes are asked of bosses alone.
  if (!IsBossMonster(monster)) return false;
  for (int code = 45; code <= 56; ++code) {
    if (BossHasAbility(monster, code)) return true;
  }
  return false;
}

// The first test is a range over type codes, so a kind inserted between the farmer and the druid
// becomes village folk too.
bool IsVillageFolk(int type) {
  return (type >= kFarmerMonster && type <= kDruidMonster) || type == kBabyWaterDragon ||
         type == kFool || type == kVillageElder || type == kSheriff ||
         type == kCarpenter;
}

// Looks at the minor action alone; a major plan to attack the PC does not count yet.
bool IsTargetingPC(const Monster* monster) {
  return (monster->minor_action == kMonsterActionAttackTarget ||
          monster->minor_action == kMonsterActionFlee) &&
         monster->minor_target == kTargetPC;
}

bool IsHostileAttitude(int attitude) {
  return attitude == kAttitudeAggravated || attitude == kAttitudeSlightlyAggravated;
}

// The map check comes first so that the room lookup gets a valid square.
bool IsInAttendedShop(const Monster* monster) {
  return monster->type == kShopkeeper && IsOnMap(monster->x, monster->y) &&
         IsShopRoomAt(monster->x, monster->y) && IsShopAttended();
}

bool IsOnShopDoor(const Monster* monster) {
  return monster->x == CurrentLevelInfo().shop_post_x &&
         monster->y == CurrentLevelInfo().shop_post_y;
}

bool IsOnDwarvenPost(const Monster* monster) {
  int feature = GetFeature(monster->x, monster->y);
  return feature == kFeatureMagicLever || feature == kFeatureLever;
}

// The first square with the first feature, else with the second.
bool FindDwarvenPost(int* x, int* y) {
  // A negative x stands for a feature that was not found, both for trying the second lever and for
  // the result.
  FindFeature(kFeatureMagicLever, x, y);
  if (*x < 0) FindFeature(kFeatureLever, x, y);
  return *x >= 0;
}

// Limits the count before narrowing it: 40000 turns become 32767 instead of wrapping round to a
// negative number.
int16_t ClampTurns(int64_t turns) {
  return static_cast<int16_t>(std::clamp<int64_t>(turns, INT16_MIN, INT16_MAX));
}

// A scripted walk to a square: the monster turns peaceful and goes there.
int GoToSquare(Monster* monster, int x, int y, int major_value, int minor_value) {
  // Tells ChooseMinorAction that the minor action is set as well; without it the idle plan below
  // would replace the walk with wandering or waiting.
  Game.ScriptedActionChosen = 1;
  monster->attitude = kAttitudePeaceful;
  SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, major_value);
  monster->target_x = x;
  monster->target_y = y;
  SetMinorMonsterAction(monster, kMonsterActionGoTo, kTargetSquare, minor_value);
  return 1;
}

void Wander(Monster* monster, int turns) {
  SetMinorMonsterAction(monster, kMonsterActionWander, kTargetNone, turns);
}

// The walk starts after the head node and returns the first match in list order, not the nearest
// one. Hostile village folk are passed over, so villagers do not turn on each other.
Monster* FindVillageIntruder() {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* other = node->monster;
    if (IsHostileAttitude(other->attitude) && !IsVillageFolk(other->type)) return other;
  }
  return nullptr;
}

// The panic's length: the time to heal back to the critical level for a
// clever monster, a short scare for the others.
int FlightTurns(const Monster* monster, int intelligence) {
  // The intelligence is the chance in 100 of the calculated flight; otherwise the short scare
  // applies.
  if (Random(100) < intelligence) {
    int64_t critical =
        static_cast<int64_t>(MonsterCriticalWoundLevel(monster)) * monster->max_hit_points / 100;
    // With 40 hit points at most, a critical level of 50, 12 points left and an interval of 5,
    // critical is 20 and healing is 5 * 8 = 40 turns. A monster exactly at the critical level
    // would get 0, which is raised to 1.
    int64_t healing = std::max<int64_t>(
        1, static_cast<int64_t>(monster->regeneration_interval) * (critical - monster->hit_points));
    return ClampTurns(3 + Random(8) + healing);
  }
  return 10 + Random(10);
}

// A wound makes the monster rage or panic; afterwards its plan turns on its
// target.
void ReactToWound(Monster* monster) {
  int intelligence = MonsterIntelligence(monster);
  int power = GetMonsterPowerLevel(monster);
  // A contest of the PC's level against the monster's power: at level 5 it is Random(25) against
  // Random(power). A power of 0 or less gives b = 0, which cannot win, and keeps Random from
  // getting such a range.
  int a = Random(3 * Game.Vitals.level + 10);
  int b = power > 0 ? Random(power) : 0;
  bool rage = a < b;
  // A second chance to rage against the PC, rarer for stronger monsters: one in 5 at power 30, one
  // in 100 at power 125. The test for more than 29 also keeps the range positive.
  if (!rage && monster->minor_target == kTargetPC && power > 29) rage = Random(power - 25) == 0;
  if (rage) {
    if (CanPCSeeMonster(monster) && (monster->flags & kMonsterEnraged) == 0) {
      PrintMessage("%s decides to fight to the death in a blind rage!",
                   GetMonsterSubjectName(monster).c_str());
    }
    monster->attitude = kAttitudeAggravated;
    monster->flags |= kMonsterRaging;
    SetMinorMonsterAction(monster, kMonsterActionAttackTarget, monster->minor_target, kNoLimit);
    RefreshMinorTarget(monster);
  } else {
    // A monster already in flight gets a new length below but no second message.
    if (CanPCSeeMonster(monster) && monster->minor_action != kMonsterActionFlee) {
      PrintMessage("%s suddenly seems to panic!", GetMonsterSubjectName(monster).c_str());
    }
    int turns = FlightTurns(monster, intelligence);
    SetMinorMonsterAction(monster, kMonsterActionFlee, monster->minor_target, turns);
    RefreshMinorTarget(monster);
  }
  // From here on the major plan is brought into line with the target, so that a monster whose
  // flight runs out goes back to attacking it.
  int target = monster->minor_target;
  if (target == kTargetNone || target == kTargetNoneToo) {
    // With nobody as target, the monster's own square becomes the point of reference, and the turn
    // limit already set is kept.
    monster->target_x = monster->x;
    monster->target_y = monster->y;
    SetMinorMonsterAction(monster, kMonsterActionFlee, kTargetSquare, monster->minor_value);
  } else if (target == kTargetSquare ||
             (monster->attitude == kAttitudeCompanion && target == kTargetPC)) {
    // The plan stays.
  } else {
    // The exceptions above matter: a square cannot be fought, and a companion must not end up with
    // a plan to attack the PC.
    SetMajorMonsterAction(monster, kMonsterActionAttack, target, kNoLimit);
  }
}

// The shopkeeper keeps his door while the PC owes money and frees it when
// it owes nothing. True when he got a new action.
bool DoShopDuty(Monster* monster) {
  // Without a view of the PC there is no duty, and ChooseMinorAction goes on to its other choices.
  if (!IsInAttendedShop(monster) || !MonsterCanSeePC(monster)) return false;
  int door_x = CurrentLevelInfo().shop_post_x;
  int door_y = CurrentLevelInfo().shop_post_y;
  bool owes = GetPCShopDebt() > 0;
  if (!IsOnShopDoor(monster) && owes) {
    monster->target_x = door_x;
    monster->target_y = door_y;
    // The limit of 1 keeps the errand short, so the debt is looked at again soon.
    SetMinorMonsterAction(monster, kMonsterActionGoTo, kTargetSquare, 1);
    return true;
  }
  if (!IsOnShopDoor(monster) || owes) return false;
  // Steps aside to the first fitting neighbour in direction order. The square must lie in the
  // shop, so he does not leave it, and must be free of monsters, the PC and magma. If none fits he
  // stays, and the result is false.
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(monster->x, monster->y, &x, &y, direction);
    if (!IsOnMap(x, y) || !IsShopRoomAt(x, y) || IsMonsterAt(x, y) ||
        !CanMonsterEnter(monster, x, y) || (x == Game.Vitals.x && y == Game.Vitals.y) ||
        GetTile(x, y) == kTileMagma) {
      continue;
    }
    monster->target_x = x;
    monster->target_y = y;
    SetMinorMonsterAction(monster, kMonsterActionGoTo, kTargetSquare, 1);
    return true;
  }
  return false;
}

// The target of a raging companion's fight, when it was a monster.
bool HasLostMonsterTarget(const Monster* monster) {
  // Targets from 0 up are monster serials; the PC and the other special targets are not looked up.
  // A fight in the minor action decides by itself, and the major plan is consulted when there is
  // none.
  if (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target >= 0) {
    return FindMonsterBySerial(monster->minor_target) == nullptr;
  }
  if (monster->major_action == kMonsterActionAttack && monster->major_target >= 0) {
    return FindMonsterBySerial(monster->major_target) == nullptr;
  }
  return false;
}

// The servant flag counts for companions alone; a bound servant of another attitude needs one of
// the other reasons to stay.
bool StaysAtHome(const Monster* monster) {
  return MonsterHasTrait(monster, kMonsterTraitStationaryGuardian) ||
         monster->attitude == kAttitudeAmbushing ||
         (monster->extra_flags & kMonsterKeepsHome) != 0 ||
         (monster->attitude == kAttitudeCompanion && (monster->flags & kMonsterBoundServant) != 0);
}

void ChooseIdleAction(Monster* monster) {
  if (!StaysAtHome(monster)) {
    // Short stretches make the monster choose again every few turns.
    Wander(monster, 3 + Random(3));
    return;
  }
  if (monster->home_x >= 0 && monster->home_y >= 0 && monster->x != monster->home_x &&
      monster->y != monster->home_y && !MonsterHasTrait(monster, kMonsterTraitNeverReturnsHome)) {
    monster->target_x = monster->home_x;
    monster->target_y = monster->home_y;
    SetMinorMonsterAction(monster, kMonsterActionGoTo, kTargetSquare, 3 + Random(3));
    return;
  }
  bool slave = (monster->flags & kMonsterBoundServant) != 0;
  // Bound servants hold their place without limit; the others think again after 20 turns.
  SetMinorMonsterAction(monster, kMonsterActionWait, kTargetNone, slave ? kNoLimit : 20);
}

void ChooseFollowAction(Monster* monster) {
  int target = monster->major_target;
  if (target >= 0) {
    SetMinorMonsterAction(monster, kMonsterActionGoTo, target, 10 + Random(5));
    return;
  }
  // Beside the PC, two in three wander at once and a tenth of the rest do below, about 70 in 100
  // altogether. Farther away the first roll is not made, and 90 in 100 walk to the PC.
  bool wander = IsNextToSquare(monster, Game.Vitals.x, Game.Vitals.y) && Random(3) < 2;
  if (!wander && Random(10) < 9) {
    SetMinorMonsterAction(monster, kMonsterActionGoTo, kTargetPC, kNoLimit);
    return;
  }
  Wander(monster, 4 + RollOpenEnded(4, 20));
}

int ChooseVillagerPlan(Monster* monster) {
  Monster* intruder = FindVillageIntruder();
  if (intruder != nullptr && Random(4) < 3) {
    // The order to attack must stand, so ChooseMinorAction is told not to choose again. The
    // peaceful branch below leaves the flag alone, and there the idle rules still pick the minor
    // action.
    Game.ScriptedActionChosen = 1;
    OrderMonsterToAttack(monster, intruder->serial);
    return 1;
  }
  // With an intruder about, the calm is limited so that the villager soon rolls again whether to
  // fight.
  int turns = intruder != nullptr ? 10 + Random(10) : kNoLimit;
  monster->attitude = kAttitudePeaceful;
  SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, turns);
  Wander(monster, turns);
  return 1;
}

int ChooseShopkeeperPlan(Monster* monster) {
  // A standing order comes before the shop: he goes for the PC wherever he stands.
  if ((monster->extra_flags & kMonsterExtraStandingOrder) != 0) {
    SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, kNoLimit);
    SetMinorMonsterAction(monster, kMonsterActionAttackTarget, kTargetPC, kNoLimit);
    return 1;
  }
  int door_x = CurrentLevelInfo().shop_post_x;
  int door_y = CurrentLevelInfo().shop_post_y;
  if (!IsOnShopDoor(monster) && HasLevelFlag(kLevelFlagShop) != 0 && IsOnMap(door_x, door_y)) {
    return GoToSquare(monster, door_x, door_y, 20, kNoLimit);
  }
  // The shop reopens when he is back at his post and neither hostile, fighting nor fleeing. The 0
  // returned afterwards leaves his plan to the general rules.
  if (IsOnShopDoor(monster) && IsShopRoomAt(monster->x, monster->y) && !IsMonsterHostile(monster) &&
      monster->major_action != kMonsterActionAttack &&
      monster->minor_action != kMonsterActionFlee &&
      monster->minor_action != kMonsterActionAttackTarget) {
    ReopenShop(monster);
  }
  return 0;
}

int ChooseGuardianPost(Monster* monster) {
  int post_x = -1;
  int post_y = -1;
  if (!FindDwarvenPost(&post_x, &post_y)) return 0;
  // The guards stand four rows below the lever, one on each side: for a lever at 30, 10 the posts
  // are 29, 14 and 31, 14.
  int y = post_y + 4;
  if ((monster->x == post_x - 1 || monster->x == post_x + 1) && monster->y == y) {
    // Marks the current action as outdated, so the next validity check has the guard choose
    // afresh.
    monster->ActionChanged = 1;
    return 0;
  }
  // The left post is preferred. A guard already on it has returned above, so a monster found there
  // is another one.
  int x = IsMonsterAt(post_x - 1, y) ? post_x + 1 : post_x - 1;
  return GoToSquare(monster, x, y, 20, 20);
}

}  // namespace

int MonsterIntelligence(const Monster* monster) {
  int intelligence = -1;
  // The first matching trait wins, so the order counts for a kind with several of them. A kind
  // with none stops the program.
  if (MonsterHasTrait(monster, kMonsterTraitIntelligence55)) {
    intelligence = 55;
  } else if (MonsterHasTrait(monster, kMonsterTraitIntelligence75)) {
    intelligence = 75;
  } else if (MonsterHasTrait(monster, kMonsterTraitIntelligence25)) {
    intelligence = 25;
  } else if (MonsterHasTrait(monster, kMonsterTraitIntelligence90)) {
    intelligence = 90;
  } else if (MonsterHasTrait(monster, kMonsterTraitMindless)) {
    intelligence = 0;
  } else if (MonsterHasTrait(monster, kMonsterTraitIntelligence100)) {
    intelligence = 100;
  } else {
    FatalError("No intelligence level for monster type %d.", monster->type);
  }
  // This can only raise the value: 25 or even the mindless 0 becomes 90, while 100 stays.
  if (HasKeenBossMind(monster)) intelligence = std::max(intelligence, 90);
  return intelligence;
}

// The level is a percentage of the maximum hit points. A keen boss mind changes it for mindless
// kinds alone; a boss of intelligence 25 keeps 30.
int MonsterCriticalWoundLevel(const Monster* monster) {
  if (MonsterHasTrait(monster, kMonsterTraitIntelligence55)) return 50;
  if (MonsterHasTrait(monster, kMonsterTraitIntelligence75 | kMonsterTraitIntelligence90 |
                                   kMonsterTraitIntelligence100)) {
    return 60;
  }
  if (MonsterHasTrait(monster, kMonsterTraitIntelligence25)) return 30;
  if (MonsterHasTrait(monster, kMonsterTraitMindless)) return HasKeenBossMind(monster) ? 90 : 0;
  FatalError("No critical wound level for monster type %d.", monster->type);
}

// Once noted, the wound is not rolled for again here. At intelligence 0 the roll cannot succeed.
void MonsterNotesWound(Monster* monster) {
  if (monster->WoundNoted == 0 && Random(100) < MonsterIntelligence(monster)) {
    monster->WoundNoted = 1;
  }
}

bool MonsterWantsToFlee(const Monster* monster) {
  if (MonsterHasTrait(monster, kFearlessOrMindless)) return false;
  int intelligence = MonsterIntelligence(monster);
  // The roll is shared state and not drawn here, so repeated calls see the same number until it
  // changes. The square makes dull monsters much less likely to pass: 25 gives a limit of 6, 55
  // gives 30 and 90 gives 81.
  if (Game.MonsterTurnRoll1 > intelligence * intelligence / 100) return false;
  int target = monster->minor_target;
  if (target == kTargetPC || target >= 0) {
    int target_speed = 0;
    if (target == kTargetPC) {
      target_speed = GetPCSpeed();
    } else {
      const Monster* other = FindMonsterBySerial(target);
      // A target that is gone gives no reason to run.
      if (other == nullptr) return false;
      target_speed = GetMonsterSpeed(other);
    }
    int speed = GetMonsterSpeed(monster);
    // It cannot outrun a target much faster than itself.
    if (target_speed - speed > speed / 10) return false;
    // This roll is fresh on each call, so two calls in the same turn may disagree.
    if (Random(100) >= intelligence) return false;
  }
  int64_t critical =
      static_cast<int64_t>(MonsterCriticalWoundLevel(monster)) * monster->max_hit_points / 100;
  // A noticed or bleeding wound counts from the critical level down: 24 of 40 hit points at level
  // 60. Without either, the monster must be below a quarter, here under 10.
  if ((monster->WoundNoted != 0 || monster->bleeding != 0) && monster->hit_points <= critical) {
    return true;
  }
  return monster->hit_points < monster->max_hit_points / 4;
}

bool IsMinorActionStillValid(Monster* monster) {
  // A monster already in flight is not asked again whether to flee, or it would restart its panic
  // each time.
  if (monster->minor_action != kMonsterActionFlee) {
    if ((monster->flags & kMonsterShotAtByPC) == 0 && MonsterWantsToFlee(monster)) return false;
    // An attacker able to hit and run has to choose again each time, which gives ChooseMinorAction
    // the chance to make it step back.
    if (monster->minor_action == kMonsterActionAttackTarget && CanHitAndRun(monster)) return false;
  }
  // The same two cases as in DoShopDuty: away from the door with a debt open, or on it with
  // nothing owed.
  if (IsInAttendedShop(monster) && MonsterCanSeePC(monster)) {
    bool owes = GetPCShopDebt() > 0;
    if (!IsOnShopDoor(monster) && owes) return false;
    if (IsOnShopDoor(monster) && !owes) return false;
  }
  if (monster->type == kAncientDwarf && monster->attitude == kAttitudePeaceful &&
      !IsOnDwarvenPost(monster) && monster->minor_action == kMonsterActionWait) {
    return false;
  }
  // A limit of 0 has run out, and ActionChanged is how other code forces a new choice.
  if (monster->ActionChanged != 0 || monster->minor_value == 0) return false;
  // Waiting has no target to check, so it ends here.
  if (monster->minor_action == kMonsterActionWait) return true;
  return IsActionStillValid(monster, monster->minor_action, monster->minor_target);
}

void ChooseMinorAction(Monster* monster) {
  if (!IsMajorActionStillValid(monster)) {
    // Cleared right before the choice, so that a flag left by an earlier monster is not mistaken
    // for this one's.
    Game.ScriptedActionChosen = 0;
    ChooseMajorAction(monster);
    if (Game.ScriptedActionChosen != 0) return;
  }
  // Flight is tested before shop duty and fighting and so overrides both. A monster flagged as
  // shot at by the PC skips it.
  if ((monster->flags & kMonsterShotAtByPC) == 0 && MonsterWantsToFlee(monster)) {
    ReactToWound(monster);
    return;
  }
  if (DoShopDuty(monster)) return;
  if (monster->minor_action == kMonsterActionAttackTarget && CanHitAndRun(monster) &&
      Random(100) < MonsterIntelligence(monster)) {
    // Strike, then step back out of reach for one turn.
    int target = monster->minor_target;
    // The limit of 0 makes the next validity check fail, and the attack plan set below then leads
    // back to a strike. If the intelligence roll fails, the monster simply keeps to its major
    // plan.
    SetMinorMonsterAction(monster, kMonsterActionFlee, target, 0);
    if (target != kTargetSquare)
      SetMajorMonsterAction(monster, kMonsterActionAttack, target, kNoLimit);
    return;
  }
  // A companion that raged against a monster now gone must be brought back, as its old plan points
  // to a serial that no longer exists.
  if (monster->attitude == kAttitudeCompanion && (monster->flags & kMonsterRaging) != 0 &&
      HasLostMonsterTarget(monster)) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s seems to calm down once more.", GetMonsterSubjectName(monster).c_str());
    } else {
      PrintYouMessage("suddenly feel a strange flux of relief.");
    }
    monster->flags &= ~kMonsterRaging;
    // Set before the switch, so the follow case already applies this turn.
    SetMajorMonsterAction(monster, kMonsterActionFollow, kTargetPC, kNoLimit);
  }
  switch (monster->major_action) {
    case kMonsterActionAttack:
      // The attack takes over the target and the turn limit of the major plan.
      SetMinorMonsterAction(monster, kMonsterActionAttackTarget, monster->major_target,
                            monster->major_value);
      break;
    case kMonsterActionIdle:
      ChooseIdleAction(monster);
      break;
    case kMonsterActionFollow:
      ChooseFollowAction(monster);
      break;
    // For other major plans the minor action stays as it is.
    default:
      break;
  }
}

void ChooseMajorAction(Monster* monster) {
  // A script comes before the arena teams, and the second function is not called when the first
  // has chosen.
  if (ChooseScriptedMajorAction(monster) != 0 || ChooseArenaTeamTarget(monster) != 0) return;
  if ((monster->extra_flags & kMonsterExtraStandingOrder) != 0) {
    if (monster->attitude == kAttitudeCompanion) {
      SetMajorMonsterAction(monster, kMonsterActionFollow, kTargetPC, kNoLimit);
      return;
    }
    // A failed roll is not the end: the attitude rules below still apply.
    if (Random(100) < MonsterIntelligence(monster)) {
      SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, kNoLimit);
      SetMinorMonsterAction(monster, kMonsterActionAttackTarget, kTargetPC, kNoLimit);
      return;
    }
  }
  int attitude = monster->attitude;
  // Slightly aggravated monsters attack two times in three; the rest go on to the standard rules,
  // where they have another small chance to turn.
  if (attitude == kAttitudeAggravated ||
      (attitude == kAttitudeSlightlyAggravated && Random(3) < 2)) {
    SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, kNoLimit);
    return;
  }
  if (attitude == kAttitudeCompanion) {
    SetMajorMonsterAction(monster, kMonsterActionFollow, kTargetPC, kNoLimit);
    return;
  }
  if (attitude == kAttitudeStandard || attitude == kAttitudeSlightlyAggravated) {
    bool turns = Random(10) == 0;
    if (turns && monster->type == kAnimatedTree &&
        CurrentLevelKind() == kLevelKindMovingForest) {
      // The second roll comes on top of the first, so an animated tree in the moving forest turns
      // about once in 30000 choices.
      turns = Random(3000) == 0;
    }
    if (turns && monster->special_role != 0 && monster->ActionChanged == 0) {
      monster->attitude = kAttitudeSlightlyAggravated;
      // The attack has a limit of its own, unlike the open-ended ones above, so the plan comes up
      // for a new choice.
      SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, 10 + Random(10));
      monster->extra_flags |= kMonsterExtraTurnedAggressive;
      return;
    }
  }
  // What is left, peaceful monsters among them, idles for a while and then chooses again.
  SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, 10 + Random(10));
}

int ChooseScriptedMajorAction(Monster* monster) {
  // Hostile monsters and companions follow the general rules, so an angered shopkeeper or villager
  // drops out of his script.
  if (IsHostileAttitude(monster->attitude) || monster->attitude == kAttitudeCompanion) return 0;
  int kind = CurrentLevelKind();
  int type = monster->type;
  if (IsVillageFolk(type) && (kind == kLevelKindVezavoz || kind == kLevelKindMountainVillage)) {
    return ChooseVillagerPlan(monster);
  }
  if (type == kArenaMaster && kind == kLevelKindArenaDungeon) {
    // The middle of the span right of the map's centre: a width of 80 gives 40 + 4 + 31 / 2 = 59,
    // with the division rounding down.
    int x = MapWidth / 2 + 4 + (MapWidth - MapWidth / 2 - 9) / 2;
    int y = MapHeight - 15;
    if (monster->x == x && monster->y == y) return 0;
    return GoToSquare(monster, x, y, kNoLimit, kNoLimit);
  }
  if (type == kShopkeeper) return ChooseShopkeeperPlan(monster);
  if (type == kAncientDwarf && kind == kLevelKindDwarvenCity) {
    int x = -1;
    int y = -1;
    // Either lever will do as a post once he stands on it; the magic one is preferred when he has
    // to walk.
    if (IsOnDwarvenPost(monster) || !FindDwarvenPost(&x, &y)) return 0;
    return GoToSquare(monster, x, y, 20, kNoLimit);
  }
  if (type == kDwarvenEliteGuardian && kind == kLevelKindDwarvenCity) {
    return ChooseGuardianPost(monster);
  }
  return 0;
}

int ChooseArenaTeamTarget(Monster* monster) {
  if (CurrentLevelKind() != kLevelKindIceCastleTrainingGrounds) return 0;
  if ((monster->group != 1 && monster->group != 2) || IsMonsterHostile(monster)) return 0;
  // Subtracting from 3 swaps the teams: group 1 looks for group 2 and the other way round.
  Monster* opponent = RandomMonsterOfGroup(3 - monster->group);
  if (opponent != nullptr) {
    OrderMonsterToAttack(monster, opponent->serial);
    // Left set, the mark would make the next validity check throw the new order away.
    monster->ActionChanged = 0;
    return 1;
  }
  // With group 2 gone, group 1 turns on the PC, while group 2 without opponents goes on to groups
  // 3 and 5.
  if (monster->group == 1) {
    OrderMonsterToAttack(monster, kTargetPC);
    return 1;
  }
  opponent = RandomMonsterOfGroup(3);
  if (opponent == nullptr) opponent = RandomMonsterOfGroup(5);
  if (opponent != nullptr) {
    OrderMonsterToAttack(monster, opponent->serial);
    return 1;
  }
  // Nobody is left to fight. The result of 0 lets ChooseMajorAction go on, and the peaceful
  // attitude leads it to an idle plan unless a standing order applies.
  monster->attitude = kAttitudePeaceful;
  monster->ActionChanged = 1;
  return 0;
}

void WakeMonstersOfKindAround(int kind, int x, int y) {
  // A box of 9 by 7 squares around the centre, cut off at the map's edges: for x = 2 the columns
  // run from 0 to 6.
  for (int cx = std::max(0, x - 4); cx <= std::min(MapWidth - 1, x + 4); ++cx) {
    for (int cy = std::max(0, y - 3); cy <= std::min(MapRows() - 1, y + 3); ++cy) {
      Monster* monster = GetMonsterAt(cx, cy);
      if (monster == nullptr || monster->type != kind || monster->attitude != kAttitudeAmbushing) {
        continue;
      }
      monster->attitude = kAttitudeAggravated;
      monster->flags |= kMonsterAwake;
      // Ends the wait of the ambush, since the next validity check then fails.
      monster->ActionChanged = 1;
    }
  }
}

// Several of the answers are rolled anew on each call, so a caller that needs one consistent
// answer must keep it.
bool IsFrightenedVillager(const Monster* monster) {
  if (Game.PCIsCrowned == 0 || GetPCAlignmentGroup() != 0) return false;
  if (MonsterHasFlag(monster, kMonsterFlagDragon | kMonsterFlagUndead | kMonsterFlagDemon) != 0) {
    return false;
  }
  // A villager already fighting or fleeing the PC is left to that action, and one who cannot see
  // the PC has nothing to fear.
  if (IsTargetingPC(monster) || !MonsterCanSeePC(monster)) return false;
  // The chances depend on the level and the kind: one in two for the elder, seven in eight for
  // farmers, three in four for dwarven guardians. The same kind on another level is not
  // frightened.
  switch (CurrentLevelKind()) {
    case kLevelKindVezavoz:
      switch (monster->type) {
        case kVillageElder:
          return Random(2) == 0;
        case kFarmerMonster:
          return Random(8) < 7;
        case kChild:
        case kGoodwife:
          return true;
        default:
          return false;
      }
    case kLevelKindDwarvenCity:
      switch (monster->type) {
        case kFemaleDwarf:
        case kDwarvenChild:
          return true;
        case kDwarvenGuardian:
          return Random(4) < 3;
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace varn
