// For now: only the wrap of a coordinate that left the map; no level shifts yet.
#include "world/map_shift.h"

#include "core/terminal.h"

namespace varn {

void WrapMapPosition(int* x, int* y) {
  if (*x == -1) {
    *x = MapWidth - 1;
  } else if (*x == MapWidth) {
    *x = 0;
  }
  if (*y == -1) {
    *y = MapHeight - 6;
  } else if (*y == MapHeight - 5) {
    *y = 0;
  }
}

bool SetUpDungeonShift(int) { return false; }

}  // namespace varn
