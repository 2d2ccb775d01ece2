// A monster's move: the step choosers (direct approach, trail, flight,
// teleport) and MoveMonster, which does at most one thing: a teleport, a
// summoning, a spell, an item, a trap, a wall, a door, an attack on whoever
// stands in the way, or the step itself with its consequences. The path
// search has its own header (monster_paths.h).
#pragma once

namespace varn {

struct Monster;

// (x, y) is the monster's own square or a neighbour, or (-1, -1) for none;
// any other square is fatal. The monster may be gone afterwards.
void MoveMonster(Monster* monster, int x, int y);
// Given the target square in (x, y), the step towards it.
void StepTowardsTarget(const Monster* monster, int* x, int* y);
// The first fitting neighbour around the direction towards (tx, ty);
// (x, y) stays as it was when none fits.
void SidestepTowards(const Monster* monster, int tx, int ty, int* x, int* y);
bool MonsterFollowsTrail(const Monster* monster);
int MonsterTrackingChance(const Monster* monster);
// The destination of a fleeing monster; (-1, -1) to stay. It may set the
// teleport or summon wish, or turn a cornered monster to fight.
void ChooseFleeStep(Monster* monster, int* x, int* y);
int RateFleeSquare(const Monster* monster, int x, int y, int threat_x, int threat_y);
bool MayLeaveLevel(const Monster* monster);
// True when the monster teleported.
bool TeleportMonsterRandomly(Monster* monster);
// The facing of a step; a random one without a step.
int StepDirection(int x1, int y1, int x2, int y2);
// The speed and energy of a target (-1 the PC or a serial); any other
// target, or a serial of no monster, is fatal.
void GetTargetData(int target, int* speed, int* energy);
bool CanHitAndRun(const Monster* monster);
bool IsHitAndRunPossible(const Monster* monster);
// A minor target that is no monster on the level becomes the PC.
void RefreshMinorTarget(Monster* monster);

}  // namespace varn
