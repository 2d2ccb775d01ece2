// Monsters calling for help: summoners who bring allies, and kinds that
// call their brethren once.
#pragma once

namespace varn {

struct Monster;

bool CanMonsterSummonHelp(const Monster* monster);
// The summoner (may be null) calls help around (x, y).
void MonsterSummonsHelp(Monster* monster, int x, int y);
// Ability 4096, not yet used by this monster.
bool CanCallBrethren(const Monster* monster);
void MonsterCallsBrethren(Monster* monster, int x, int y);

// The monster's alluring song.
void MonsterSings(Monster* monster);
// More than two squares in view, besides the PC's, are passable and free.
bool HasFreeSquaresInView();
}  // namespace varn
