// For now: no monster is ever created yet, so the map is empty and
// an operation on a monster record stops the program.
#include "monsters/monster_list.h"

#include "core/failure.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"

namespace varn {

namespace {

[[noreturn]] void NoMonsterYet(const char* operation) {
  FatalError("'%s' needs the live monster record, which is not available yet.", operation);
}

}  // namespace

void InitMonsterModule() {
  CheckMonsterDefinitionTable();
  ResetMonsterDeathCounts();
}
void FreeMonsterModule() {}
void ResetMonsterModule() {}
Monster* FindMonsterBySerial(int) { return nullptr; }
Monster* LocateMonsterOfType(int) { return nullptr; }

bool IsMonsterAt(int, int) { return false; }
Monster* GetMonsterAt(int, int) { return nullptr; }
int GetMonsterAttitude(const Monster*) { NoMonsterYet("GetMonsterAttitude"); }
void SetMonsterAttitude(Monster*, int) { NoMonsterYet("SetMonsterAttitude"); }
bool IsMonsterMimicking(const Monster*) { NoMonsterYet("IsMonsterMimicking"); }
int MimicItemTypeAt(int, int) { NoMonsterYet("MimicItemTypeAt"); }
std::string GetMonsterIndefiniteName(const Monster*) { NoMonsterYet("GetMonsterIndefiniteName"); }
Monster* PlaceMonster(int, int, Monster*) { NoMonsterYet("PlaceMonster"); }

}  // namespace varn
