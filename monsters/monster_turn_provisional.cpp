// For now: a monster's turn only spends its energy.
#include "monsters/monster_turn.h"

#include "monsters/monster.h"

namespace varn {

void MonsterTurn(Monster* monster) { monster->energy -= 1000; }
void InterruptWalkAfterMonsterTurn(Monster*) {}
void ResetPerActionMonsterState() {}
void ClearWebIfGone(Monster*) {}

}  // namespace varn
