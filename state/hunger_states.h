// The hunger states of the PC, from the nutrition counter: the most fed
// first, the status line's names in character/burden_hunger_speed.cpp.
#pragma once

namespace varn {

inline constexpr int kOverfedState = 0;
inline constexpr int kBloatedState = 1;
inline constexpr int kSatiatedState = 2;
inline constexpr int kNotHungryState = 3;
inline constexpr int kHungryState = 4;
inline constexpr int kVeryHungryState = 5;
inline constexpr int kStarvingState = 6;
inline constexpr int kStarvedState = 7;
inline constexpr int kHungerStateCount = 8;

}  // namespace varn
