// What the PC sees of monsters and what monsters see: of the PC, of each
// other, of squares and of their targets. Monster sight has a range by kind,
// needs light unless the monster sees in the dark, and ignores an invisible
// PC unless the monster sees invisible. Also the counting, picking and
// ordering of the monsters the PC sees.
#pragma once

namespace varn {

struct Monster;

// The PC sees the monster's square, lit, and the monster is not invisible
// to it (every monster counts as seen while the whole level is revealed).
bool CanPCSeeMonster(const Monster* monster);
inline bool Seen(const Monster* monster) { return CanPCSeeMonster(monster); }
// As a game distance (twice the range in squares).
int MonsterSightRange(const Monster* monster);
bool MonsterCanSeePC(const Monster* monster);
// A null other counts as seen; a null watcher is fatal.
bool MonsterCanSeeMonster(const Monster* watcher, const Monster* other);
bool MonsterCanSeeSquare(const Monster* monster, int x, int y);
bool MonsterCanSeeTarget(const Monster* monster);

// Kinds of CountVisibleMonsters and GetVisibleMonster.
inline constexpr int kVisibleCompanions = 0;
inline constexpr int kVisibleOthers = 1;
inline constexpr int kVisibleAll = 2;
// The monsters the PC sees that do not lurk as mimics, in list order.
int CountVisibleMonsters(int kind);
// The n-th from 0; fewer is fatal.
Monster* GetVisibleMonster(int n, int kind);
// Reorders the list for the look command: the monsters the PC sees come
// nearest first and, at equal distance, most threatening first.
void SortMonsterListForTargeting();
bool IsVisibleMonsterOfTypeAdjacent(int type);

}  // namespace varn
