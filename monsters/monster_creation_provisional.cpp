// For now: no monster can be made; only deaths are counted.
#include "monsters/monster_creation.h"

#include <array>

#include "monsters/monster_definition.h"

namespace varn {

namespace {

std::array<int, kMonsterKindCount> death_counts{};

}  // namespace

Monster* CreateMonster(int) { return nullptr; }
Monster* CreateRandomUndead() { return nullptr; }
int GetMonsterTypeKillCount(int) { return 0; }
int GetMonsterTypeDeathCount(int type) {
  return IsValidMonsterType(type) ? death_counts[type] : 0;
}
void CountMonsterTypeDeath(int type) {
  if (IsValidMonsterType(type)) ++death_counts[type];
}
void ComputeMonsterGenerationWeights() {}
void EmpowerMonster(Monster*, int, int) {}
int RandomFungoidType() { return 456; }
void ResetMonsterDeathCounts() { death_counts.fill(0); }

}  // namespace varn
