// Orders given to a monster: the plans of its next turns, and the reactions
// that hand out orders when something happens (the PC is noticed, a monster
// is attacked, an alarm sounds). A plan is a major action (0 attack, 1 and 2
// long-term orders, 7 none) and a minor action (1 and 3 go to the target,
// 4 flee, 5 wander, 6 attack the target, 7 none), each with a target (a
// serial, -1 the PC, -2 the monster's position target, other negatives
// none) and a value. The two setters are the only writers of the plan.
#pragma once

namespace varn {

struct Monster;

// 1 normally; 0 while the noise of the PC's attack alerts the monsters in
// view, which turns off the Stealth test of MonsterNoticesPC.
extern int StealthNoticeFlag;

// Code 7 only stores the code and marks the monster idle; any other code
// outside 0..2 is fatal. Major action 0 spreads to a group that acts as one
// and frees a held monster.
void SetMajorMonsterAction(Monster* monster, int action, int target, int value);
// Code 7 as above; any code other than 1, 3, 4, 5 and 6 is fatal. Minor
// action 6 spreads to a group that acts as one and may start a charge.
void SetMinorMonsterAction(Monster* monster, int action, int target, int value);
// Major action 0 and minor action 6 against `target` (a serial or -1).
void OrderMonsterToAttack(Monster* monster, int target);
// The monster turns on another (unless it is attacking the PC).
void TurnMonsterAgainst(Monster* monster, const Monster* other);
// 1 when the monster was turned on the monster whose attack is being
// resolved.
int RetaliateAgainstAttacker(Monster* monster);
// An ambushing or peaceful monster on (x, y) that sees the PC greets or
// threatens it.
void MonsterNoticesPC(int x, int y, Monster* monster);
// The victim's kin and allies on the level turn on its attacker.
void RaiseAlarm(Monster* victim);
// The monsters within 10 squares of (x, y) react to an alarm there: against
// the PC on its square, else against the monster standing there.
void AlarmMonstersAround(int x, int y);
// The hive's monsters turn on the attacker or wake.
void AlarmHive();
// Ambushers in the 5 x 5 squares around (x, y), or on the whole level,
// become hostile and alert.
void WakeAmbushersAround(int x, int y);
void WakeAllAmbushers();
// Half of the level's monsters that are not peaceful become hostile.
void AggravateLevelMonsters();
// The master necromancer's one-time grin that wakes the level.
void MonsterGrinsEvilly(Monster* monster);
// Monsters of `type` that watch the PC eat one of their kind become enraged.
void EnrageWatchingMonsters(int type);

}  // namespace varn
