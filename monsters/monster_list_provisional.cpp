// For now: no monster is ever created yet, so the map is empty and
// an operation on a monster record stops the program; kinds show their
// definition's colour.
#include "monsters/monster_list.h"

#include "core/failure.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "session/game_state.h"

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
void BeginMonsterIteration() {}
bool IsMonsterIterationDone() { return true; }
Monster* NextIteratedMonster() {
  FatalError("Trying to retrieve non-existent monster from the speed list.");
}
Monster* LocateMonsterOfType(int) { return nullptr; }

bool IsMonsterAt(int, int) { return false; }
Monster* GetMonsterAt(int, int) { return nullptr; }
int GetMonsterAttitude(const Monster*) { NoMonsterYet("GetMonsterAttitude"); }
void SetMonsterAttitude(Monster*, int) { NoMonsterYet("SetMonsterAttitude"); }
bool IsMonsterMimicking(const Monster*) { NoMonsterYet("IsMonsterMimicking"); }
int MimicItemTypeAt(int, int) { NoMonsterYet("MimicItemTypeAt"); }
std::string GetMonsterIndefiniteName(const Monster*) { NoMonsterYet("GetMonsterIndefiniteName"); }
Monster* PlaceMonster(int, int, Monster*) { NoMonsterYet("PlaceMonster"); }

// The definition's colour; a shimmering kind takes a new one every turn.
int MonsterTypeColor(int type) {
  const int color = GetMonsterDefinition(type).color;
  return color == kMonsterColorShimmering ? 1 + Game.Vitals.turnCounter % 15 : color;
}

bool IsShimmeringMonsterType(int type) { return GetMonsterDefinition(type).color == kMonsterColorShimmering; }

}  // namespace varn
