// The geometry of monsters' ranged attacks: the attack range of a kind, the
// range test, the line of fire for missiles, the straight path and the
// eight lines for breath, and the direction from a monster to a square.
#pragma once

namespace varn {

struct Monster;

// The range in squares; a kind without a range flag is an error of the
// program's own table.
int GetMonsterAttackRange(const Monster* monster);
// (x, y) is inside the map and within the range in both columns and rows.
bool IsInMonsterAttackRange(const Monster* monster, int x, int y);
// The missile line to (x, y) is clear and the monster sees what stands there.
bool HasMonsterLineOfFire(const Monster* monster, int x, int y);
bool CanMonsterFireAtTarget(const Monster* monster);
// The sign-step walk from (x0, y0) towards (x1, y1) is open.
bool IsStraightPathOpen(int x0, int y0, int x1, int y1);
// 0..7 from the monster's square to (x, y); 0 for the square itself.
int MonsterAttackDirection(const Monster* monster, int x, int y);
// The direction to the monster's target square; -1 without one.
int GetMonsterTargetDirection(const Monster* monster);
// (x, y) lies on one of the eight lines from the monster and the line is clear.
bool IsOnMonsterAttackLine(const Monster* monster, int x, int y);
bool IsTargetInMonsterBreathRange(const Monster* monster);
bool CanMonsterBreatheAtTarget(const Monster* monster);

}  // namespace varn
