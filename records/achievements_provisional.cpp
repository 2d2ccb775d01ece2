// For now: achievements are not kept yet.
#include "records/achievements.h"

namespace varn {

void SetUpAchievements() {}
void FinishAchievements() {}

}  // namespace varn
