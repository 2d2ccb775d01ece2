// For now: no group is summoned and no special effect or ghost's revenge happens yet; a slimy
// pool spawns one of the fungoids of the fungoid caves.
#include "core/random.h"
#include "monsters/monster_generation.h"
#include "monsters/special_effects.h"

namespace varn {

int SummonMonsterGroup(int, int, int, int, int, int) { return 0; }
void MonsterDestroysItemAt(Monster*, int, int) {}
void MonsterCrushesStone(Monster*, int, int) {}
void CureMadCarpenter(Monster*, Monster*) {}
void MonsterGrinsEvilly(Monster*) {}
void SummonEternalGuardianIncarnation(Monster*) {}

int RandomFungoidType() {
  std::span<const int> fungoids = FungoidTypes();
  return fungoids[static_cast<size_t>(Random(static_cast<int>(fungoids.size())))];
}

void RaisePriestGhostRevenge() {}

}  // namespace varn
