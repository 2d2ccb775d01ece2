// Ranged attacks of monsters: the range of breath and missiles, the lines
// of fire, the direction of an attack, and the breath and missile attacks.
#pragma once

namespace varn {

struct Monster;

bool IsTargetInMonsterBreathRange(const Monster* monster);
bool CanMonsterBreatheAtTarget(const Monster* monster);
bool IsInMonsterAttackRange(const Monster* monster, int x, int y);
bool CanMonsterFireAtTarget(const Monster* monster);
// No wall or closed door on the straight line between the two squares.
bool IsStraightPathOpen(int x0, int y0, int x1, int y1);
// The direction from the monster towards its minor target; -1 without one.
int GetMonsterTargetDirection(const Monster* monster);
void MonsterBreathAttack(Monster* monster, int direction);
void MonsterMissileAttack(Monster* monster);

}  // namespace varn
