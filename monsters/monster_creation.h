// Creating monsters, and the per-kind death counts.
#pragma once

namespace varn {

struct Monster;

// A new monster of the type, owned by the monster list, not yet on the map;
// none when no monster can be made.
Monster* CreateMonster(int type);
int GetMonsterTypeDeathCount(int type);
// The monster gains `levels` levels; unless quiet the PC is told.
void EmpowerMonster(Monster* monster, int levels, int quiet);
// A fungoid kind for a spawning slimy pool.
int RandomFungoidType();

}  // namespace varn
