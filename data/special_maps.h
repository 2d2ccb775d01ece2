// The designed places' fixed maps: 44 maps of 77 x 18 characters, one text
// per row, read by the special-level builder through the legend of each
// place's kind. Maps 0-21 (the wilderness, the villages and the places of
// the middle world) live in data/special_maps.cpp, maps 22-43 (the ice
// queen's castle and the deep and end-game realms) in
// data/special_maps_realms.cpp.
#pragma once

namespace varn {

inline constexpr int kSpecialMapWidth = 77;
inline constexpr int kSpecialMapHeight = 18;
inline constexpr int kSpecialMapCount = 44;
inline constexpr int kFirstRealmMap = 22;

// The map of the thieves' guild (index 40) is all rock here: the builder
// rewrites it from the guild's four blocks at every build.
inline constexpr int kThievesGuildMap = 40;

extern const char* const SpecialMapTable[kFirstRealmMap][kSpecialMapHeight];
extern const char* const RealmMapTable[kSpecialMapCount - kFirstRealmMap][kSpecialMapHeight];

// Row `row` (0-17) of map `map` (0-43), 77 characters.
const char* SpecialMapRow(int map, int row);

}  // namespace varn
