// For now: no group is summoned, corrupted or shielded by an amulet, no
// special figure leaves its items, no special effect happens and no ghost
// takes revenge yet; a slimy pool spawns one of the fungoids of the fungoid
// caves.
#include "core/random.h"
#include "monsters/monster_generation.h"
#include "monsters/special_effects.h"

namespace varn {

int SummonMonsterGroup(int, int, int, int, int, int) { return 0; }
void MonsterDestroysItemAt(Monster*, int, int) {}
void MonsterCrushesStone(Monster*, int, int) {}
void CureMadCarpenter(Monster*, Monster*) {}
void DropSpecialDeathItems(Monster*) {}
void SummonEternalGuardianIncarnation(Monster*) {}

int RandomFungoidType() {
  std::span<const int> fungoids = FungoidTypes();
  return fungoids[static_cast<size_t>(Random(static_cast<int>(fungoids.size())))];
}

void RaisePriestGhostRevenge() {}

void CorruptMonster(Monster**, int) {}
void AmuletModifiesDamage(const Monster*, int*) {}
}  // namespace varn
