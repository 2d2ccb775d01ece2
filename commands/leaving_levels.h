// Four pieces of the level change: the descent into the great rift from the
// wilderness map, a level left for good (the kinds that are never kept), the
// building of a new level, and the stairway that shifts under the PC on the
// level of the centre of power.
#pragma once

namespace varn {

// After "The rift is really deep." and a yes: 1 when the PC climbed (or fell)
// down, 0 when it stays. A death by the fall is left to the PC's turn.
int DescendRift();
// The level is left and never stored: its peaceful monsters and companions
// travel on, its artifacts return to the pool or come along, and its kept
// mark is cleared.
void AbandonLevel();
// BuildLevel, then the level's first random monsters. The arrival feature
// is the square the PC will take; the builder finds its way from the links.
void BuildAndPopulateLevel(int arrival);
// The arrival event of level kind 53.
void ShiftStairsOnArrival();

}  // namespace varn
