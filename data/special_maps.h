// The designed places' fixed maps (data/special_maps.cpp): 44 maps of 77 x 18
// characters, one text per row, read by the special-level builder through
// the legend of each place's kind.
#pragma once

namespace varn {

inline constexpr int kSpecialMapWidth = 77;
inline constexpr int kSpecialMapHeight = 18;
inline constexpr int kSpecialMapCount = 44;

// The map of the thieves' guild (index 40) is all rock here: the builder
// rewrites it from the guild's four blocks at every build.
inline constexpr int kThievesGuildMap = 40;

extern const char* const SpecialMapTable[kSpecialMapCount][kSpecialMapHeight];

}  // namespace varn
