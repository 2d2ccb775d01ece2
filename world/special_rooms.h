// Special rooms and features of a level.
#pragma once

namespace varn {

// The walls on the nine squares around the door of a monster pit collapse.
void BlastPitDoorway(int x, int y);

}  // namespace varn
