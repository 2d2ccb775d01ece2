// Orders given to a monster: the plans of its next turns.
#pragma once

namespace varn {

struct Monster;

// Major action attack and minor action attack-the-target against `target`
// (a monster's serial, or -1 for the PC), without a limit of turns.
void OrderMonsterToAttack(Monster* monster, int target);
// The monsters within 10 squares of (x, y) react to an alarm there: against
// the PC on its square, else against the monster standing there.
void AlarmMonstersAround(int x, int y);

}  // namespace varn
