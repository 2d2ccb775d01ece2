// For now: no monster can be made and only deaths are counted; a random
// kind is any kind of the danger level, with one draw, without weights.
#include "monsters/monster_creation.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "monsters/monster_definition.h"
#include "world/level_grid.h"

namespace varn {

namespace {

std::array<int, kMonsterKindCount> death_counts{};

// One draw among the kinds of at most the level that pass the test.
template <typename Test>
int DrawKindUpToLevel(int level, Test test) {
  int count = 0;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if (GetMonsterTypeLevel(type) <= level && test(type)) ++count;
  }
  if (count == 0) return 0;
  int pick = Random(count);
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if (GetMonsterTypeLevel(type) <= level && test(type) && pick-- == 0) return type;
  }
  return 0;
}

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

int RandomMonsterType(int danger) {
  return DrawKindUpToLevel(std::max(1, danger), [](int) { return true; });
}

int RandomCorpseType() {
  return DrawKindUpToLevel(std::max(1, GetDungeonLevel()),
                           [](int type) { return GetMonsterDefinition(type).corpse_chance > 0; });
}
void ResetMonsterDeathCounts() { death_counts.fill(0); }

}  // namespace varn
