// Achievements and their shared file.
#pragma once

namespace varn {

void SetUpAchievements();
void FinishAchievements();
// The hook that game events pass through on their way to the achievements.
void AchievementCheckpoint();
// Told of every rescue from death.
void RunAchievementHook();

}  // namespace varn
