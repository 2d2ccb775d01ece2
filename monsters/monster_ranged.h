// The breath and missile attacks of monsters.
#pragma once

namespace varn {

struct Monster;

void MonsterBreathAttack(Monster* monster, int direction);
void MonsterMissileAttack(Monster* monster);

}  // namespace varn
