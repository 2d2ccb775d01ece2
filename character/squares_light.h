// Squares around the PC, light and the PC's special abilities.
#pragma once

namespace varn {

// FindFreeSquareNear around the PC's square.
bool FindFreeSquareNearPC(int* x, int* y, int* blocked);
// Lights the squares within `radius` of the PC (only those of rooms when
// `rooms_only`); mode 1 also scorches light-sensitive monsters.
void IlluminateAroundPC(int radius, int mode, int rooms_only);
// A random neighbour of (x, y) without a monster and fit for one, never
// water, border or magma (blocked = 0); else one that holds a monster
// (blocked = 1, the caller may displace it); false with (-1, -1) when
// walls surround the square.
bool FindFreeSquareNear(int x, int y, int* free_x, int* free_y, int* blocked);

// Unless a multi-turn action runs, the item piles around the PC and the
// carried items age.
void AgeItemsUnlessBusy();
// A random passable neighbour of the PC inside the map (never the border
// tile) and the direction to it; false with (-1, -1) and direction -1 when
// there is none. The order of the directions is shuffled between calls.
bool RandomPassableNeighbourOfPC(int* x, int* y, int* direction);

}  // namespace varn
