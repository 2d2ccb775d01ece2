// The grizzled gladiator's stories of his years in the arena, one of which
// he tells at random to anyone who talks to him without a golden gladius.
#pragma once

namespace varn {

inline constexpr int kGladiatorStoryCount = 18;

extern const char* const GladiatorStoryTable[kGladiatorStoryCount];

}  // namespace varn
