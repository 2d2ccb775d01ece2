// Orders given to a monster: the plans of its next turns.
#pragma once

namespace varn {

struct Monster;

// Major action attack and minor action attack-the-target against `target`
// (a monster's serial, or -1 for the PC), without a limit of turns.
void OrderMonsterToAttack(Monster* monster, int target);

}  // namespace varn
