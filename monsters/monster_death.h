// The death of monsters.
#pragma once

#include <string>

namespace varn {

struct Monster;

// "killed", or "destroyed" for a monster that is not living.
std::string GetKillVerb(const Monster* monster);
// The monster on (x, y) dies with every consequence and is deleted; no
// monster there is fatal.
void KillMonsterAt(int x, int y);
// The consequences of a kill credited to the PC (memory, records,
// experience, alignment); the caller kills the monster afterwards.
void PCKilledMonster(Monster* monster);
// The consequences of a death by other causes.
void MonsterDiedUnseen(Monster* monster, int cause);

}  // namespace varn
