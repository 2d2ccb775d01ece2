// For now: no level map exists, so every square is lit and only blindness
// hides it; nothing is drawn.
#include "character/status.h"
#include "world/view.h"

namespace varn {

bool PCCanSeeSquare(int, int) { return !IsPCBlind(); }
bool IsSquareInView(int x, int y) { return PCCanSeeSquare(x, y); }
void UpdateView() {}
void DrawSquareUnderPC() {}

}  // namespace varn
