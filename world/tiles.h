// Terrain tiles and features of the current level.
#pragma once

namespace varn {

// The tile of a square; 2 (rock) outside the map.
int GetTile(int x, int y);
// Wall-like tiles (0, 1, 2, 5, 6, 8, 60) and every square outside the map.
bool IsWallAt(int x, int y);
// Whether every square of the straight line between two squares is passable.
bool IsLinePassable(int x1, int y1, int x2, int y2);

}  // namespace varn
