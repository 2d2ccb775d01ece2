// One monster's turn, the small services its stages share, and the
// per-action monster state.
//
// A turn is a fixed pipeline of stages: the status upkeep, breeding and
// mimicry may end it; the monster then notices the PC, reacts to its
// surroundings and, when its current action is over, chooses a new plan;
// the last stage carries out the current minor action (an attack, a ranged
// attack, a summoning or one step). A stage that deletes, moves or replaces
// the monster ends the turn, and the turn's end finds the monster again
// only by its serial.
#pragma once

namespace varn {

struct Monster;

// One turn of the monster; it spends 1000 energy. Nonzero when a stage
// ended the turn early (callers ignore it). The monster may be gone
// afterwards: look it up by serial.
int MonsterTurn(Monster* monster);
// After a monster's turn: a careful walk stops when the monster (none when
// it is gone) is seen and threatening.
void InterruptWalkAfterMonsterTurn(Monster* monster);
// After every action of the PC, timed or free: the budgets, notices and
// fright counter of the monster turns until the next action.
void ResetPerActionMonsterState();
// A monster stuck in a web on a square without one is free again.
void ClearWebIfGone(Monster* monster);

// The square of a target (a serial, -1 the PC, -2 the monster's position
// target); (-1, -1) when it has none. With allow_confusion a confused
// monster, or a stunned one half of the time, aims at a random neighbour.
void GetTargetPosition(const Monster* monster, int target, int* x, int* y, bool allow_confusion);
// (x, y) is on the map and is the monster's square or one of its neighbours.
bool IsNextToSquare(const Monster* monster, int x, int y);
// The action on the target goes on: the target has a square and, for a
// go-to, the monster is not yet next to it.
bool IsActionStillValid(const Monster* monster, int action, int target);
bool IsMajorActionStillValid(const Monster* monster);
bool IsGivenActionStillValid(const Monster* monster, int action, int target, int value);

// A random neighbour the monster may enter (or rock it tunnels through);
// after 8 failed tries the last square drawn.
void ChooseRandomStep(const Monster* monster, int* x, int* y);
// A neighbour that is not magma and that the monster may enter exists.
bool HasMagmaEscape(const Monster* monster);
// One of those neighbours at random; callers test HasMagmaEscape first.
void ChooseMagmaEscape(const Monster* monster, int* x, int* y);

}  // namespace varn
