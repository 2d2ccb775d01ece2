// For now: sight is what the visibility layer holds, and nothing is drawn.
#include "world/view.h"

#include "world/level_map.h"
#include "world/tiles.h"

namespace varn {

void UpdateView() {}
void DrawMap() {}

bool PCCanSeeSquare(int x, int y) {
  if (!IsOnMap(x, y) || CurrentMap.building != 0) return false;
  return IsSquareInView(x, y);
}

void DrawSquare(int, int) {}
void DrawSquareUnderPC() {}
void DrawPCSquare() {}
void ShowWholeMap() {}

bool IsIlluminated(int x, int y) { return IsLitSquare(x, y) || IsTorchLit(x, y); }

void SetSquareLit(int x, int y, int on) {
  if (!IsOnMap(x, y)) return;
  if (on != 0) {
    SetMapFlag(x, y, kMapFlagLit);
  } else if (IsDoorOrPassable(x, y)) {
    RevokeMapFlag(x, y, kMapFlagLit);
  }
}

}  // namespace varn
