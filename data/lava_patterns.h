// The shapes in which lava wells up on the fiery cave levels
// (data/lava_patterns.cpp): small grids laid at random places.
#pragma once

namespace varn {

inline constexpr int kLavaPatternCount = 8;
inline constexpr int kLavaPatternWidth = 20;
inline constexpr int kLavaPatternHeight = 8;

// One text per row. '.' marks a square that may turn to lava; any other
// character leaves its square alone.
extern const char* const LavaPatternTable[kLavaPatternCount][kLavaPatternHeight];

}  // namespace varn
