// The rooms-and-corridors generator and the square helpers it shares.
#pragma once

namespace varn {

// Every square of the straight line between the two squares is passable;
// true when both ends are the same square.
bool IsLinePassable(int x1, int y1, int x2, int y2);
// A free neighbour of (x, y); (-1, -1) and false when there is none.
bool FindFreeAdjacentSquare(int x, int y, int* found_x, int* found_y);

}  // namespace varn
