// Achievements and their shared file.
#pragma once

namespace varn {

void SetUpAchievements();
void FinishAchievements();
// The hook that game events pass through on their way to the achievements.
void AchievementCheckpoint();
// The statistics hook of a game event ("poison_kills", "puppy_saves"); a
// rescue from death passes none.
void RunAchievementHook(const char* statistic = "");

}  // namespace varn
