// Orders given to a monster: the plans of its next turns. A plan is a major
// action (0 attack, 1 idle, 2 follow, 7 none) and a minor action (1 wait,
// 3 go to the target, 4 flee from the target, 5 wander, 6 attack the
// target, 7 none), each with a target (a serial, -1 the PC, -2 the
// monster's position target, -3 and -4 none) and a number of turns (-1
// without limit). These setters are the only writers of the plan.
#pragma once

namespace varn {

struct Monster;

// Code 7 only stores the code and marks the plan as changed from outside;
// any other code outside 0..2 is fatal.
void SetMajorMonsterAction(Monster* monster, int action, int target, int value);
// Code 7 as above; any other code outside 1 and 3..6 is fatal. A minor
// action clears ActionChanged and, unless its target is the position,
// forgets the position target.
void SetMinorMonsterAction(Monster* monster, int action, int target, int value);
// Major action attack and minor action attack-the-target against `target`
// (a monster's serial, or -1 for the PC), without a limit of turns.
void OrderMonsterToAttack(Monster* monster, int target);
// An ambushing or peaceful monster that sees the PC greets or threatens it.
void MonsterNoticesPC(int x, int y, Monster* monster);
// The victim's kin and allies on the level turn on its attacker.
void RaiseAlarm(Monster* victim);
// The monsters within 10 squares of (x, y) react to an alarm there: against
// the PC on its square, else against the monster standing there.
void AlarmMonstersAround(int x, int y);

// Every ambushing monster in the 5 x 5 squares around (x, y) turns on the PC.
void WakeAmbushersAround(int x, int y);
}  // namespace varn
