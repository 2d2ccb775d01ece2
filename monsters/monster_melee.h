// Melee of monsters: a monster's bout against the PC, against another
// monster, and the deadly aura that harms what stands around it.
#pragma once

namespace varn {

struct Monster;

// The attacks of one turn of the monster on (x, y) against the PC.
void MonsterAttacksPC(int x, int y);
// The attacks of one turn of the monster on (x, y) against the monster on
// (target_x, target_y); the target may die.
void MonsterAttacksMonster(int x, int y, int target_x, int target_y);
// The aura of a monster with the deadly-aura ability.
void MonsterAuraAttack(Monster* monster);

}  // namespace varn
