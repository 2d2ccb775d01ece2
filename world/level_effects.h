// Arrival messages and the effects of a level on the PC.
#pragma once

namespace varn {

// The current level's environment acts, once every 1000 time units.
void ApplyLevelEnvironment();
// The type belongs to the current level's hive: giant ants (10..12) in an
// ant hole, giant bees (20..22) in a bee hive.
bool IsHiveMonsterType(int type);
// A kill or disturbance of a monster of `type` near the level's hive.
void DisturbHive(int type);

}  // namespace varn
