// What the PC sees: the view recomputed after every change of sight, the one
// test of whether the PC sees a square, the level's own light and the light
// the PC carries, and the drawing of map squares.
//
// The view spreads ring by ring outward from the PC through walkable squares,
// as far as the view radius (a game distance) and the light allow. Squares
// that come into view or leave it become part of the remembered map and are
// drawn again; a redraw after a step touches only the region around the PC.
#pragma once

namespace varn {

// ---- The view ------------------------------------------------------------------------

// Recomputes view and light from the PC's square and redraws what changed.
// Nothing happens while view updates are suspended.
void UpdateView();
// The two halves of UpdateView: the spread up to the radius (into the
// current view layers, which must be clear), and the redraw that compares
// them with the previous computation.
void ComputeView(int radius);
void RedrawView();
// A lit torch in a hand or the tool slot, the amulet of light or the helm of
// the Night Watchman.
bool PCCarriesLight();

// The one test of whether the PC sees a square now: never off the map, while
// a game is being saved, while the level is being built or while the PC is
// blind; always the walls next to the PC; otherwise whether the square is in
// view.
bool PCCanSeeSquare(int x, int y);
// PCCanSeeSquare for the PC's own square.
bool PCSeesOwnSquare();
bool IsInViewUnchecked(int x, int y);
bool AreBothInView(int x1, int y1, int x2, int y2);
// One of the PC's 8 neighbours is not illuminated.
bool HasDarkNeighbour();

// ---- Light ----------------------------------------------------------------------------

// Lit by the level's own light or by the light the PC carries.
bool IsIlluminated(int x, int y);
// The torch-light mark without a bounds test.
bool GetTorchLight(int x, int y);
// On sets the lit flag; off clears it only on doors and walkable squares
// (walls keep it). Nothing happens off the map.
void SetSquareLit(int x, int y, int on);
// SetSquareLit on every square of the rectangle, corners included, that lies
// on the map.
void LightArea(int x1, int y1, int x2, int y2);
void DarkenArea(int x1, int y1, int x2, int y2);
// clear = 0 copies this turn's view layers into the previous ones; any
// other value clears this turn's layers instead.
void SaveViewMaps(int clear);
void ClearCurrentViewMaps();
// All four view layers empty.
void ClearViewMaps();

// ---- Drawing ---------------------------------------------------------------------------

// What DrawSquare paints on a square: the PC, a monster, a remembered item,
// feature or tile, or a blank in colour 0.
struct SquareLook {
  int color = 0;
  char glyph = ' ';
};
SquareLook LookOfSquare(int x, int y);

// Squares in view are drawn in reverse video when the highlight mode is on.
void DrawSquare(int x, int y);
// Every square, row by row.
void DrawMap();
void DrawMapAndRefresh();
void DrawPCSquare();
// Draws what lies under the PC, as if the PC were not there.
void DrawSquareUnderPC();
// DrawSquare where a callback with a further argument is expected.
void DrawSquareCallback(int x, int y, int unused);
// Colour before character: bolts, missiles and other things in flight.
void DrawHighlightedGlyph(int x, int y, int color, char glyph);
// The highlighted glyph for one animation delay, then the square again.
void FlashGlyph(int x, int y, int color, char glyph);
void FlashGlyphTwin(int x, int y, int color, char glyph);
// The glyph in the current colour, only where the PC sees the square.
void DrawGlyphIfVisible(int x, int y, char glyph);
void BlankMapArea();
// One blank in colour 0 at the cursor.
void DrawBlank();
// The remembered map without the PC, monsters and items until SPACE.
void ShowWholeMap();
// The journey through primal chaos: random characters in random colours on
// every square (a blank circle around the centre with `blank_centre`), the
// PC in the middle.
void DrawChaosNoise(int blank_centre);

// The whole game screen: the map, every status field, the PC's square and
// the cursor on it (the game registers this as core's redraw).
void DrawGameScreen();

}  // namespace varn
