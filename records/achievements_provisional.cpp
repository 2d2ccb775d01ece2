// For now: achievements are not kept yet, and the hooks do nothing.
#include "records/achievements.h"

namespace varn {

void SetUpAchievements() {}
void FinishAchievements() {}
void AchievementCheckpoint() {}
void RunAchievementHook(const char*) {}

}  // namespace varn
