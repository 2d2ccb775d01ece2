// Volcanic eruptions and magma. Once the volcanoes are awake and until the
// eruptions stop, the world reacts every turn of the PC: the land of the
// wilderness map changes, the earth of the dungeons shakes, and magma on a
// level spreads. Eruptions away from the wilderness map are remembered as
// land changes made on the next arrival there.
#pragma once

namespace varn {

// One land change on the wilderness map: announce 1 for an eruption the PC
// witnesses, 0 for the changes made on arrival. 1 when a square changed
// and the PC noticed it.
int ApplyLandChange(int announce);
// Once per turn of a living PC.
void CheckEruptions();
// Magma on the level flows onto its neighbours.
void SpreadMagma();
// The work of the magma event: monsters and items on magma burn.
void ApplyMagmaToSquares();

}  // namespace varn
