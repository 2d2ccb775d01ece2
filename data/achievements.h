// The achievements: their ids, titles and descriptions, in the order the
// achievements file keeps them.
#pragma once

namespace varn {

inline constexpr int kAchievementCount = 83;

struct Achievement {
  const char* id;
  const char* title;
  const char* description;
};

extern const Achievement AchievementTable[kAchievementCount];

}  // namespace varn
