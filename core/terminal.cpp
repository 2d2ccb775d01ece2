#include "core/terminal.h"

namespace varn {

int MapWidth = 80;
int MapHeight = 25;

namespace {
bool screen_open = false;
bool cursor_visible = true;
int tab_width = -1;
}  // namespace

bool IsScreenOpen() { return screen_open; }

void CloseScreen() { screen_open = false; }

void SetCursorVisible(bool visible) { cursor_visible = visible; }

int GetTabWidth() { return tab_width; }

}  // namespace varn
