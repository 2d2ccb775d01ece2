// For now: no monster can summon help or call its brethren yet.
#include "monsters/monster_calls.h"

namespace varn {

bool CanMonsterSummonHelp(const Monster*) { return false; }
void MonsterSummonsHelp(Monster*, int, int) {}
bool CanCallBrethren(const Monster*) { return false; }
void MonsterCallsBrethren(Monster*, int, int) {}

void MonsterSings(Monster*) {}
}  // namespace varn
