/*
 * Draws the game's text windows and dialogs on the character screen and reads the keys that page
 * and close them. A window is first filled with wrapped lines; showing it then runs its size rule,
 * its place rule and a final fit to the screen, in that order, because the place depends on the
 * size. A window with a close action stays in a key loop here until a key closes it; one without
 * is only drawn, and its caller reads the keys and restores the screen. Requests made ahead of a
 * window (an anchor square, keeping the screen, raw tildes) wait in one shared state that the
 * size, place and draw steps read. What the game itself knows, such as the PC's square, comes in
 * through hooks, and without them the windows fall back to centred places.
 */
#include "core/windows.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <new>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"

namespace varn {

// The table owns the windows. The named pointers below only borrow from it, so FreeWindows has to
// set them to null when it empties the table.
std::array<std::unique_ptr<Window>, kWindowCount> WindowTable;
Window* TutorialWindow = nullptr;
Window* SystemMessageWindow = nullptr;
Window* WelcomeWindow = nullptr;
Window* ChallengeSetupWindow = nullptr;
Window* NetworkStartWindow = nullptr;
Window* AchievementWindow = nullptr;
Window* LookWindow = nullptr;
Window* DirectionWindow = nullptr;
Window* InfoBoxWindow = nullptr;
Window* HelpWindow = nullptr;
Window* QuestionWindow = nullptr;
Window* InputWindow = nullptr;
Window* SpeechWindow = nullptr;

namespace {

// Formatted window texts are cut here, as the game's text buffers were.
constexpr int kWindowTextLimit = 1999;
// In bytes; AskText holds both the requested length and the returned text to it.
constexpr int kTextDialogLimit = 299;
// Only sizes the number dialog: InputSize adds 4, so the box has at least 29 text columns.
constexpr int kNumberInputLength = 25;
constexpr int kFrameColor = 0;
constexpr int kTitleColor = 1;
constexpr int kTextColor = 7;
constexpr int kQuoteColor = 14;

// Most requests here last for one window: ShowWindowWith clears the anchor and clear_of_pc once it
// has placed a window, a close uses up keeps_screen, AskQuestion resets case_sensitive, and
// ShowInfoBox resets force_info_box when it shows the box. keep_tilde stays until it is switched
// back.
struct WindowState {
  // A map square, not a screen cell: QuestionPlace adds the map's top row to y. A value below zero
  // means no anchor.
  int anchor_x = -1;
  int anchor_y = -1;
  bool clear_of_pc = false;
  bool keeps_screen = false;
  // Set when Return closes a speech bubble. Later bubbles are then left out until a window of
  // another kind is shown or ResetSpeechBubbleSkip is called.
  bool skip_speech = false;
  bool force_info_box = false;
  bool keep_tilde = false;
  bool case_sensitive = false;
  // InputSize reads this, so OpenInputDialog sets it before it shows the window.
  int input_length = 0;
  SpeechKind speech_kind = SpeechKind::kSpeaker;
  int speaker_x = 0;  // map squares of the speaker and of the PC
  int speaker_y = 0;
  int listener_x = 0;
  int listener_y = 0;
  WindowHooks hooks;
  // The settings menus' display mode, handed on with the dialog hooks.
  int (*get_display_mode)() = nullptr;
  void (*set_display_mode)(int mode) = nullptr;
  // Remembered so that SetDisplayModeHooks can register the hooks again without changing whether
  // the window dialogs are among them.
  bool dialog_hooks_registered = false;
};

// The state is made on the first call and does not depend on the windows, so hooks and flags can
// be set before CreateWindows and outlast FreeWindows.
WindowState& State() {
  static WindowState state;
  return state;
}

// The named windows are made on their first use when nothing made them yet
// (a program without the game's start-up, such as a benchmark on the
// headless console); a window that is still missing is a fault.
Window& Require(Window*& window) {
  // Creating frees what exists first, so this is done only while the table is empty; otherwise the
  // texts of all other windows would be lost. The pointer comes by reference, so a named window
  // passed directly is seen here once it has been made.
  if (window == nullptr && WindowTable[0] == nullptr) CreateWindows();
  if (window == nullptr) FatalError("A text window was used before the windows were created.");
  return *window;
}

// With the tildes kept, a window shows its text as written: the '~' rule
// would turn a '~' of a value shown as it stands into a comma.
std::string FormatWindowText(const char* format, va_list arguments) {
  std::string text = State().keep_tilde ? FormatPlainV(kFormatLimit, format, arguments)
                                        : FormatV(format, arguments);
  // This cut is made before wrapping and leaves no mark; the "..." of AddWrappedWithin tells only
  // of lines that found no room.
  if (static_cast<int>(text.size()) > kWindowTextLimit) text.resize(kWindowTextLimit);
  return text;
}

// Counts bytes, which the size rules take as columns. A window without lines gives 0, so the rules
// that use this take the title into account as well.
int LongestLine(const Window& window) {
  size_t longest = 0;
  for (const std::string& line : window.lines) longest = std::max(longest, line.size());
  return static_cast<int>(longest);
}

int LineCount(const Window& window) { return static_cast<int>(window.lines.size()); }

int TitleLength(const Window& window) { return static_cast<int>(window.title.size()); }

// Mode 1 is the only one that counts as not graphical.
bool IsGraphicalDisplayMode() { return GetScreenDisplayMode() != 1; }

// ---- Cursor state --------------------------------------------------------------

struct CursorState {
  // A negative position means that none is known; RestoreCursor then leaves the cursor where the
  // last output put it.
  int x = -1;
  int y = -1;
  bool visible = true;
  bool keep_hidden = false;
};

CursorState SaveCursor() {
  return {GetCursorX(), GetCursorY(), IsCursorVisible(), GetKeepCursorHidden()};
}

void RestoreCursor(const CursorState& saved) {
  SetKeepCursorHidden(saved.keep_hidden);
  if (IsCursorVisible() != saved.visible) SetCursorVisible(saved.visible);
  if (saved.x >= 0 && saved.y >= 0) MoveCursor(saved.x, saved.y);
}

// ---- Close actions ---------------------------------------------------------------

void StandardClose() {
  // ShowWindowWith suppressed the map while the window was open. This has to be lifted before the
  // redraw below, which is to bring the map back.
  SetMapRedrawSuppressed(false);
  WindowState& state = State();
  // The request is used up here, so that the next window to close redraws the screen again.
  if (state.keeps_screen) {
    state.keeps_screen = false;
    return;
  }
  // Without a running game there is no game screen to bring back, so the screen is left empty.
  if (IsGameRunningForWindows()) {
    RedrawGameScreen();
  } else {
    ClearAndRefreshScreen();
  }
}

// A window that keeps the screen when it closes stays drawn as it is: the
// game goes on under it, but nothing it draws lands in the window's cells
// until the whole screen is drawn again.
void LeaveWindowStanding(const Window& window) {
  SetMapRedrawSuppressed(false);
  // The bubble's outline and key line reach one cell past its frame.
  const int margin = window.bubble ? 1 : 0;
  // A bubble at column 10 with width 30 keeps 32 columns from column 9 on, so its outline is kept
  // together with the box.
  KeepScreenArea(window.left - margin, window.top - margin, window.width + 2 * margin,
                 window.height + 2 * margin);
}

// A window left standing (a quest notice) gives way to the next window
// that opens: drawn over it, the new one would cover only part of it and
// leave its corners and edges around it as if it were still open. The
// screen beneath is drawn again, as the standing window's own close would
// have done.
void DrawAwayStandingWindows() {
  if (!HasKeptScreenAreas()) return;
  // The areas are released before the redraw; while they are kept, nothing drawn by the game would
  // reach their cells.
  ReleaseKeptScreenAreas();
  if (IsGameRunningForWindows()) {
    RedrawGameScreen();
  } else {
    ClearAndRefreshScreen();
  }
}

// Leaves an empty screen even while a game runs, so whoever showed the window has to draw what
// comes next.
void ClearScreenClose() {
  SetMapRedrawSuppressed(false);
  ClearAndRefreshScreen();
}

void TutorialClose() {
  SetMapRedrawSuppressed(false);
  // The request concerns the next redraw, so it has to stand before the call that does it.
  ForceNextRedraw();
  RedrawGameScreen();
}

// ---- Size rules -------------------------------------------------------------------

void SetFixedSize(Window& window, int width, int height) {
  // The frame takes a column on each side, with a blank column inside it, and a row at top and
  // bottom. A window of 56 by 14 so holds 12 lines of 52 columns.
  window.width = width;
  window.height = height;
  window.text_width = width - 4;
  window.visible_lines = height - 2;
}

// The reverse of SetFixedSize: 40 text columns and 6 lines give a box of 44 by 8. An empty window
// still gets one row. The height has no upper bound here; FitWindowOnScreen cuts it to the screen.
void FromTextWidth(Window& window, int text_width) {
  window.text_width = text_width;
  window.width = text_width + 4;
  window.visible_lines = std::max(LineCount(window), 1);
  window.height = window.visible_lines + 2;
}

// The width must not depend on the lines, because AddWindowText runs this rule to learn where to
// wrap before the lines exist. On a screen of 80 by 24 the box is 44 wide with 40 text columns,
// and at most 14 high; longer texts are paged.
void TutorialSize(Window& window) {
  window.width = WindowScreenColumns() / 2 + 4;
  window.text_width = window.width - 4;
  window.height = std::min(WindowScreenRows() * 6 / 10, LineCount(window) + 2);
  window.visible_lines = window.height - 2;
}

void SystemMessageSize(Window& window) { SetFixedSize(window, 56, 14); }

// Grows with the text up to 12 visible lines, and pages beyond that. The text width is fixed, so
// wrapping ahead of showing gives the same lines.
void WelcomeSize(Window& window) {
  window.width = 56;
  window.text_width = 52;
  window.height = std::min(LineCount(window) + 2, 14);
  window.visible_lines = window.height - 2;
}

void ChallengeSetupSize(Window& window) { SetFixedSize(window, 70, 20); }

void LookSize(Window& window) {
  window.width = 39;
  window.text_width = 35;
  window.visible_lines = std::max(LineCount(window), 1);
  window.height = window.visible_lines + 2;
}

// The width follows the first line alone, so that line has to be the longest; a longer one below
// it is cut when drawn.
void DirectionSize(Window& window) {
  window.text_width = window.lines.empty() ? 0 : static_cast<int>(window.lines[0].size());
  window.width = window.text_width + 4;
  window.height = 5;
  window.visible_lines = 3;
}

// The marks around a title take 8 columns, and DrawFrameBox cuts a title to the width less 10.
// With a title of 20 and shorter lines, the text width is 28 and the box 32, which leaves room for
// 22 title characters.
void InfoBoxSize(Window& window) {
  FromTextWidth(window, std::max(TitleLength(window) + 8, LongestLine(window)));
}

// The title gets 12 columns more than its length, since the page number shares the top edge with
// it. On 24 rows the box is at most 16 high, with 14 lines to a page.
void HelpSize(Window& window) {
  int base = std::max(TitleLength(window) + 12, LongestLine(window));
  window.width = base > 0 ? base + 4 : 2 * (WindowScreenColumns() / 3 + 2);
  window.text_width = window.width - 4;
  window.height = std::min(LineCount(window) + 2, 2 * (WindowScreenRows() / 3));
  window.visible_lines = window.height - 2;
}

// The 2 extra columns hold the blank and the cursor that AskQuestion puts behind the last line of
// the question.
void QuestionSize(Window& window) {
  FromTextWidth(window, std::max(TitleLength(window) + 8, LongestLine(window) + 2));
}

// The input field gets 4 columns more than its length, so a field of 25 needs 29 text columns even
// under a short title and text.
void InputSize(Window& window) {
  FromTextWidth(window, std::max({TitleLength(window) + 8, State().input_length + 4,
                                  LongestLine(window)}));
}

// The speech bubble's size and its place beside the speaker: left or right of
// both the speaker and the PC, else above or below both, else on the side
// with more rows with its height cut to fit.
void SpeechSize(Window& window) {
  const WindowState& state = State();
  const int title_length = TitleLength(window);
  const int half = WindowScreenColumns() / 2;
  const int lines = LineCount(window);
  const int map_rows = MapHeight - 5;
  const int map_top = WindowMapTopRow();
  // With half a screen of 40 columns, a title of 12 and a longest line of 60, this is max(22, 40 +
  // 4) = 44. The title's own minimum wins only for long titles.
  window.width = std::max(title_length + 10,
                          std::min(std::max(title_length + 8, LongestLine(window)), half) + 4);
  // Up to three lines get two spare rows. Longer speeches are held to about half the map and
  // paged: with 20 map rows, the limit is 7 lines and a height of 9.
  window.height = lines < 4 ? lines + 4 : std::min(map_rows / 2 - 3, lines + 2) + 2;

  const int sx = state.speaker_x;
  const int sy = state.speaker_y;
  const int px = state.listener_x;
  const int py = state.listener_y;
  const int low_x = std::min(sx, px);
  const int high_x = std::max(sx, px);
  const int low_y = std::min(sy, py);
  const int high_y = std::max(sy, py);
  auto centre_vertically = [&] {
    int top = map_top + sy - window.height / 2;
    // One map row stays free above and below for the bubble's outline. The lower bound is repeated
    // in the maximum because std::clamp needs its bounds in order, also when the bubble is taller
    // than the map.
    const int lowest = std::max(map_top + 1, map_top + map_rows - window.height - 1);
    window.top = std::clamp(top, map_top + 1, lowest);
  };
  auto centre_horizontally = [&] {
    int left = sx - window.width / 2;
    window.left = std::clamp(left, 1, std::max(1, MapWidth - window.width - 1));
  };
  if (window.width < low_x - 3) {
    // The box ends three columns before the nearer of the two, its outline takes the next column,
    // and one stays free. With low_x at 30 and a width of 20, the box covers columns 8 to 27, the
    // outline 28, and 29 is free.
    window.left = low_x - 2 - window.width;
    centre_vertically();
  } else if (window.width < MapWidth - high_x - 3) {
    // The same spacing on the right: one free column, then the outline, then the box.
    window.left = high_x + 3;
    centre_vertically();
  } else if (window.height < low_y - 3) {
    window.top = map_top + low_y - 2 - window.height;
    centre_horizontally();
  } else if (window.height < MapHeight - high_y - 8) {
    window.top = map_top + high_y + 3;
    centre_horizontally();
  } else {
    // The tallest height that still passes the strict comparison above: a height below low_y - 3
    // is at most low_y - 4. room_below mirrors this on the other side.
    const int room_above = low_y - 4;
    const int room_below = MapHeight - high_y - 9;
    if (room_above >= room_below) {
      // At least 5 rows are kept, which is three lines of text, even if there is less room; the
      // key loop pages through the rest.
      window.height = std::max(5, std::min(window.height, room_above));
      window.top = map_top + low_y - 2 - window.height;
    } else {
      window.height = std::max(5, std::min(window.height, room_below));
      window.top = map_top + high_y + 3;
    }
    centre_horizontally();
  }
  window.text_width = window.width - 4;
  window.visible_lines = window.height - 2;
}

// ---- Place rules --------------------------------------------------------------------

void CentrePlace(Window& window) {
  // A window larger than the screen gets a negative place here, which FitWindowOnScreen later
  // moves back to the edge.
  window.left = (WindowScreenColumns() - window.width) / 2;
  window.top = (WindowScreenRows() - window.height) / 2;
}

void TutorialPlace(Window& window) {
  const int columns = WindowScreenColumns();
  int x = 0;
  int y = 0;
  window.left = 2;
  // The window goes to the half without the PC: on 80 columns its 44 columns run from 34 to 77
  // when the PC is on the left, else from 2 to 45.
  if (FindPCOnMap(&x, &y) && x < columns / 2) window.left = 4 * columns / 10 + 2;
  window.top = WindowMapTopRow() + (WindowScreenRows() - window.height) / 2;
}

// Tests a trial place instead of the window's own, since LookPlace tries many. The square is given
// in map coordinates: its column is the screen column, its row is counted from the map's top row.
bool Covers(const Window& window, int left, int top, int x, int y) {
  const int row = WindowMapTopRow() + y;
  return x >= left && x < left + window.width && row >= top && row < top + window.height;
}

// Beside the PC and the looked-at square, covering neither: to the right or
// left of both, else above or below them, else any place on the map that
// leaves both free. Only when none does is the box centred.
void LookPlace(Window& window) {
  int px = 0;
  int py = 0;
  if (!FindPCOnMap(&px, &py)) {
    CentrePlace(window);
    return;
  }
  int lx = px;
  int ly = py;
  const WindowHooks& hooks = State().hooks;
  if (hooks.last_looked_position == nullptr || !hooks.last_looked_position(&lx, &ly)) {
    // The hook may have written into the variables before it reported failure, so they are set
    // back; only the PC's square is then kept free.
    lx = px;
    ly = py;
  }
  const int map_top = WindowMapTopRow();
  const int map_rows = MapHeight - 5;
  const int low_x = std::min(px, lx);
  const int high_x = std::max(px, lx);
  const int low_y = std::min(py, ly);
  const int high_y = std::max(py, ly);
  // The order is the preference: right of both squares, left of both, centred. The loop below adds
  // every other column for when these fail.
  std::vector<int> lefts = {high_x + 3, low_x - 2 - window.width, (MapWidth - window.width) / 2};
  std::vector<int> tops = {map_top + (map_rows - window.height) / 2,
                           map_top + low_y - 1 - window.height, map_top + high_y + 2};
  // One column stays free at either edge of the map, as beside the status.
  for (int left = 1; left + window.width < MapWidth; ++left) lefts.push_back(left);
  for (int top = map_top; top + window.height <= map_top + map_rows; ++top) tops.push_back(top);
  // Rows are the outer loop, so the vertically centred row is tried with every column before any
  // row above or below it.
  for (int top : tops) {
    // The preferred places are computed without regard to the map's edges, so each one is checked
    // against them here.
    if (top < map_top || top + window.height > map_top + map_rows) continue;
    for (int left : lefts) {
      if (left < 1 || left + window.width >= MapWidth) continue;
      if (Covers(window, left, top, px, py) || Covers(window, left, top, lx, ly)) continue;
      window.left = left;
      window.top = top;
      return;
    }
  }
  CentrePlace(window);
}

// In a graphical display mode a question goes above or below the anchored
// square; otherwise beside the PC when asked, else in the middle.
void QuestionPlace(Window& window) {
  WindowState& state = State();
  if (IsGraphicalDisplayMode() && state.anchor_x >= 0 && state.anchor_y >= 0) {
    // The anchor serves as the start value: when no PC is found, both rows are the same, and the
    // question is placed by the anchor alone.
    int px = state.anchor_x;
    int py = state.anchor_y;
    FindPCOnMap(&px, &py);
    const int map_top = WindowMapTopRow();
    const int higher = std::min(state.anchor_y, py);
    const int lower = std::max(state.anchor_y, py);
    if (map_top + higher - window.height >= map_top) {
      // The box ends in the row directly above the higher of the two squares. With squares in rows
      // 8 and 10 and a height of 6, it fills map rows 2 to 7; a height of 9 would not fit and goes
      // below row 10.
      window.top = map_top + higher - window.height;
    } else {
      window.top = map_top + lower + 1;
    }
    const int columns = WindowScreenColumns();
    window.left =
        std::clamp(state.anchor_x - window.width / 2, 0, std::max(0, columns - window.width));
    return;
  }
  // Reached only when no anchor applies; in a graphical mode the anchor wins over this request.
  if (state.clear_of_pc) {
    PlaceBesidePC(window);
    return;
  }
  CentrePlace(window);
}

// ---- Drawing ------------------------------------------------------------------------

void PutCharAt(int x, int y, char c) {
  MoveCursor(x, y);
  PutChar(static_cast<unsigned char>(c));
}

// Does not clip, so the caller has to cut the text to its window first.
void PutTextAt(int x, int y, const std::string& text) {
  MoveCursor(x, y);
  for (char c : text) PutChar(static_cast<unsigned char>(c));
}

// Inverse video stays on after this call. Drawing code ends with SetPlainAttribute, or whatever is
// written next would come out inverse.
void SetFrameAttribute(int color) {
  SetInverseVideo(true);
  SetTextColor(color);
}

void SetPlainAttribute(int color) {
  SetInverseVideo(false);
  SetTextColor(color);
}

// A tab drawn as it is would jump to the terminal's next tab stop, past the
// window's edge; in a window it stands for a tab width of blanks, as it does
// in screen text.
std::string ExpandTabs(const std::string& text) {
  if (text.find('\t') == std::string::npos) return text;
  // A width of zero or less would drop the tab or turn into a huge count, so 8 stands in for it.
  const int tab_width = GetTabWidth() > 0 ? GetTabWidth() : 8;
  std::string expanded;
  for (char c : text) {
    if (c == '\t') {
      expanded.append(static_cast<size_t>(tab_width), ' ');
    } else {
      expanded += c;
    }
  }
  return expanded;
}

bool OnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < WindowScreenColumns() && y < WindowScreenRows();
}

// Skips cells off the screen, which an outline can reach. It does not choose the attribute:
// EraseWindowFooter uses it with the plain one to wipe cells.
void PutInverseBlank(int x, int y) {
  if (OnScreen(x, y)) PutCharAt(x, y, ' ');
}

// One row of the page: the line padded to the text width (blank when there
// is no line), quotations in yellow where the window asks for it.
void DrawWindowRow(const Window& window, int row, const std::string* line) {
  const int base_color = window.inverse ? kFrameColor : kTextColor;
  const int width = std::max(0, std::min(window.text_width, window.width - 4));
  auto set_color = [&](int color) {
    SetInverseVideo(window.inverse);
    SetTextColor(color);
  };
  set_color(base_color);
  MoveCursor(window.left + 2, row);
  std::string text = line != nullptr ? *line : std::string();
  // Lines are wrapped before the final fit, so one can be longer than a window that was narrowed
  // to the screen; the excess is cut rather than drawn over the frame.
  if (static_cast<int>(text.size()) > width) text.resize(static_cast<size_t>(width));
  bool quoting = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool closes_quote = false;
    if (window.highlight_quotes && c == '\'') {
      if (quoting) {
        // A mark opens a quotation only if another follows in the same line, so a single
        // apostrophe stays in the base colour. Nothing is carried over to the next row.
        closes_quote = true;
      } else if (text.find('\'', i + 1) != std::string::npos) {
        quoting = true;
        set_color(kQuoteColor);
      }
    }
    PutChar(static_cast<unsigned char>(c));
    // The colour changes back only after the closing mark is drawn, so both marks have the
    // quotation's colour.
    if (closes_quote) {
      quoting = false;
      set_color(base_color);
    }
  }
  set_color(base_color);
  // The padding wipes the rest of a longer line that the previous page left in this row.
  for (int k = static_cast<int>(text.size()); k < width; ++k) PutChar(' ');
}

// Goes through all visible rows, also those past the last line, so that a short last page leaves
// nothing of the page before it. `first` must not be negative.
void DrawWindowPage(const Window& window, int first) {
  for (int k = 0; k < window.visible_lines; ++k) {
    const int index = first + k;
    const std::string* line = index < LineCount(window) ? &window.lines[index] : nullptr;
    DrawWindowRow(window, window.top + k + 1, line);
  }
}

// The key help under the box, and the page number in its top edge.
void DrawWindowFooter(const Window& window, int first, int& page_text_length) {
  const int pages = WindowPageCount(LineCount(window), window.visible_lines);
  // A box has its key help in the bottom edge, a bubble one row lower in its outline.
  // EraseWindowFooter has to use the same row.
  const int row = window.top + window.height - (window.bubble ? 0 : 1);
  const char edge = window.inverse ? ' ' : '-';
  SetFrameAttribute(kFrameColor);
  auto put_inside = [&](int column, int y, const std::string& text) {
    const int inner_left = window.left + 1;
    const int inner_right = window.left + window.width - 2;
    column = std::max(column, inner_left);
    // Text is cut at the frame's corner columns. The maximum keeps the count from going negative,
    // which would turn into a huge unsigned length and cut nothing.
    std::string shown = text.substr(0, static_cast<size_t>(std::max(0, inner_right - column + 1)));
    PutTextAt(column, y, shown);
  };
  if (pages == 1) {
    // 12 is the length of this text and 27 that of the paging help below; they must change
    // together with the words to keep the help centred.
    put_inside(window.left + (window.width - 12) / 2, row, "> [Z] Exit <");
    return;
  }
  put_inside(window.left + (window.width - 27) / 2, row, "> [+ -] Paging - [Z] Exit <");
  // A page turn moves one line less than is visible, as in HandleWindowKey. With 12 visible lines,
  // a first line of 11 is page 2 and 22 is page 3.
  const int step = std::max(1, window.visible_lines - 1);
  const std::string page = Format("%d/%d", first / step + 1, pages);
  // The number is right-aligned, so a shorter one starts further right: after "10/12", a "9/12"
  // would leave the old first digit standing. The old text is overwritten with the edge first.
  if (page_text_length > 0) {
    put_inside(window.left + window.width - page_text_length - 3, window.top,
               std::string(static_cast<size_t>(page_text_length), edge));
  }
  put_inside(window.left + window.width - static_cast<int>(page.size()) - 3, window.top, page);
  page_text_length = static_cast<int>(page.size());
}

// A window left standing waits for no key any more: its key help gives way
// to the frame's edge (below a bubble, to its outline), so that nothing on
// the screen offers to close what is already closed.
void EraseWindowFooter(const Window& window) {
  const int row = window.top + window.height - (window.bubble ? 0 : 1);
  const bool divine = State().speech_kind == SpeechKind::kDivineVoice;
  const int m = std::max(window.width / 15, 1);
  // Covers the same columns that the footer's put_inside can write to.
  for (int x = window.left + 1; x <= window.left + window.width - 2; ++x) {
    if (!window.bubble) {
      SetFrameAttribute(kFrameColor);
      PutCharAt(x, row, window.inverse ? ' ' : '-');
    } else if (x >= window.left + m && x <= window.left + window.width - m - 1 &&
               (!divine || x % 2 == 0)) {
      SetFrameAttribute(kFrameColor);
      PutInverseBlank(x, row);
    } else {
      // The help text can reach past the rounded ends of the outline; those cells go back to plain
      // blanks.
      SetPlainAttribute(kTextColor);
      PutInverseBlank(x, row);
    }
  }
  SetPlainAttribute(kTextColor);
  RefreshScreen();
}

// The bubble's tail: inverse blanks from the box's edge towards the speaker,
// stopping next to the speaker's square.
void DrawBubbleTail(const Window& window) {
  const WindowState& state = State();
  if (state.speech_kind == SpeechKind::kDivineVoice) return;
  const int target_x = state.speaker_x;
  const int target_y = WindowMapTopRow() + state.speaker_y;
  // The box cell nearest to the speaker. If it is the speaker's own square, the box lies over the
  // speaker and there is no tail to draw.
  const int start_x = std::clamp(target_x, window.left, window.left + window.width - 1);
  const int start_y = std::clamp(target_y, window.top, window.top + window.height - 1);
  if (start_x == target_x && start_y == target_y) return;
  SetFrameAttribute(kFrameColor);
  int x = start_x;
  int y = start_y;
  const int map_top = WindowMapTopRow();
  const int map_bottom = map_top + MapHeight - 6;
  // The tail has at most four steps, so it points towards a distant speaker without reaching them.
  for (int step = 0; step < 4; ++step) {
    StepAlongLine(&x, &y, start_x, start_y, target_x, target_y);
    if (std::max(std::abs(target_x - x), std::abs(target_y - y)) <= 1) break;
    bool in_box = x >= window.left && x < window.left + window.width && y >= window.top &&
                  y < window.top + window.height;
    // The tail is drawn only on the map's rows, so that it does not run into the message or status
    // lines, and it leaves the box itself alone.
    if (!in_box && y >= map_top && y <= map_bottom) PutInverseBlank(x, y);
  }
  SetPlainAttribute(kTextColor);
}

// ---- Adding lines within a window's capacity -------------------------------------

// Adds the text's wrapped lines while fewer than `limit` lines are in the
// window; a text that does not fit ends its last line with "...".
void AddWrappedWithin(Window& window, const std::string& text, int width, int limit) {
  bool cut = false;
  WrapText(text, width, [&](const std::string& line) {
    // AddWindowLine stops the program on a full window, so the limit is checked before each line.
    // Callers pass less than the capacity to keep room for the closing empty lines.
    if (LineCount(window) < limit) {
      AddWindowLine(&window, line);
    } else {
      cut = true;
    }
  });
  if (cut && !window.lines.empty()) {
    std::string& last = window.lines.back();
    // With a width of 40, a last line of 39 is shortened to 37 so that it ends at 40 with its
    // dots.
    const size_t keep = static_cast<size_t>(std::max(0, width - 3));
    if (last.size() > keep) last.resize(keep);
    last += "...";
  }
}

// Drops the line when the window is full, where AddWindowLine would stop the program.
void AddLineIfRoom(Window& window, const std::string& line) {
  if (LineCount(window) < window.capacity) AddWindowLine(&window, line);
}

// ---- Hooks for the terminal layer and the folders --------------------------------

char AskQuestionFromTerminal(const std::string& keys, char default_key, const std::string& title,
                             const std::string& question) {
  // The text goes through "%s" so that a percent sign in it is not read as a format;
  // ShowInfoBoxFromTerminal does the same.
  return AskQuestion(keys, default_key, title.c_str(), "%s", question.c_str());
}

void ShowInfoBoxFromTerminal(const std::string& title, const std::string& text) {
  ShowInfoBox(title.c_str(), "%s", text.c_str());
}

void ShowSystemMessages() {
  std::vector<std::string> notices = TakeSystemMessages();
  if (notices.empty() || SystemMessageWindow == nullptr) return;
  std::string text;
  // Each notice is copied so that its trailing line ends can be dropped; otherwise they would add
  // to the empty line put between two notices.
  for (std::string notice : notices) {
    while (!notice.empty() && notice.back() == '\n') notice.pop_back();
    if (!text.empty()) text += "\n\n";
    text += notice;
  }
  ClearWindow(SystemMessageWindow);
  AddWindowLine(SystemMessageWindow, "");
  AddWindowText(SystemMessageWindow, text);
  ShowWindow(SystemMessageWindow);
}

void RegisterDialogHooks(bool windows_exist) {
  State().dialog_hooks_registered = windows_exist;
  // Starts with no hooks set, so without windows the dialog functions stay unset, while the
  // display mode pair is passed on in both cases.
  DialogHooks hooks;
  if (windows_exist) {
    hooks.ask_question = AskQuestionFromTerminal;
    hooks.request_dialog_clear_of_pc = RequestDialogClearOfPC;
    hooks.set_dialog_anchor = SetDialogAnchor;
    hooks.show_info_box = ShowInfoBoxFromTerminal;
  }
  hooks.get_display_mode = State().get_display_mode;
  hooks.set_display_mode = State().set_display_mode;
  SetDialogHooks(hooks);
}

// ---- Speech -------------------------------------------------------------------------------

std::string CollapseNewlines(const std::string& text) {
  // A run of line ends becomes one blank: "a\n\nb" gives "a b". Blanks already in the text are not
  // merged with it.
  std::string result;
  bool in_run = false;
  for (char c : text) {
    if (c == '\n') {
      if (!in_run) result += ' ';
      in_run = true;
    } else {
      result += c;
      in_run = false;
    }
  }
  return result;
}

// "name verb...", the name cut (and marked "... ") so that the title fits in
// half the screen; the name's apposition marker is settled first.
std::string SpeakerTitle(const std::string& name, const std::string& verb) {
  std::string title = ApplyTildeRule(name + " " + verb + "...");
  const int half = WindowScreenColumns() / 2;
  if (static_cast<int>(title.size()) <= half) return title;
  // The 3 is for the dots after the verb, the 4 for the "... " after the name. With half at 40 and
  // a verb of 4, the name gets 29 columns: 29 + 4 + 4 + 3 = 40. A very long verb leaves no room
  // for the name.
  const int room = half - static_cast<int>(verb.size()) - 3 - 4;
  std::string cut = ApplyTildeRule(name).substr(0, static_cast<size_t>(std::max(0, room)));
  return cut + "... " + verb + "...";
}

}  // namespace

// The words are printed on the message line in every case; the bubble comes on top of that, unless
// it is switched off, skipped or has no window. The message is printed first, so it is already
// there while the bubble waits for its key.
void ShowSpeechV(SpeechKind kind, const SpeechSpeaker& speaker, const char* format,
                 va_list arguments) {
  WindowState& state = State();
  const std::string text = FormatWindowText(format, arguments);
  // A text that starts with a quotation mark is taken as already quoted and stays as it is.
  const std::string speech = !text.empty() && text[0] == '"' ? text : "\"" + text + "\"";
  const std::string message = CollapseNewlines(speech);
  const bool hide = ConfigIsTrue("Hide_Speech_Bubbles");
  const char* name = speaker.name;

  const bool bubble = !hide && !state.skip_speech && SpeechWindow != nullptr;
  // The words stay on the message line under their bubble: a window left
  // standing goes before they are written.
  if (bubble) DrawAwayStandingWindows();
  // Any key closes a bubble: one typed before it showed (a direction for a
  // talk that asked none) would close it unread, and its message with it.
  if (bubble) SetFlushInput(true);
  // Set only around the printing below, so that the message line knows a bubble follows this one
  // message.
  if (!hide) SetSpeechBubblePending(true);
  if (speaker.is_monster) {
    PrintMessage("%s %s: %s", speaker.monster_name.c_str(), name != nullptr ? name : "",
                 message.c_str());
  } else if (name != nullptr) {
    PrintMessage("%s: %s", name, message.c_str());
  } else {
    PrintYouMessage("hear a voice in your mind: %s", message.c_str());
  }
  if (!hide) SetSpeechBubblePending(false);
  if (hide || SpeechWindow == nullptr) return;

  Window& window = *SpeechWindow;
  ClearWindow(&window);
  if (speaker.is_monster) {
    SetWindowTitle(&window, SpeakerTitle(speaker.monster_name, name != nullptr ? name : ""));
  } else if (name != nullptr) {
    SetWindowTitle(&window, name);
  } else {
    SetWindowTitle(&window, "(your hear a voice in your mind)");
  }
  // Without a PC on the map, the middle of the map stands in for its square; FindPCOnMap leaves
  // these values alone when it fails.
  int pc_x = MapWidth / 2;
  int pc_y = (MapHeight - 5) / 2;
  FindPCOnMap(&pc_x, &pc_y);
  int speaker_x = pc_x;
  int speaker_y = pc_y;
  // A speaker without a square of its own is treated as standing where the PC is, so the bubble is
  // placed beside the PC.
  if (speaker.is_monster && speaker.has_square) {
    speaker_x = speaker.x;
    speaker_y = speaker.y;
  }
  // These have to be set before the window is shown: SpeechSize reads the squares, and the outline
  // and the tail depend on the kind.
  state.speech_kind = kind;
  state.speaker_x = speaker_x;
  state.speaker_y = speaker_y;
  state.listener_x = pc_x;
  state.listener_y = pc_y;

  AddWindowLine(&window, "");
  // The wrap width is the same half screen that SpeechSize allows. One line of the capacity is
  // kept for the empty line after the text.
  AddWrappedWithin(window, speech, WindowScreenColumns() / 2, window.capacity - 1);
  AddWindowLine(&window, "");
  JsonPtr position = JsonNewObject();
  JsonSetInt32(position.get(), "x", speaker_x);
  JsonSetInt32(position.get(), "y", speaker_y);
  // Has to come after ClearWindow, which discards the front-end data.
  SetWindowFrontEndData(&window, std::move(position));
  ShowWindowWith(&window, DrawBubbleTail);
}

// ---- Windows ---------------------------------------------------------------------------------

std::unique_ptr<Window> NewWindow(const std::string& title, WindowRule place, WindowRule size,
                                  WindowCloseAction close, int capacity) {
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>();
  } catch (const std::bad_alloc&) {
    FatalError("Unable to allocate window structure.");
  }
  try {
    // The capacity is a limit that AddWindowLine checks, not memory set aside. Reserving at most
    // 64 lines keeps the help window, with room for 38638, small until it is filled.
    window->lines.reserve(static_cast<size_t>(std::min(std::max(capacity, 0), 64)));
  } catch (const std::bad_alloc&) {
    FatalError("Unable to allocate %d lines of text buffer for window.", capacity);
  }
  window->capacity = capacity;
  window->title = title.substr(0, kWindowTitleLimit);
  window->place = place;
  window->size = size;
  window->close = close;
  return window;
}

void CreateWindows() {
  struct Row {
    Window** name;
    const char* title;
    int capacity;
    WindowRule size;
    WindowRule place;
    WindowCloseAction close;
  };
  // A row's position is its index in WindowTable. The rows must be as many as kWindowCount, since
  // a missing one would have a null name for the loop to write through. A null close action means
  // that the caller closes the window; the speech window has no place rule because SpeechSize
  // places it too.
  const Row rows[kWindowCount] = {
      {&TutorialWindow, "Tutorial", 2000, TutorialSize, TutorialPlace, TutorialClose},
      {&SystemMessageWindow, "System Message", 400, SystemMessageSize, CentrePlace,
       [] {
         SetMapRedrawSuppressed(false);
         ClearAndRefreshScreen();
       }},
      {&WelcomeWindow, "Welcome to Velmaris!", 400, WelcomeSize, CentrePlace, StandardClose},
      {&ChallengeSetupWindow, "The Challenge Game Setup", 400, ChallengeSetupSize, CentrePlace,
       ClearScreenClose},
      {&NetworkStartWindow, "Starting a network game", 400, SystemMessageSize, CentrePlace,
       ClearScreenClose},
      {&AchievementWindow, "Achievement Unlocked!", 14, SystemMessageSize, CentrePlace,
       ClearScreenClose},
      {&LookWindow, "You see...", 15, LookSize, LookPlace, nullptr},
      {&DirectionWindow, "Select a direction", 3, DirectionSize, PlaceBesidePC, nullptr},
      {&InfoBoxWindow, "", 18, InfoBoxSize, CentrePlace, StandardClose},
      {&HelpWindow, "", 38638, HelpSize, CentrePlace, ClearScreenClose},
      {&QuestionWindow, "", 24, QuestionSize, QuestionPlace, nullptr},
      {&InputWindow, "", 20, InputSize, CentrePlace, nullptr},
      {&SpeechWindow, "", 500, SpeechSize, nullptr, StandardClose},
  };
  // A second call starts afresh: the old windows and their texts go, and the named pointers are
  // set again below.
  FreeWindows();
  for (int i = 0; i < kWindowCount; ++i) {
    const Row& row = rows[i];
    WindowTable[i] = NewWindow(row.title, row.place, row.size, row.close, row.capacity);
    *row.name = WindowTable[i].get();
  }
  SystemMessageWindow->highlight_quotes = true;
  TutorialWindow->highlight_quotes = true;
  WelcomeWindow->highlight_quotes = true;
  ChallengeSetupWindow->highlight_quotes = true;
  // A dialog keeps its closing empty lines, which other windows lose when shown. The cursor
  // positions in AskQuestion and OpenInputDialog count on them.
  InfoBoxWindow->dialog = true;
  HelpWindow->dialog = true;
  QuestionWindow->dialog = true;
  InputWindow->dialog = true;
  SpeechWindow->inverse = true;
  SpeechWindow->bubble = true;
  SpeechWindow->speech = true;
  // Registered last, because these callbacks use the windows made above.
  RegisterDialogHooks(true);
  SetSystemMessageShower(ShowSystemMessages);
}

void FreeWindows() {
  // This pointer tells whether the windows exist. The callbacks are withdrawn before the windows
  // go, so that no message or question reaches a freed one. The first CreateWindows finds nothing
  // to withdraw.
  if (SystemMessageWindow != nullptr) {
    SetSystemMessageShower(nullptr);
    RegisterDialogHooks(false);
  }
  // Every named window has to be in this list; one left out would point to freed memory after the
  // reset below.
  for (Window** name : {&TutorialWindow, &SystemMessageWindow, &WelcomeWindow,
                        &ChallengeSetupWindow, &NetworkStartWindow, &AchievementWindow, &LookWindow,
                        &DirectionWindow, &InfoBoxWindow, &HelpWindow, &QuestionWindow,
                        &InputWindow, &SpeechWindow}) {
    *name = nullptr;
  }
  for (auto& window : WindowTable) window.reset();
}

void AddWindowLine(Window* window, const std::string& text) {
  Window& target = Require(window);
  // Too many lines count as a fault of the program. Code that adds text of unknown length uses
  // AddWrappedWithin or AddLineIfRoom instead.
  if (LineCount(target) >= target.capacity) {
    FatalError("Window buffer capacity (%d) exceeded with line '%s'!", target.capacity,
               text.c_str());
  }
  std::string line = ExpandTabs(text);
  // A '~' that is still there is removed, not turned into a comma; the formatting step is where
  // the comma rule applies.
  if (!State().keep_tilde) line.erase(std::remove(line.begin(), line.end(), '~'), line.end());
  target.lines.push_back(std::move(line));
}

void AddWindowText(Window* window, const std::string& text) {
  Window& target = Require(window);
  // The size rule supplies the wrap width, so this suits windows whose width is fixed. Where the
  // width follows from the lines, as in the info box, the text is wrapped with AddWrappedWithin
  // and a width of its own.
  if (target.size != nullptr) target.size(target);
  WrapText(ExpandTabs(text), target.text_width, [&](const std::string& line) { AddWindowLine(&target, line); });
}

// The title and the answer keys stay; callers that reuse a window set them again.
void ClearWindow(Window* window) {
  Window& target = Require(window);
  target.lines.clear();
  target.front_end_data.reset();
}

void SetWindowTitle(Window* window, const std::string& title) {
  // A title reads like a message: a name's '~' is a comma or nothing.
  const std::string shown = State().keep_tilde ? title : ApplyTildeRule(title);
  Require(window).title = shown.substr(0, kWindowTitleLimit);
}

void SetWindowFrontEndData(Window* window, JsonPtr data) {
  Require(window).front_end_data = std::move(data);
}

void ShowWindow(Window* window) { ShowWindowWith(window, nullptr); }

void ShowWindowWith(Window* window, WindowDrawStep extra) {
  Window& target = Require(window);
  WindowState& state = State();
  // Trailing empty lines would only add blank rows or a blank page. A window left with no lines is
  // not shown at all, and the requests for the next window stay in place.
  if (!target.dialog) {
    while (!target.lines.empty() && target.lines.back().empty()) target.lines.pop_back();
    if (target.lines.empty()) return;
  }
  if (target.speech) {
    // Returns before anything is drawn or any request is used up.
    if (state.skip_speech) return;
  } else {
    state.skip_speech = false;
  }

  const CursorState saved = SaveCursor();
  SetKeepCursorHidden(true);
  // The place rules read the width and height, so the size comes first; the fit comes last,
  // because either rule may go past the screen's edge.
  if (target.size != nullptr) target.size(target);
  if (target.place != nullptr) target.place(target);
  FitWindowOnScreen(target);
  DrawAwayStandingWindows();
  // Follows the line above, whose redraw of the game still needs the map to be drawn.
  SetMapRedrawSuppressed(true);
  DrawFrameBox(target.left, target.top, target.width, target.height, target.title, target.inverse,
               target.bubble);
  // Runs after the frame and before the text, so the page is drawn over anything the extra step
  // puts inside the box.
  if (extra != nullptr) {
    const CursorState before_extra = SaveCursor();
    extra(target);
    RestoreCursor(before_extra);
  }
  // The place rule has used these requests, so the next window does not inherit them.
  state.clear_of_pc = false;
  state.anchor_x = -1;
  state.anchor_y = -1;

  int first = 0;
  DrawWindowPage(target, first);
  // The map stays suppressed after this return, until the caller closes the window, as AskQuestion
  // does with StandardClose.
  if (target.close == nullptr) {
    SetPlainAttribute(kTextColor);
    RefreshScreen();
    // Dialogs read their own keys; the caller's cursor rules stand.
    SetKeepCursorHidden(saved.keep_hidden);
    return;
  }

  const bool graphical = IsGraphicalDisplayMode();
  // Zero means that no page number has been drawn yet, so the footer has nothing to wipe.
  int page_text_length = 0;
  while (true) {
    DrawWindowFooter(target, first, page_text_length);
    SetPlainAttribute(kTextColor);
    RefreshScreen();
    // HandleWindowKey only works out what the key means; the page, the skip flag and the closing
    // are changed here.
    WindowPaging step = HandleWindowKey(target, first, ReadKeyString(), graphical);
    if (step.skip_speech) state.skip_speech = true;
    if (step.closes) break;
    if (step.first != first) {
      first = step.first;
      DrawWindowPage(target, first);
    }
  }

  if (state.keeps_screen) {
    state.keeps_screen = false;
    // The key help is wiped before the area is kept, because drawing is held off from those cells
    // afterwards.
    EraseWindowFooter(target);
    LeaveWindowStanding(target);
  } else {
    target.close();
  }
  RestoreCursor(saved);
}

int WindowPageCount(int line_count, int visible_lines) {
  if (visible_lines <= 1) return std::max(line_count, 1);
  return std::max(1, (line_count - 2) / (visible_lines - 1) + 1);
}

// Depends on its arguments and the window's contents alone and draws nothing. A key without a
// meaning returns `first` unchanged, which the caller takes as nothing to redraw.
WindowPaging HandleWindowKey(const Window& window, int first, const std::string& key,
                             bool graphical) {
  WindowPaging result;
  result.first = first;
  const int count = LineCount(window);
  const int visible = std::max(window.visible_lines, 1);
  const int step = std::max(1, visible - 1);
  const int pages = WindowPageCount(count, visible);
  const bool more_below = first + visible < count;
  if (key.empty()) {
    // No key will come any more: nothing is gained by waiting.
    result.closes = true;
  } else if (key == "\\S" && window.speech && graphical) {
    // In a graphical mode the blank closes a bubble at once, even if more text follows; elsewhere
    // it pages first and closes at the end.
    result.closes = true;
  } else if (key == "+" || key == "2" || key == "\\S") {
    // At the end of the text "+" and "2" do nothing, while the blank closes, so a reader can go
    // through a whole text with the blank alone.
    if (more_below) {
      result.first = std::min(count - 1, first + step);
    } else if (key == "\\S") {
      result.closes = true;
    }
  } else if (key == "-" || key == "8") {
    result.first = std::max(0, first - step);
  } else if (key == "\\D") {
    result.first = std::min(first + 1, std::max(0, (pages - 1) * step));
  } else if (key == "\\U") {
    result.first = std::max(0, first - 1);
  } else if (key == "Z" || key == "z") {
    result.closes = true;
  } else if (key == "\\n" || key == "\\Cj") {
    result.closes = true;
    // In a speech window, Return also asks to leave out the bubbles that follow; ShowWindowWith
    // stores this.
    result.skip_speech = window.speech;
  } else if (window.speech) {
    // Other windows ignore unknown keys; a bubble closes on them.
    result.closes = true;
  }
  return result;
}

void DrawFrameBox(int left, int top, int width, int height, const std::string& title,
                  bool inverse, bool bubble) {
  if (width <= 0 || height <= 0) return;
  const int right = left + width - 1;
  const int bottom = top + height - 1;
  for (int y = top; y <= bottom; ++y) {
    const bool edge_row = y == top || y == bottom;
    for (int x = left; x <= right; ++x) {
      const bool edge_column = x == left || x == right;
      if (edge_row || edge_column) {
        SetFrameAttribute(kFrameColor);
        // An inverse box has a solid edge of blanks. A plain one is drawn with '-' in its top and
        // bottom rows, corners included, and '|' at the sides.
        PutCharAt(x, y, inverse ? ' ' : (edge_row ? '-' : '|'));
      } else if (inverse) {
        SetFrameAttribute(kFrameColor);
        PutCharAt(x, y, ' ');
      } else {
        SetPlainAttribute(kTextColor);
        PutCharAt(x, y, ' ');
      }
    }
  }
  if (bubble) {
    SetFrameAttribute(kFrameColor);
    const bool divine = State().speech_kind == SpeechKind::kDivineVoice;
    // The outline starts a little way in from each corner, so the bubble looks rounded: for a box
    // of 44 by 9 both insets are 2. EraseWindowFooter repeats the first formula and has to match
    // it.
    const int m = std::max(width / 15, 1);
    const int n = std::max(height / 4, 1);
    for (int x = left + m; x <= left + width - m - 1; ++x) {
      // A divine voice gets a dotted outline: only every other cell is drawn, odd ones above and
      // left, even ones below and right.
      if (!divine || x % 2 == 1) PutInverseBlank(x, top - 1);
      if (!divine || x % 2 == 0) PutInverseBlank(x, bottom + 1);
    }
    for (int y = top + n; y <= top + height - n - 1; ++y) {
      if (!divine || y % 2 == 1) PutInverseBlank(left - 1, y);
      if (!divine || y % 2 == 0) PutInverseBlank(right + 1, y);
    }
  }
  if (!title.empty() && width > 10) {
    // The marks take 8 columns, and one frame column stays at either side. In a box of 30, a title
    // of 20 fits exactly and starts one column in.
    std::string shown = title.substr(0, static_cast<size_t>(width - 10));
    SetFrameAttribute(kTitleColor);
    PutTextAt(left + (width - static_cast<int>(shown.size()) - 8) / 2, top,
              ">>  " + shown + "  <<");
  }
  SetPlainAttribute(kTextColor);
  RefreshScreen();
}

void DrawWindowFrame(int left, int top, int width, int height, const std::string& title) {
  DrawFrameBox(left, top, width, height, title, false, false);
}

// ---- Dialogs -----------------------------------------------------------------------------

void ShowInfoBox(const char* title, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatWindowText(format, arguments);
  va_end(arguments);
  WindowState& state = State();
  // With info boxes hidden, the text goes to the message line instead, but only during a game;
  // ForceInfoBox overrides this for the next box.
  if (IsGameRunningForWindows() && ConfigIsTrue("Hide_Info_Boxes") && !state.force_info_box) {
    std::string collapsed;
    for (char c : text) {
      const bool blank = c == ' ' || c == '\n';
      // Blanks and line ends merge into one blank and vanish at the start, so "\n A\n\nB" becomes
      // "A B".
      if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
      collapsed += blank ? ' ' : c;
    }
    while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    PrintMessage("%s", collapsed.c_str());
    return;
  }
  state.force_info_box = false;
  Window& window = Require(InfoBoxWindow);
  // Saved here as well as in ShowWindowWith, because the cursor is hidden before that call, which
  // would otherwise restore it as hidden.
  const CursorState saved = SaveCursor();
  SetKeepCursorHidden(true);
  SetCursorVisible(false);
  ClearWindow(&window);
  SetWindowTitle(&window, title != nullptr ? title : "");
  AddWindowLine(&window, "");
  // Three quarters of the screen, 60 of 80 columns. Text that does not fit the capacity ends in
  // "...", with one line kept for the empty line below.
  AddWrappedWithin(window, text, 3 * (WindowScreenColumns() / 4), window.capacity - 1);
  AddWindowLine(&window, "");
  ShowWindow(&window);
  RestoreCursor(saved);
}

char AskQuestion(const std::string& keys, char default_key, const char* title, const char* format,
                 ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string question = FormatWindowText(format, arguments);
  va_end(arguments);
  WindowState& state = State();
  const CursorState saved = SaveCursor();
  // Read before the dialog opens and acted on after the answer; the request itself stays set until
  // then, as the question window has no close action to use it up.
  const bool kept_screen = state.keeps_screen;
  const bool case_sensitive = state.case_sensitive;
  SetKeepCursorHidden(true);

  std::string offered = keys.substr(0, kWindowAnswerKeysLimit);
  // Unless case counts, keys are offered and read in upper case. The default key is not converted,
  // so it has to be given in upper case to be found among them.
  if (!case_sensitive) {
    for (char& c : offered) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // The blank and Return are let through in addition, because they stand for the default answer.
  const std::string accepted = offered + " \n";

  Window& window = Require(QuestionWindow);
  ClearWindow(&window);
  SetWindowTitle(&window, title != nullptr ? title : "");
  window.answer_keys = offered;
  window.default_answer = default_key;
  JsonPtr answers = JsonNewObject();
  JsonSetString(answers.get(), "possible_answers", offered);
  JsonSetString(answers.get(), "default_answer", std::string(1, default_key));
  SetWindowFrontEndData(&window, std::move(answers));
  AddLineIfRoom(window, "");
  // Narrower than the screen by the frame and the margins, so the box fits.
  AddWrappedWithin(window, question, WindowScreenColumns() - 8, window.capacity - 1);
  AddLineIfRoom(window, "");
  ShowWindow(&window);

  SetCursorVisible(true);
  // The last line is the empty one under the question, so the question ends in the line before it;
  // that is the row three above the box's lower end.
  const int last_text = std::max(0, LineCount(window) - 2);
  const int text_length = static_cast<int>(window.lines[static_cast<size_t>(last_text)].size());
  MoveCursor(window.left + text_length + 3, window.top + window.height - 3);
  SetPlainAttribute(kTextColor);

  char answer = 0;
  while (answer == 0) {
    char key = case_sensitive ? PromptKeyIn(accepted) : PromptUpperKeyIn(accepted);
    if (key == ' ' || key == '\n') {
      // Without a default among the offered keys, Return does nothing and the question goes on
      // waiting.
      if (offered.find(default_key) != std::string::npos && default_key != 0) {
        answer = default_key;
      } else if (key == ' ' && offered.find(' ') != std::string::npos) {
        // The blank is itself one of the answers offered.
        answer = ' ';
      }
    } else {
      answer = key;
    }
  }

  // The question window has no close action, so the screen is put back here, or the box is left
  // standing if that was asked for.
  if (kept_screen) {
    state.keeps_screen = false;
    LeaveWindowStanding(window);
  } else {
    StandardClose();
  }
  RestoreCursor(saved);
  window.front_end_data.reset();
  // Holds for one question only; the next one ignores case again.
  state.case_sensitive = false;
  return answer;
}

namespace {

// The input dialog with its text, drawn; the cursor waits where input goes.
// Returns how many characters fit in the dialog.
int OpenInputDialog(int length, const std::string& title, const std::string& text,
                    int wrap_width) {
  State().input_length = length;
  Window& window = Require(InputWindow);
  ClearWindow(&window);
  SetWindowTitle(&window, title);
  AddWindowLine(&window, "");
  // Two lines of the capacity are kept for the empty lines below. The input goes into the first of
  // them, and the second separates it from the frame.
  AddWrappedWithin(window, text, std::min(wrap_width, WindowScreenColumns() - 8),
                   window.capacity - 2);
  AddWindowLine(&window, "");
  AddWindowLine(&window, "");
  ShowWindow(&window);
  SetCursorVisible(true);
  MoveCursor(window.left + 2, window.top + window.height - 3);
  SetPlainAttribute(kTextColor);
  // Taken after the window is shown, because fitting it on the screen may have narrowed it; the
  // input must not run over the frame.
  return std::max(1, std::min(length, window.text_width));
}

}  // namespace

std::string AskText(int length, const char* title, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatWindowText(format, arguments);
  va_end(arguments);
  const CursorState saved = SaveCursor();
  const std::string title_text = title != nullptr ? title : "";
  length = std::clamp(length, 1, kTextDialogLimit);
  // On 80 columns, a length of 30 and a title of 10 give max(34, 52, 18) = 52. OpenInputDialog
  // still holds this to the screen.
  const int wrap = std::max({length + 4, 2 * (WindowScreenColumns() / 3),
                             static_cast<int>(title_text.size()) + 8});
  const int fits = OpenInputDialog(length, title_text, text, wrap);
  std::string result = ReadString(fits, 0);
  if (static_cast<int>(result.size()) > kTextDialogLimit) result.resize(kTextDialogLimit);
  StandardClose();
  RestoreCursor(saved);
  return result;
}

int64_t AskNumber(int64_t default_value, int64_t maximum, const char* title, const char* format,
                  ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatWindowText(format, arguments);
  va_end(arguments);
  const CursorState saved = SaveCursor();
  const std::string title_text = title != nullptr ? title : "";
  // 29 is kNumberInputLength with the 4 columns that InputSize adds, so the text wraps no narrower
  // than the input field's box.
  const int wrap = std::max({29, static_cast<int>(title_text.size()) + 8,
                             2 * (WindowScreenColumns() / 3)});
  OpenInputDialog(kNumberInputLength, title_text, text, wrap);
  const int64_t number = ReadNumber(default_value, maximum, 1);
  StandardClose();
  RestoreCursor(saved);
  return number;
}

void ShowHelpWindow(const std::string& label) {
  const ManualSection& section = FindManualSection(label);
  const std::vector<HelpLine>& help_lines = HelpLineTable();
  const int columns = WindowScreenColumns();
  int width = std::max({2 * (columns / 3), 30, static_cast<int>(section.title.size()) + 12});
  // The end line is exclusive. A line with a larger width hint widens the whole box, so that it is
  // not wrapped.
  for (int i = section.first_line; i < section.end_line; ++i) {
    width = std::max(width, static_cast<int>(help_lines[static_cast<size_t>(i)].width_hint));
  }
  // The box keeps its frame and margins on the screen.
  width = std::min(width, columns - 8);
  Window& window = Require(HelpWindow);
  ClearWindow(&window);
  SetWindowTitle(&window, section.title);
  AddWindowLine(&window, "");
  for (int i = section.first_line; i < section.end_line; ++i) {
    const HelpLine& line = help_lines[static_cast<size_t>(i)];
    // Stops one line short of the capacity, to leave room for the empty line at the end.
    if (LineCount(window) >= window.capacity - 1) break;
    if (line.text.empty()) {
      AddWindowLine(&window, "");
      continue;
    }
    // The indent stays in force for later wrapping, so it is set back to 0 after each line;
    // otherwise the next text would be indented too.
    SetIndent(line.indentation);
    AddWrappedWithin(window, line.text, width, window.capacity - 1);
    SetIndent(0);
  }
  AddWindowLine(&window, "");
  ShowWindow(&window);
}

// ---- Requests and flags ---------------------------------------------------------------

void SetDialogAnchor(int x, int y) {
  State().anchor_x = x;
  State().anchor_y = y;
}

void RequestDialogClearOfPC() { State().clear_of_pc = true; }

// Applies to the next window that closes, whether it is a question or a paged text.
void SetDialogKeepsScreen() { State().keeps_screen = true; }

void ForceInfoBox() { State().force_info_box = true; }

void SetQuestionCaseSensitive() { State().case_sensitive = true; }

void ResetSpeechBubbleSkip() { State().skip_speech = false; }

bool IsSpeechBubbleSkipped() { return State().skip_speech; }

void SetKeepTilde(bool on) { State().keep_tilde = on; }

// Remembers the former value, so that one scope inside another does not switch the tildes off too
// early.
KeptTildes::KeptTildes() : was_kept_(State().keep_tilde) { State().keep_tilde = true; }

KeptTildes::~KeptTildes() { State().keep_tilde = was_kept_; }

void AddLookLine(const std::string& line) {
  Window& window = Require(LookWindow);
  if (LineCount(window) < window.capacity) {
    AddWindowLine(&window, line);
    return;
  }
  // The box is full: mark its last line as cut off, once.
  window.size(window);
  std::string& last = window.lines.back();
  // Further lines for a full box change nothing once the dots are there.
  if (EndsWith(last, "...")) return;
  // The size rule above has set the text width to 35, so the line keeps 32 characters before its
  // dots.
  const size_t keep = static_cast<size_t>(std::max(0, window.text_width - 3));
  if (last.size() > keep) last.resize(keep);
  last += "...";
}

int ShowFloatingText(int color, const std::string& /*text*/) { return color; }

// ---- Hooks and placement ------------------------------------------------------------

void SetWindowHooks(const WindowHooks& hooks) { State().hooks = hooks; }

const WindowHooks& GetWindowHooks() { return State().hooks; }

void SetDisplayModeHooks(int (*get_mode)(), void (*set_mode)(int mode)) {
  State().get_display_mode = get_mode;
  State().set_display_mode = set_mode;
  // Registers all hooks again so that the new pair takes effect at once, keeping the present state
  // of the window dialogs.
  RegisterDialogHooks(State().dialog_hooks_registered);
}

// Without a hook no game counts as running, so closing a window clears the screen instead of
// drawing the game.
bool IsGameRunningForWindows() {
  const WindowHooks& hooks = State().hooks;
  return hooks.game_running != nullptr && hooks.game_running();
}

bool FindPCOnMap(int* x, int* y) {
  const WindowHooks& hooks = State().hooks;
  if (!IsGameRunningForWindows() || hooks.pc_position == nullptr) return false;
  // The hook writes to local variables, so that the caller's values stay as they were on failure.
  // ShowSpeechV and QuestionPlace pass in defaults and rely on this.
  int px = 0;
  int py = 0;
  if (!hooks.pc_position(&px, &py)) return false;
  *x = px;
  *y = py;
  return true;
}

void PlaceBesidePC(Window& window) {
  // The centre is the fallback for each direction by itself: a box too wide to go beside the PC
  // can still be moved above or below it.
  CentrePlace(window);
  int x = 0;
  int y = 0;
  if (!FindPCOnMap(&x, &y)) return;
  const int columns = WindowScreenColumns();
  const int map_top = WindowMapTopRow();
  // Two columns and rows stay free next to the PC, so that the box never
  // covers its square.
  if (x < columns / 2 && window.width < columns - x - 4) {
    // Centres the box in the space right of the PC. On 80 columns, with the PC in column 20 and a
    // width of 30, left is 22 + 26 / 2 = 35.
    window.left = x + 2 + (columns - x - window.width - 4) / 2;
  } else if (x >= columns / 2 && window.width < x - 4) {
    window.left = (x - window.width - 4) / 2;
  }
  if (y < (MapHeight - 5) / 2 && window.height < MapHeight - y - 7) {
    // Below the PC when it stands in the upper half and the box fits there; otherwise above it, if
    // there is room.
    window.top = map_top + y + 2 + (MapHeight - y - window.height - 7) / 2;
  } else if (window.height < y - 2) {
    window.top = map_top + (y - window.height - 2) / 2;
  }
}

void FitWindowOnScreen(Window& window) {
  const int columns = WindowScreenColumns();
  const int rows = WindowScreenRows();
  // A bubble's outline lies one cell outside its box, so the box stays that far from the edges.
  const int margin = window.bubble ? 1 : 0;
  const int widest = std::max(1, columns - 2 * margin);
  const int highest = std::max(1, rows - 2 * margin);
  // The minimum is itself held to the screen's size, because std::clamp needs its lower bound not
  // to exceed the upper one.
  window.width = std::clamp(window.width, std::min(5, widest), widest);
  window.height = std::clamp(window.height, std::min(3, highest), highest);
  // The text area follows a box that was cut. Lines are not wrapped again, only cut when drawn,
  // while fewer visible lines make more pages.
  window.text_width = std::clamp(window.text_width, 0, std::max(0, window.width - 4));
  window.visible_lines = std::clamp(window.visible_lines, 1, std::max(1, window.height - 2));
  // Comes after the width and height are final. On 80 columns, a box of 44 placed at column 50 is
  // moved back to 36.
  window.left = std::clamp(window.left, margin, std::max(margin, columns - margin - window.width));
  window.top = std::clamp(window.top, margin, std::max(margin, rows - margin - window.height));
}

// Without an open screen the map's size stands in, so that the size and place rules still have
// something to work with.
int WindowScreenColumns() { return IsScreenOpen() ? GetScreenWidth() : MapWidth; }

int WindowScreenRows() { return IsScreenOpen() ? GetScreenHeight() : MapHeight; }

}  // namespace varn
