// The terminal layer: the only code that talks to ncurses.
#pragma once

namespace varn {

// The screen size in use; the level map is MapWidth x (MapHeight - 5).
extern int MapWidth;
extern int MapHeight;

bool IsScreenOpen();
void CloseScreen();
void SetCursorVisible(bool visible);
// The screen's tab width, measured when the screen opens; -1 without a screen.
int GetTabWidth();

}  // namespace varn
