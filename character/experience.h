// Experience and levels of the player character, and the two maxima that
// grow with the level.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int64_t kMostExperience = 999999999;

// Adds experience with the Learning bonus and the learner talents; one gain
// rises at most 5 levels (fewer at higher levels) and ends halfway into the
// last. Returns 1.
int GainPCExperience(int64_t amount);
// Turns crossed thresholds into level gains and exercise marks into
// attribute changes. Run at the end of every action.
void UpdatePCLevel();
int GetPCMaxHitPoints();
int GetPCMaxPowerPoints();
int GetPCPowerPoints();
// Adds to the PC's power points, held within 0..maximum (a negative maximum
// wins); returns the new value.
int AddPCPowerPoints(int delta);
// 0 when the maximum or `points` is negative, else at most the maximum.
void SetPCPowerPoints(int points);
// The permanent base of the maximum, within 0..9999.
void AddPCBaseMaxPowerPoints(int delta);
// The extra hit points of the PC's class at a level gain to the current level.
int ClassLevelHitPointBonus();
// Levels 6, 12, 18, 25, 32, 40 and 50 bring class powers.
bool IsPowerGainLevel();
// The experience level of `experience` counted from the PC's level.
int LevelForExperience(int64_t experience);

}  // namespace varn
