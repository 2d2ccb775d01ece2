// For now: the open sky by level kind alone; the kinds that are open only in
// part count as roofed.
#include "world/level_grid.h"
#include "world/weather.h"

namespace varn {

bool IsOutdoorsAt(int, int) {
  switch (CurrentLevelKind()) {
    case 24: case 25: case 27: case 42: case 43: case 44: case 48: case 50: case 66: case 78:
    case 85: case 94: case 95: case 96: case 97: case 98: case 99: case 100: case 101: case 102:
    case 110: case 122: case 124: case 130:
      return true;
    default:
      return false;
  }
}

}  // namespace varn
