/*
 * Carries a monster through its turn, from the energy it costs to the bookkeeping at the end, and
 * answers the questions about targets, squares and plans that come up on the way. MonsterTurn
 * settles the plan, ActionStage turns the minor action into a fight or a walk, and the walks meet
 * in MovementBlock, which hands one square to MoveMonster. A square of (-1, -1) means that no
 * square is known. The stages also talk through fields of Game such as TeleportWish and
 * MonsterViewChanged, which MonsterTurn clears before the first stage runs.
 */
#include "monsters/monster_turn.h"

#include <climits>
#include <cstdlib>

#include "character/alignment.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "data/monster_kinds.h"
#include "monsters/attack_range.h"
#include "monsters/monster.h"
#include "monsters/monster_behaviours.h"
#include "monsters/monster_calls.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_movement.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_paths.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_ranged.h"
#include "monsters/monster_status.h"
#include "monsters/monster_values.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kWalkReasonMonster = 3;

// The range test needs the vortex kinds to stay numbered without a gap or a stranger between fire
// and acid.
bool IsVortex(int type) { return type >= kFireVortex && type <= kAcidVortex; }

bool IsStunned(const Monster* monster) { return monster->stun_timer != 0; }
bool IsConfused(const Monster* monster) { return monster->confusion_timer > 0; }

bool IsOnSquare(int x, int y, int other_x, int other_y) { return x == other_x && y == other_y; }

// A monster on magma that is not immune and has its wits burns: it wants out.
bool FeelsMagma(const Monster* monster) {
  return GetTile(monster->x, monster->y) == kTileMagma &&
         MonsterSpecialDefense(monster, kMonsterDefenseFireImmune) == 0 && !IsBlind(monster) &&
         !IsStunned(monster) && !IsConfused(monster);
}

bool CanTeleport(const Monster* monster) {
  return MonsterHasAbility(monster, kMonsterAbilityTeleports);
}

// Ambushing and peaceful monsters are the ones that still have something to notice; with another
// attitude the function returns before the sight test.
void NoticePC(Monster* monster) {
  if (monster->attitude != kAttitudeAmbushing && monster->attitude != kAttitudePeaceful) return;
  if (!MonsterCanSeePC(monster)) return;
  // Pit dwellers, and kinds that see through rock, notice only along an open line.
  bool watchful = (monster->flags & kMonsterPitMember) != 0 ||
                  MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0;
  if (watchful && !IsLinePassable(monster->x, monster->y, Game.Vitals.x, Game.Vitals.y)) return;
  MonsterNoticesPC(monster->x, monster->y, monster);
}

// The movement block: a random step where the monster has no better idea,
// a teleport where it wants one, and the move itself.
void MovementBlock(Monster* monster, int x, int y) {
  int intelligence = MonsterIntelligence(monster);
  // Magma comes before the other cases. With neither an escape nor a teleport the given square
  // passes through unchanged, even when it is (-1, -1).
  if (FeelsMagma(monster)) {
    if (HasMagmaEscape(monster)) {
      ChooseMagmaEscape(monster, &x, &y);
    } else if (CanTeleport(monster)) {
      Game.TeleportWish = 1;
    }
  } else if (x < 0 || IsStunned(monster) || (IsBlind(monster) && Random(3) < 2) ||
             IsConfused(monster)) {
    ChooseRandomStep(monster, &x, &y);
    // A monster that wanders by choice does not teleport. For the others intelligence is the
    // percentage, cut to a quarter by confusion and to a twentieth by a stun when the PC is a
    // thief or beastfighter: intelligence 40 gives 40%, confused 10%.
    if (CanTeleport(monster) && monster->minor_action != kMonsterActionWander) {
      bool teleport = Random(100) < intelligence;
      if (teleport && IsConfused(monster)) teleport = Random(4) == 0;
      if (teleport && IsStunned(monster) &&
          (Game.Identity.classIndex == kThief || Game.Identity.classIndex == kBeastfighter)) {
        teleport = Random(20) == 0;
      }
      if (teleport) Game.TeleportWish = 1;
    }
  }
  // The wish has to be set before this call, because MonsterTurn clears it at the start of the
  // next turn.
  MoveMonster(monster, x, y);
}

void Flee(Monster* monster) {
  int x = -1;
  int y = -1;
  // When the god wishes itself away, x and y stay -1, so off magma MovementBlock draws a random
  // step to go with the wish.
  if (monster->type == kElderChaosGod && CanPCSeeMonster(monster) && Random(12) == 0) {
    Game.TeleportWish = 1;
  } else {
    ChooseFleeStep(monster, &x, &y);
  }
  MovementBlock(monster, x, y);
}

// Towards the target square (x, y), which may still be unknown.
void GoToTarget(Monster* monster, int x, int y) {
  int target = monster->minor_target;
  // Attack passes the square it has already looked up, so a stunned monster's random aim is not
  // drawn a second time. ActionStage passes (-1, -1) and gets the lookup here.
  if (!IsOnMap(x, y)) GetTargetPosition(monster, target, &x, &y, true);
  if (x < 0) {
    MovementBlock(monster, -1, -1);
    return;
  }
  int step_x = -1;
  int step_y = -1;
  bool found = false;
  // Path finding serves targets that are monsters or squares. For the PC it is tried when the
  // monster has the courage trait; other hunters use the sight and trail rules below.
  if (target >= 0 || target == kTargetSquare ||
      (target == kTargetPC && MonsterHasTrait(monster, kMonsterTraitCourage100))) {
    found = FindPathStep(monster, &step_x, &step_y);
  }
  if (!found) {
    if (target == kTargetPC) {
      if (MonsterCanSeePC(monster)) {
        step_x = x;
        step_y = y;
        StepTowardsTarget(monster, &step_x, &step_y);
      } else if (MonsterFollowsTrail(monster)) {
        // The trail is read at the monster's own square and gives a direction, which StepPosition
        // turns into the neighbouring square.
        StepPosition(monster->x, monster->y, &step_x, &step_y, GetPCTrail(monster->x, monster->y));
      } else if (CanTeleport(monster) && Random(100) < MonsterIntelligence(monster)) {
        // The step is still (-1, -1) here, so MovementBlock makes a random step of it and may set
        // the wish as well.
        Game.TeleportWish = 1;
      }
    } else {
      step_x = x;
      step_y = y;
      StepTowardsTarget(monster, &step_x, &step_y);
    }
  }
  // If the minor action is fleeing by now, the step found above is dropped and Flee picks its own.
  if (monster->minor_action == kMonsterActionFlee) {
    Flee(monster);
  } else {
    MovementBlock(monster, step_x, step_y);
  }
}

// Prints at most a message: one time in four when the monster cannot see the PC, one in two when
// it can, and nothing when the PC cannot see the monster.
void SwingAtAir(const Monster* monster) {
  if (!CanPCSeeMonster(monster)) return;
  if (!MonsterCanSeePC(monster)) {
    if (Random(4) == 0) {
      PrintMessage("%s seems to search for someone or something.",
                   GetMonsterSubjectName(monster).c_str());
    }
  } else if (Random(2) == 0) {
    PrintMessage("%s seems to be very confused.", GetMonsterSubjectName(monster).c_str());
  }
}

void Melee(Monster* monster, int x, int y) {
  int direction = GetMonsterTargetDirection(monster);
  if (direction >= 0) monster->Facing = direction;
  // One time in six a spell is tried first, and if it succeeds it replaces the blow.
  if (Random(6) == 0 && MonsterCastAtTarget(monster, monster->minor_target)) return;
  Monster* other = GetMonsterAt(x, y);
  // The square may be a random neighbour chosen by a stun, so whoever stands there is struck,
  // intended or not. The monster's own square counts as adjacent, hence the test that it does not
  // hit itself.
  if (other != nullptr && other != monster) {
    MonsterAttacksMonster(monster->x, monster->y, x, y);
  } else if (IsOnSquare(x, y, Game.Vitals.x, Game.Vitals.y) &&
             (MonsterCanSeePC(monster) || Random(4) == 0)) {
    MonsterAttacksPC(monster->x, monster->y);
  } else {
    SwingAtAir(monster);
  }
}

// Breath, missiles, a summoning or a call; false when none applies.
bool RangedAttack(Monster* monster, int x, int y) {
  int intelligence = MonsterIntelligence(monster);
  // The first attack that succeeds ends the search, so the order is a ranking. The rolls stop at
  // the first failed condition; moving a condition changes how many random numbers are drawn. A
  // breath power of 4 passes EitherRollIsZero 7 times in 16.
  if (MonsterHasAbility(monster, kMonsterAbilityBreath) &&
      EitherRollIsZero(GetMonsterAbilityPower(monster, kMonsterAbilityBreath)) &&
      Random(100) < intelligence && IsTargetInMonsterBreathRange(monster) &&
      CanMonsterBreatheAtTarget(monster) && IsStraightPathOpen(monster->x, monster->y, x, y) &&
      MonsterBreathAttack(monster, DirectionTowards(monster->x, monster->y, x, y))) {
    return true;
  }
  if (MonsterHasAbility(monster, kMonsterAbilityMissiles) &&
      (monster->flags & kMonsterMissileUsedUp) == 0 &&
      EitherRollIsZero(GetMonsterAbilityPower(monster, kMonsterAbilityMissiles)) &&
      IsInMonsterAttackRange(monster, x, y) && Random(100) < intelligence &&
      CanMonsterFireAtTarget(monster) && MonsterMissileAttack(monster)) {
    return true;
  }
  if (CanMonsterSummonHelp(monster)) {
    int value = GetMonsterAbilityValue(monster, kMonsterAbilitySummonsHelp);
    // Two independent chances: a value of 10 succeeds with 1 - 19/20 * 9/10, or 14.5%. A monster
    // that cannot see its target must then also pass its intelligence and a 1 in 50 roll.
    if ((RollIsZero(2 * value) || RollIsZero(value)) &&
        (MonsterCanSeeTarget(monster) || (Random(100) < intelligence && Random(50) == 0))) {
      MonsterSummonsHelp(monster, monster->x, monster->y);
      return true;
    }
  }
  if (CanCallBrethren(monster)) {
    int power = GetMonsterAbilityPower(monster, kMonsterAbilitySwarms);
    // Power is tested first so that RollDice is not given a die without sides. Companions do not
    // call their brethren.
    if (power > 0 && RollDice("1d%d", power) == 1 && monster->attitude != kAttitudeCompanion &&
        (MonsterCanSeeTarget(monster) || (Random(100) < intelligence && Random(20) == 0))) {
      MonsterCallsBrethren(monster, monster->x, monster->y);
      return true;
    }
  }
  return false;
}

void Attack(Monster* monster) {
  int x = -1;
  int y = -1;
  GetTargetPosition(monster, monster->minor_target, &x, &y, true);
  bool melee = IsNextToSquare(monster, x, y);
  // Handicaps multiply: a stunned monster strikes one time in eight, a blind one in four, one that
  // is both 1 in 32. A missed chance is not a lost turn, since the ranged attacks and then the
  // approach are still tried.
  if (melee && IsStunned(monster)) melee = Random(8) == 0;
  if (melee && IsBlind(monster)) melee = Random(4) == 0;
  if (melee) {
    Melee(monster, x, y);
    return;
  }
  if (RangedAttack(monster, x, y)) return;
  GoToTarget(monster, x, y);
}

void ActionStage(Monster* monster) {
  // Confusion and magma that can be left override the plan without changing it. A monster on magma
  // with no way out goes on with its action, and MovementBlock may then wish for a teleport.
  if (IsConfused(monster) || (FeelsMagma(monster) && HasMagmaEscape(monster))) {
    MovementBlock(monster, -1, -1);
    return;
  }
  switch (monster->minor_action) {
    case kMonsterActionGoTo:
      GoToTarget(monster, -1, -1);
      break;
    case kMonsterActionFlee:
      Flee(monster);
      break;
    case kMonsterActionWander:
      MovementBlock(monster, -1, -1);
      break;
    case kMonsterActionAttackTarget:
      Attack(monster);
      break;
    // An idle monster, or one with an action not listed here, stays where it is.
    default:
      break;
  }
}

void EndOfTurn(int serial, int start_x, int start_y) {
  // The view is refreshed before the monster is looked up, because the change may come from a
  // monster that no longer exists.
  if (Game.MonsterViewChanged != 0) {
    UpdateView();
    if (!IsPCInvisible() || PCHasIntrinsic(kSeeInvisible)) DrawPCSquare();
    Game.MonsterViewChanged = 0;
  }
  Monster* monster = FindMonsterBySerial(serial);
  if (monster == nullptr) return;
  monster->WoundNoted = 0;
  if (monster->x != start_x || monster->y != start_y) {
    monster->previous_x = start_x;
    monster->previous_y = start_y;
  } else {
    // (-1, -1) records that the monster ended the turn where it began.
    monster->previous_x = -1;
    monster->previous_y = -1;
  }
  monster->flags &= ~kMonsterShotAtByPC;
  ClearWebIfGone(monster);
}

}  // namespace

// The second draw happens when the first misses: n = 10 gives 19%, n = 1 is certain. Zero or a
// negative n is false without a draw, which lets an ability without power fail quietly.
bool EitherRollIsZero(int n) { return n > 0 && (Random(n) == 0 || Random(n) == 0); }
bool RollIsZero(int n) { return n > 0 && Random(n) == 0; }

int MonsterTurn(Monster* monster) {
  // The bounds keep the doubling from overflowing an int. The maximum is set to the doubled
  // current value, so a monster at 30 of 50 becomes 60 of 60, and this repeats each turn while the
  // flag is set.
  if (Game.SaveTamperedFlag != 0 && monster->hit_points <= INT_MAX / 2 &&
      monster->hit_points >= INT_MIN / 2) {
    monster->hit_points *= 2;
    monster->max_hit_points = monster->hit_points;
  }
  if (CanPCSeeMonster(monster)) monster->extra_flags |= kMonsterExtraSeenByPC;
  Game.TeleportWish = 0;
  Game.SummonWish = 0;
  // Taken before the first stage, since afterwards the monster may be gone and the pointer
  // useless. EndOfTurn works from these three values.
  const int serial = monster->serial;
  const int start_x = monster->x;
  const int start_y = monster->y;
  if (monster->attitude == kAttitudeCompanion) {
    monster->group = 0;
    monster->extra_flags &= ~kMonsterExtraPackAttack;
  }
  // The number handed to the check grows by 20 for each step of distance: 100 for an unseen vortex
  // 5 away. One success marks the whole round until ResetPerActionMonsterState clears it.
  if (IsVortex(monster->type) && !CanPCSeeMonster(monster) && !IsPCDeaf() &&
      PCSkillCheck(kSkillListening, 20 * DistanceToPC(monster->x, monster->y)) != 0) {
    Game.HeardVortex = 1;
  }
  // Paid before the stages, so a turn that one of them cuts short costs the same.
  monster->energy -= 1000;
  Game.MonsterViewChanged = 0;
  Game.MonsterTurnRoll1 = 1 + Random(100);
  Game.MonsterTurnRoll2 = 1 + Random(100);

  // A nonzero result may mean that the monster was deleted, so these returns leave without
  // touching the pointer again.
  if (MonsterStatusStage(monster) != 0) return 1;
  if (monster->type != kStoneOoze && MonsterTryToBreed(monster) != 0) return 1;
  if (MonsterSpecialDefense(monster, kMonsterDefenseMimic) != 0 && UpdateMimic(monster) != 0) {
    return 1;
  }
  NoticePC(monster);
  ReactToSurroundings(monster);
  if (!IsMinorActionStillValid(monster)) ChooseMinorAction(monster);
  // Cleared once the plan is settled, because IsGivenActionStillValid takes a set ActionChanged as
  // the end of an action.
  monster->ActionChanged = 0;
  // The values count down to 0, where IsGivenActionStillValid ends the action. A negative value is
  // not counted and sets no time limit.
  if (monster->minor_value > 0) --monster->minor_value;
  if (monster->major_value > 0) --monster->major_value;
  if (MonsterHasAbility(monster, kMonsterAbilityDeadlyAura)) {
    MonsterAuraAttack(monster);
    // The aura attack may cost the monster its life, so it is looked up again before it acts.
    monster = FindMonsterBySerial(serial);
  }
  if (monster != nullptr) ActionStage(monster);
  EndOfTurn(serial, start_x, start_y);
  return 0;
}

void InterruptWalkAfterMonsterTurn(Monster* monster) {
  // The first step of a walk is not interrupted, whatever is in view.
  if (PCWalk().WalkActive == 0 || Game.WalkCarefullyActive == 0 || Turn.WalkStepCount <= 1) return;
  if (monster == nullptr || !CanPCSeeMonster(monster)) return;
  bool threat =
      monster->attitude == kAttitudeAggravated ||
      monster->attitude == kAttitudeSlightlyAggravated ||
      (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC) ||
      (monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC);
  if (!threat) return;
  InterruptWalkingUnlessAttacking(kWalkReasonMonster);
  NotifyGameEvent(kMonsterThreatensEvent);
}

void ResetPerActionMonsterState() {
  int level = GetDungeonLevel();
  // Level 6 gives a split budget of 1 and level 7 one of 2. The spawn budget below is 1 up to
  // level 29 and 2 from level 30.
  Game.SplitBudget = CurrentLevelKind() == kLevelKindIntenseTension ? 100 : (level + 5) / 6;
  Game.SpawnBudget = std::max(1, level / 15);
  Game.InvisibleMonsterNear = 0;
  Game.InvisibleMonsterDistance = 1000;
  if (CurrentLevelKind() == kLevelKindAncientLibrary) {
    ++Game.LibrarySilenceTurns;
    // A single failed stealth check ends the silence; nothing in this function restores it.
    if (PCSkillCheckDefault(kSkillStealth) == 0) Game.LibrarySilenceKept = 0;
  }
  Game.HeardVortex = 0;
  LawFeelingFlag = 0;
  // Fright counts the attacks since the PC's last action only.
  ResetFrighteningAttacks();
}

void ClearWebIfGone(Monster* monster) {
  if (monster->StuckInWeb != 0 && GetFeature(monster->x, monster->y) != kFeatureWeb) {
    // The field and its status bit go together; clearing one alone would leave the monster half
    // caught.
    monster->StuckInWeb = 0;
    monster->status_bits &= ~kMonsterStatusWeb;
  }
}

void GetTargetPosition(const Monster* monster, int target, int* x, int* y, bool allow_confusion) {
  // The coin for a stunned monster is tossed anew at each call, so two calls in one turn may
  // disagree. The neighbour can lie off the map, which is why callers test IsOnMap.
  if (allow_confusion && (IsConfused(monster) || (IsStunned(monster) && Random(2) == 1))) {
    StepPosition(monster->x, monster->y, x, y, Random(8));
    return;
  }
  *x = -1;
  *y = -1;
  if (target == kTargetPC) {
    *x = Game.Vitals.x;
    *y = Game.Vitals.y;
  } else if (target == kTargetSquare) {
    *x = monster->target_x;
    *y = monster->target_y;
  } else if (target >= 0) {
    // A serial that no longer finds a monster leaves (-1, -1), and IsActionStillValid then ends
    // the action.
    if (const Monster* other = FindMonsterBySerial(target)) {
      *x = other->x;
      *y = other->y;
    }
  }
}

bool IsNextToSquare(const Monster* monster, int x, int y) {
  return IsOnMap(x, y) && std::abs(x - monster->x) <= 1 && std::abs(y - monster->y) <= 1;
}

bool IsActionStillValid(const Monster* monster, int action, int target) {
  int x = -1;
  int y = -1;
  // Asked without confusion, so that a random aim neither ends a plan nor prolongs it.
  GetTargetPosition(monster, target, &x, &y, false);
  if (x < 0 || y < 0) return false;
  if (action == kMonsterActionGoTo && IsNextToSquare(monster, x, y)) return false;
  return true;
}

bool IsMajorActionStillValid(const Monster* monster) {
  return IsGivenActionStillValid(monster, monster->major_action, monster->major_target,
                                 monster->major_value);
}

bool IsGivenActionStillValid(const Monster* monster, int action, int target, int value) {
  // Tested before the idle case, so idling also ends when its value runs out or the action was
  // changed.
  if (monster->ActionChanged != 0 || value == 0) return false;
  if (action == kMonsterActionIdle) return true;
  return IsActionStillValid(monster, action, target);
}

void ChooseRandomStep(const Monster* monster, int* x, int* y) {
  // One of the eight offsets, as a draw of both offsets repeated until they
  // are not both 0 would give, but in a single bounded draw.
  static constexpr int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                         {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  bool tunnels = MonsterHasAbility(monster, kMonsterAbilityDigs);
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int* offset = kOffsets[Random(8)];
    *x = monster->x + offset[0];
    *y = monster->y + offset[1];
    if (CanMonsterEnter(monster, *x, *y)) return;
    int tile = GetTile(*x, *y);
    // CanMonsterEnter refuses plain rock and walls, so a digger's squares are accepted here.
    if (tunnels && IsOnMap(*x, *y) && (tile == kTileRock || tile == kTileWall)) return;
  }
}

bool HasMagmaEscape(const Monster* monster) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(monster->x, monster->y, &x, &y, direction);
    // ChooseMagmaEscape repeats this test and stops the game when it finds no square, so the two
    // conditions must stay the same.
    if (IsOnMap(x, y) && GetTile(x, y) != kTileMagma && CanMonsterEnter(monster, x, y)) return true;
  }
  return false;
}

void ChooseMagmaEscape(const Monster* monster, int* x, int* y) {
  int squares_x[kDirectionCount];
  int squares_y[kDirectionCount];
  int count = 0;
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int cx = 0;
    int cy = 0;
    StepPosition(monster->x, monster->y, &cx, &cy, direction);
    if (IsOnMap(cx, cy) && GetTile(cx, cy) != kTileMagma && CanMonsterEnter(monster, cx, cy)) {
      squares_x[count] = cx;
      squares_y[count] = cy;
      ++count;
    }
  }
  // Must come before the draw, which needs at least one square to choose from.
  if (count == 0) FatalError("Unable to flee from magma at %d, %d.", monster->x, monster->y);
  int choice = Random(count);
  *x = squares_x[choice];
  *y = squares_y[choice];
}

}  // namespace varn
