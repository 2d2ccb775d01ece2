// For now: no monster is ever created yet, so the map is empty, only deaths
// are counted, and an operation on a monster record stops the program.
#include "monsters/monster_list.h"

#include <array>

#include "core/failure.h"
#include "monsters/monster_definition.h"

namespace varn {

namespace {

std::array<int, kMonsterKindCount> death_counts{};

[[noreturn]] void NoMonsterYet(const char* operation) {
  FatalError("'%s' needs the live monster record, which is not available yet.", operation);
}

}  // namespace

void InitMonsterModule() {
  CheckMonsterDefinitionTable();
  death_counts.fill(0);
}
void FreeMonsterModule() {}
void ResetMonsterModule() {}

bool IsMonsterAt(int, int) { return false; }
Monster* GetMonsterAt(int, int) { return nullptr; }
int GetMonsterAttitude(const Monster*) { NoMonsterYet("GetMonsterAttitude"); }
void SetMonsterAttitude(Monster*, int) { NoMonsterYet("SetMonsterAttitude"); }
bool IsMonsterHostile(const Monster*) { NoMonsterYet("IsMonsterHostile"); }
bool IsMonsterMimicking(const Monster*) { NoMonsterYet("IsMonsterMimicking"); }
int MimicItemTypeAt(int, int) { NoMonsterYet("MimicItemTypeAt"); }
bool CanPCSeeMonster(const Monster*) { NoMonsterYet("CanPCSeeMonster"); }
std::string GetMonsterIndefiniteName(const Monster*) { NoMonsterYet("GetMonsterIndefiniteName"); }
Monster* CreateMonster(int) { NoMonsterYet("CreateMonster"); }
Monster* CreateRandomUndead() { NoMonsterYet("CreateRandomUndead"); }
Monster* PlaceMonster(int, int, Monster*) { NoMonsterYet("PlaceMonster"); }
int GetMonsterTypeKillCount(int) { return 0; }
int GetMonsterTypeDeathCount(int type) {
  return IsValidMonsterType(type) ? death_counts[type] : 0;
}
void CountMonsterTypeDeath(int type) {
  if (IsValidMonsterType(type)) ++death_counts[type];
}
void ComputeMonsterGenerationWeights() {}

}  // namespace varn
