// Special areas: fortified lairs from fixed templates, dropped into
// ordinary levels and joined to their rooms by corridors.
#pragma once

namespace varn {

// The block of the level being built that the area fills; width 0 while
// none is kept.
struct SpecialAreaBlock {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Before the room chain: the block the area will fill is kept from rooms.
void ReserveSpecialAreaBlock();
const SpecialAreaBlock& ReservedSpecialAreaBlock();
// Fills the kept block with a lair, its garrison and its treasure, and joins
// its exits to the rooms. A level whose block was not kept gets none.
void PlaceSpecialAreas();
// A corridor from the exit (x, y) of the block at (bx, by) to a room on the
// side the exit faces; with no room to be found the exit stays a dead end.
void ConnectAreaExit(int bx, int by, int x, int y);
// The same for the blocks that stand at the level's side (kind 19).
void ConnectAreaExitSideways(int bx, int x, int y);

#ifdef VARN_TEST_SEAMS
// The next area uses this template (the draw is still made); -1 draws again.
void ForceSpecialAreaTemplate(int index);
#endif

}  // namespace varn
