// Searches over the level map that many places share.
#pragma once

namespace varn {

// The first square with the feature (or tile), column by column; (-1, -1)
// when there is none.
void FindFeature(int feature, int* x, int* y);
void FindTile(int tile, int* x, int* y);
// The first of the 8 neighbours of (x, y), in direction order 0..7, with the
// tile; neighbours off the map read as tile 2. (-1, -1) when none has it.
void FindAdjacentTile(int tile, int x, int y, int* found_x, int* found_y);
// The one neighbour of the PC with the tile; (-1, -1) when none or several
// have it.
void FindOnlyAdjacentTileOfPC(int tile, int* found_x, int* found_y);
// (x, y) is on the map, next to the PC and not its own square.
bool IsAdjacentToPC(int x, int y);
// The level of the strange maze the current slot is: 1..6, 7 at its
// centre, -1 elsewhere.
int MazeLevelNumber();

}  // namespace varn
