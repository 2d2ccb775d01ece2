// For now: levels have no environment effects; a hive's kinds are read from
// the level's record, and no hive is disturbed.
#include "world/level_effects.h"

#include "world/level_grid.h"

namespace varn {

void ApplyLevelEnvironment() {}

bool IsHiveMonsterType(int type) {
  const LevelInfo& info = CurrentLevelInfo();
  if (info.hive_present == 0) return false;
  if (info.HiveType == 0) return type >= 10 && type <= 12;
  return info.HiveType == 1 && type >= 20 && type <= 22;
}

void DisturbHive(int) {}

}  // namespace varn
