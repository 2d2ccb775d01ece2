// Creating monsters, and the per-kind kill and death counts.
#pragma once

namespace varn {

struct Monster;

// A new monster of the type (-1 a random one for the level), owned by the
// monster list, not yet on the map; none when no monster can be made.
Monster* CreateMonster(int type);
Monster* CreateRandomUndead();
int GetMonsterTypeKillCount(int type);
int GetMonsterTypeDeathCount(int type);
void CountMonsterTypeDeath(int type);
void ComputeMonsterGenerationWeights();
// Forgets the counts of the game before.
void ResetMonsterDeathCounts();
// The monster gains `levels` levels; unless quiet the PC is told.
void EmpowerMonster(Monster* monster, int levels, int quiet);
// A fungoid kind for a spawning slimy pool.
int RandomFungoidType();
// A random monster kind for a danger level (statues and figurines).
int RandomMonsterType(int danger);
// The monster kind of a new corpse at the current danger level.
int RandomCorpseType();

}  // namespace varn
