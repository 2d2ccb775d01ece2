// The four blocks of the thieves' guild (38 x 9 each) and the spots where a
// quarter of the guild may get its secret door. The guild's map is put
// together from them at every build: the blocks are shuffled over the four
// quarters, and every block keeps a corridor round its edge (its top row is
// wall, its right column wall) so that any order joins up.
#pragma once

namespace varn {

inline constexpr int kGuildBlockWidth = 38;
inline constexpr int kGuildBlockHeight = 9;
inline constexpr int kGuildBlockCount = 4;
inline constexpr int kGuildTreasureBlock = 3;

extern const char* const ThievesGuildBlockTable[kGuildBlockCount][kGuildBlockHeight];

// A square of the guild's 77 x 18 map.
struct GuildSpot {
  int x;
  int y;
};

// Per quarter (top left, top right, bottom left, bottom right), two wall
// squares, each between the quarter's corridor and a neighbour's (or the
// outer ring's); one of them becomes a secret door.
extern const GuildSpot GuildSecretDoorSpotTable[kGuildBlockCount][2];

// The entrance on the outer ring's east side.
inline constexpr GuildSpot kGuildEntrance = {76, 8};

}  // namespace varn
