// Achievements and their shared file.
#pragma once

namespace varn {

void SetUpAchievements();
void FinishAchievements();

}  // namespace varn
