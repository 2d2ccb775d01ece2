// What the PC sees: the view computed after every change of sight, the one
// test of whether the PC sees a square, the level's own light and the
// drawing of map squares.
#pragma once

namespace varn {

void UpdateView();
// Draws the whole level map.
void DrawMap();
bool PCCanSeeSquare(int x, int y);
void DrawSquare(int x, int y);
// Draws what lies under the PC, as if the PC were not there.
void DrawSquareUnderPC();
void DrawPCSquare();
// The remembered map without the PC, monsters and items until SPACE.
void ShowWholeMap();
// Lit by the level's own light or by the light the PC carries.
bool IsIlluminated(int x, int y);
// On sets the lit flag; off clears it only on doors and walkable squares
// (walls keep it). Nothing happens off the map.
void SetSquareLit(int x, int y, int on);

}  // namespace varn
