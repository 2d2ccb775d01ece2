// For now: the level records are read as they stand; no monster has died yet.
#include "session/game_state.h"
#include "world/level_grid.h"

namespace varn {

namespace {

const LevelInfo& CurrentLevelInfo() {
  return Game.LevelInfoTable[Game.CurrentLevelRow * kLevelColumnCount + Game.CurrentLevelColumn];
}

}  // namespace

int CurrentLevelKind() { return CurrentLevelInfo().Kind; }
int GetDungeonLevel() { return CurrentLevelInfo().DungeonLevel; }

bool IsIceQueenCastleLevel() {
  const int kind = CurrentLevelKind();
  return kind >= 94 && kind <= 103;
}

// The ice queen cannot have died while no monster exists.
bool IsSnowStormLevel() { return IsIceQueenCastleLevel(); }

}  // namespace varn
