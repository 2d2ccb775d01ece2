// What the player character sees: the field of view and its redraw.
#pragma once

namespace varn {

// The one test of whether the PC sees a square.
bool PCCanSeeSquare(int x, int y);
bool IsSquareInView(int x, int y);
// Recomputes the view from the PC's square and redraws what changed.
void UpdateView();
// Redraws the PC's square as if the PC were not there.
void DrawSquareUnderPC();

}  // namespace varn
