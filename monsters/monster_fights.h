// Melee that is neither the PC's weapon attack nor a monster's attack on the
// PC: one monster's bout against another (MonsterAttacksMonster, declared
// with the monsters' melee), the PC's kick (PCKickMonsterAt, declared with
// the PC's melee), and the vortices that explode instead of striking.
#pragma once

namespace varn {

struct Monster;

// The monster on (x, y) dies on behalf of `attacker`: a companion's kill
// brings the victim's special consequences, and the attacker counts as the
// one whose attack is being resolved while the victim dies.
void MonsterKillsMonsterAt(const Monster* attacker, int x, int y);

}  // namespace varn
