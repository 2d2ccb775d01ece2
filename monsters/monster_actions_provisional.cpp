// For now: plans are stored without group spread or charge; noticing and alarms do
// nothing; ambushers woken by an attack turn on the PC.
#include "core/failure.h"
#include "monsters/monster.h"
#include "monsters/monster_actions.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"

namespace varn {

namespace {

// An attack frees a monster that was held in place.
void StartAttack(Monster* monster) { monster->extra_flags &= ~kMonsterExtraHeldInPlace; }

}  // namespace

// Code 7 returns before the target and the turns are written, so the old ones stay in the record.
// Readers must test the action together with its target, as IsSetAgainstPC does.
void SetMajorMonsterAction(Monster* monster, int action, int target, int value) {
  if (action == kMonsterActionNone) {
    monster->major_action = action;
    monster->ActionChanged = 1;
    return;
  }
  if (action < kMonsterActionAttack || action > kMonsterActionFollow) {
    FatalError("Invalid major monster action: %d", action);
  }
  monster->major_action = action;
  monster->major_target = target;
  // The record holds the turns in 16 bits, so a count above 32767 would not survive the cast; -1
  // passes unchanged.
  monster->major_value = static_cast<int16_t>(value);
  if (action == kMonsterActionAttack) StartAttack(monster);
}

void SetMinorMonsterAction(Monster* monster, int action, int target, int value) {
  if (action == kMonsterActionNone) {
    monster->minor_action = action;
    monster->ActionChanged = 1;
    return;
  }
  // The legal codes have a gap: 2 is a major action only, so it fails both tests here and ends in
  // the fatal error.
  if (action != kMonsterActionWait &&
      (action < kMonsterActionGoTo || action > kMonsterActionAttackTarget)) {
    FatalError("Invalid minor monster action: %d", action);
  }
  monster->minor_action = action;
  monster->minor_target = target;
  monster->minor_value = static_cast<int16_t>(value);
  // A caller that passes kTargetSquare sets target_x and target_y itself; they are kept here,
  // while any other target resets both to -1.
  if (target != kTargetSquare) {
    monster->target_x = -1;
    monster->target_y = -1;
  }
  monster->ActionChanged = 0;
  if (action == kMonsterActionAttackTarget) StartAttack(monster);
}

// The minor order comes second because it clears ActionChanged, which leaves the monster with a
// settled plan.
void OrderMonsterToAttack(Monster* monster, int target) {
  SetMajorMonsterAction(monster, kMonsterActionAttack, target, kNoLimit);
  SetMinorMonsterAction(monster, kMonsterActionAttackTarget, target, kNoLimit);
}

void MonsterNoticesPC(int, int, Monster*) {}
void RaiseAlarm(Monster*) {}

void AlarmMonstersAround(int, int) {}

// Covers 25 squares, the centre included. It gives no attack order: ActionChanged makes each woken
// monster choose its own action.
void WakeAmbushersAround(int x, int y) {
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      Monster* monster = GetMonsterAt(x + dx, y + dy);
      if (monster == nullptr || monster->attitude != kAttitudeAmbushing) continue;
      monster->attitude = kAttitudeAggravated;
      monster->ActionChanged = 1;
      monster->flags |= kMonsterAwake;
    }
  }
}

}  // namespace varn
