// The breath and missile attacks of monsters.
#pragma once

namespace varn {

struct Monster;

// Each is true when the attack was made; otherwise the monster's turn or
// bout goes on with its next option.
bool MonsterBreathAttack(Monster* monster, int direction);
bool MonsterMissileAttack(Monster* monster);

}  // namespace varn
