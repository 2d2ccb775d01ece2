// For now: no target is in range or line, so monsters approach; directions are plain.
#include "core/directions.h"
#include "monsters/monster.h"
#include "monsters/monster_ranged.h"
#include "monsters/monster_turn.h"

namespace varn {

bool IsTargetInMonsterBreathRange(const Monster*) { return false; }
bool CanMonsterBreatheAtTarget(const Monster*) { return false; }
bool IsInMonsterAttackRange(const Monster*, int, int) { return false; }
bool CanMonsterFireAtTarget(const Monster*) { return false; }
bool IsStraightPathOpen(int, int, int, int) { return false; }

int GetMonsterTargetDirection(const Monster* monster) {
  int x = -1;
  int y = -1;
  GetTargetPosition(monster, monster->minor_target, &x, &y, false);
  if (x < 0 || (x == monster->x && y == monster->y)) return -1;
  return DirectionTowards(monster->x, monster->y, x, y);
}

void MonsterBreathAttack(Monster*, int) {}
void MonsterMissileAttack(Monster*) {}

}  // namespace varn
