#include "core/terminal.h"

#include <curses.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "core/colors.h"
#include "core/failure.h"
#include "core/byte_stream.h"
#include "core/key_file.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/text.h"

// The key codes the rest of the game uses in place of the curses names.
static_assert(varn::kKeyDown == KEY_DOWN && varn::kKeyUp == KEY_UP && varn::kKeyLeft == KEY_LEFT &&
              varn::kKeyRight == KEY_RIGHT && varn::kKeyBackspace == KEY_BACKSPACE &&
              varn::kKeyF0 == KEY_F0 && varn::FunctionKey(9) == KEY_F(9) &&
              varn::kKeyDelete == KEY_DC && varn::kKeyPageDown == KEY_NPAGE &&
              varn::kKeyPageUp == KEY_PPAGE && varn::kKeySetTab == KEY_STAB &&
              varn::kKeyEnter == KEY_ENTER && varn::kKeyKeypadUpperRight == KEY_A3 &&
              varn::kKeyKeypadLowerRight == KEY_C3 && varn::kKeyResize == KEY_RESIZE);

namespace varn {

int MapWidth = 80;
int MapHeight = 25;

namespace {

// Where plain output wraps when the terminal could not be set up.
constexpr int kFailedScreenHeight = 20;
constexpr int kFailedScreenWidth = 60;
constexpr int kPrintLimit = 4999;
constexpr int kQuestionLimit = 399;
constexpr int kLineLimit = 255;
constexpr int kReadStringLimit = 299;
// A read interrupted by a signal that was not a termination request (a
// stop and continue, say) is simply repeated; this many in a row without a
// key means the input is not coming back.
constexpr int kMaxInterruptedReads = 1000;
constexpr char kDisplayChunkTag[] = "GDSD";
constexpr int kHeadlessTabWidth = 8;

SCREEN* screen = nullptr;
bool screen_open = false;
bool size_in_use_follows_terminal = true;
// What stood on the screen before a resize, with the cursor and the
// drawing attributes, drawn again once the window is large enough. A pad,
// which the library does not cut when the screen shrinks; kept here (not
// on the stack) while a small window is waited out.
struct ScreenPicture {
  WINDOW* pad = nullptr;
  int cursor_x = 0;
  int cursor_y = 0;
  attr_t attributes = 0;
  short pair = 0;
};
ScreenPicture picture_before_resize;
bool cursor_visible = true;
bool keep_cursor_hidden = false;
int highlight_mode = 0;
int tab_width = -1;
bool speech_bubble_pending = false;
KeyRecorderHooks recorder;
DialogHooks dialogs;
// The display mode while the settings menus have not registered theirs.
int fallback_display_mode = 1;

// The headless console: the screen as rows of characters in memory, drawn
// into as curses would draw into its own, with a cursor that wraps at the
// end of a row and stops in the last cell.
struct HeadlessScreen {
  bool open = false;
  int rows = 0;
  int columns = 0;
  int x = 0;
  int y = 0;
  std::vector<std::string> cells;
  std::deque<int> keys;

  void Clear() {
    cells.assign(rows, std::string(columns, ' '));
    x = 0;
    y = 0;
  }
  void ClearToEndOfRow() { cells[y].replace(x, columns - x, columns - x, ' '); }
  void NextRow() {
    x = 0;
    if (y < rows - 1) ++y;
  }
  void Put(unsigned char c) {
    switch (c) {
      case '\n':
        ClearToEndOfRow();
        NextRow();
        return;
      case '\r':
        x = 0;
        return;
      case '\b':
        if (x > 0) --x;
        return;
      case '\t':
        for (int blank = kHeadlessTabWidth - x % kHeadlessTabWidth; blank > 0; --blank) Put(' ');
        return;
      default:
        break;
    }
    if (c < 32 || c == 127) {
      // Shown as curses shows it: a caret and the letter.
      Put('^');
      Put(c == 127 ? '?' : static_cast<unsigned char>(c + 64));
      return;
    }
    cells[y][x] = static_cast<char>(c);
    if (x < columns - 1) {
      ++x;
    } else if (y < rows - 1) {
      NextRow();
    }
  }
};
HeadlessScreen headless;

// The words nearest above the cursor, window frames left out: the prompt
// that waits for a key.
std::string HeadlessPromptText() {
  for (int y = std::min(headless.y, headless.rows - 1); y >= 0; --y) {
    std::string text = headless.cells[static_cast<size_t>(y)];
    for (char& c : text) {
      if (c == '|' || c == '+' || c == '-' || c == '=') c = ' ';
    }
    // Runs of blanks (a window's margins, the gap before a key grid) as one.
    std::string words;
    for (char c : TrimBlanks(text)) {
      if (c != ' ' || words.empty() || words.back() != ' ') words += c;
    }
    const bool has_word = std::any_of(words.begin(), words.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (has_word) return words;
  }
  return "(a blank screen)";
}

// The headless console has no one at its keyboard: a key asked for that no
// one queued would wait for ever, so the program stops and says where.
int NextHeadlessKey() {
  if (headless.keys.empty()) {
    FatalError("The headless console has no key queued for the prompt \"%s\".",
               HeadlessPromptText().c_str());
  }
  const int key = headless.keys.front();
  headless.keys.pop_front();
  return key;
}

bool IsReplaying() {
  return recorder.is_replaying != nullptr && recorder.replay_key != nullptr &&
         recorder.is_replaying();
}

// Rectangles of the screen (columns and rows, inclusive) whose cells keep
// what stands in them: a window left standing when it closed.
struct KeptArea {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
};
std::vector<KeptArea> kept_areas;

bool IsKeptCell(int x, int y) {
  return std::any_of(kept_areas.begin(), kept_areas.end(), [&](const KeptArea& area) {
    return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
  });
}

// A printable character bound for a kept cell is not written: the cursor
// steps past the cell as the write would have moved it. Control bytes move
// the cursor as ever.
bool StepOverKeptCell(int c) {
  const int byte = c & 0xFF;
  if (kept_areas.empty() || byte < 32 || byte == 127) return false;
  const int x = ScreenCursorX();
  const int y = ScreenCursorY();
  if (!IsKeptCell(x, y)) return false;
  if (x < TerminalColumns() - 1) ScreenMove(x + 1, y);
  return true;
}

bool RowHasKeptCellFromCursor() {
  if (kept_areas.empty()) return false;
  const int x = ScreenCursorX();
  const int y = ScreenCursorY();
  return std::any_of(kept_areas.begin(), kept_areas.end(), [&](const KeptArea& area) {
    return y >= area.top && y <= area.bottom && area.right >= x;
  });
}

void RefreshIf(bool refresh) {
  if (refresh && screen_open) wrefresh(stdscr);
}

// The input has gone for good (a closed standard input, a hung-up
// terminal): end the program as a hang-up would.
[[noreturn]] void EndForVanishedTerminal() {
  RequestTermination(SIGHUP);
  EndProgramIfTerminationRequested();
  // Only reached if the request could not be noted; leave all the same.
  FatalError("The terminal has gone away.");
}

// The terminal's size becomes the size in use, as at start-up.
void UseTerminalSize() {
  MapHeight = GetScreenHeight();
  MapWidth = GetScreenWidth();
}

// A game needs its size in use; between games any playable size will do.
bool IsTerminalLargeEnough() {
  const int rows = GetScreenHeight();
  const int columns = GetScreenWidth();
  if (!IsScreenSizeSufficient(rows, columns)) return false;
  return size_in_use_follows_terminal || (rows >= MapHeight && columns >= MapWidth);
}

void ShowTerminalTooSmall() {
  std::string text = IsScreenSizeSufficient(GetScreenHeight(), GetScreenWidth())
                         ? Format("This game requires at least a %d x %d size screen!", MapWidth,
                                  MapHeight)
                         : std::string(kScreenTooSmallMessage);
  text += "\nPlease enlarge the window to go on.";
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  int row = 0;
  WrapText(text, std::max(COLS - 1, 2), [&](const std::string& line) {
    if (row < LINES) mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
  });
  clearok(curscr, TRUE);
  wrefresh(stdscr);
}

// Fits the screen to the window's new size. What stood on the screen is
// drawn again as it was; a window too small for it is named and waited out
// first. Between games the new size becomes the size in use, as at
// start-up, and the next screen is laid out for it.
void FollowTerminalResizes() {
  if (!screen_open || !IsTerminalResizePending()) return;
  ScreenPicture& picture = picture_before_resize;
  picture.pad = newpad(getmaxy(stdscr), getmaxx(stdscr));
  if (picture.pad != nullptr) {
    copywin(stdscr, picture.pad, 0, 0, 0, 0, getmaxy(stdscr) - 1, getmaxx(stdscr) - 1, FALSE);
  }
  picture.cursor_x = getcurx(stdscr);
  picture.cursor_y = getcury(stdscr);
  wattr_get(stdscr, &picture.attributes, &picture.pair, nullptr);
  while (true) {
    while (TakeTerminalResize()) {
      int rows = 0;
      int columns = 0;
      if (ReadTerminalSize(rows, columns)) resizeterm(rows, columns);
    }
    if (IsTerminalLargeEnough()) break;
    ShowTerminalTooSmall();
    // Typed keys stay unread meanwhile: they are answered once the game
    // can be seen again.
    const bool input_gone = SleepUntilSignalUnless(
        [] { return PendingTerminationSignal() != 0 || IsTerminalResizePending(); });
    EndProgramIfTerminationRequested();
    if (input_gone) EndForVanishedTerminal();
  }
  werase(stdscr);
  if (picture.pad != nullptr) {
    copywin(picture.pad, stdscr, 0, 0, 0, 0, std::min(getmaxy(picture.pad), LINES) - 1,
            std::min(getmaxx(picture.pad), COLS) - 1, FALSE);
    delwin(picture.pad);
    picture.pad = nullptr;
  }
  wattr_set(stdscr, picture.attributes, picture.pair, nullptr);
  wmove(stdscr, std::min(picture.cursor_y, LINES - 1), std::min(picture.cursor_x, COLS - 1));
  if (size_in_use_follows_terminal) UseTerminalSize();
  clearok(curscr, TRUE);
  wrefresh(stdscr);
}

// One key from the terminal, whatever it takes: termination requests, a
// closed input and resizes are dealt with here, so callers always get a key.
int ReadTerminalKey() {
#ifdef VARN_TEST_SEAMS
  if (IsKeyFileInUse()) {
    EndProgramIfTerminationRequested();
    const int key = NextKeyFromFile();
    if (key < 0) EndProgramAtEndOfKeys();
    return key;
  }
#endif
  if (headless.open) return NextHeadlessKey();
  if (!screen_open) {
    // Keys asked for without a screen come from standard input.
    int c = std::getchar();
    EndProgramIfTerminationRequested();
    if (c == EOF) EndForVanishedTerminal();
    return c;
  }
  int interrupted = 0;
  while (true) {
    // A key already typed is taken without waiting; the wait for the next
    // one starts only after the look for a termination request, and a
    // request arriving in between still ends it at once.
    int key = ERR;
    const bool input = SleepUntilInputUnless([&] {
      if (PendingTerminationSignal() != 0 || IsTerminalResizePending()) return true;
      wtimeout(stdscr, 0);
      key = wgetch(stdscr);
      wtimeout(stdscr, -1);
      return key != ERR;
    });
    EndProgramIfTerminationRequested();
    if (IsTerminalResizePending()) {
      FollowTerminalResizes();
      if (key == ERR) continue;
    }
    if (key == ERR) {
      if (!input) continue;  // a signal ended the wait
      errno = 0;
      key = wgetch(stdscr);
    }
    // The game fits the screen itself (FollowTerminalResizes): a resize
    // code from the library is no key.
    if (key == kKeyResize) continue;
    if (key != ERR) return key;
    EndProgramIfTerminationRequested();
    if (errno != EINTR || ++interrupted > kMaxInterruptedReads) EndForVanishedTerminal();
  }
}

bool TerminalKeyWaiting() {
  if (!IsReplaying()) return TypedKeyWaiting();
  EndProgramIfTerminationRequested();
  FollowTerminalResizes();
  return true;
}

void FlushTerminalInput() {
#ifdef VARN_TEST_SEAMS
  // Keys from a file are all meant to be read: none is thrown away.
  if (IsKeyFileInUse()) return;
#endif
  if (screen_open) flushinp();
}

void RecordKey(int code) {
  if (recorder.record_key != nullptr) recorder.record_key(code);
}

bool IsEraseKey(int key) {
  return key == kKeyBackspace || key == kKeyDelete || key == 8 || key == 127 ||
         (screen_open && key == erasechar());
}

bool IsEnterKey(int key) { return key == '\n' || key == '\r' || key == kKeyEnter; }

// Steps the cursor one cell back, over the start of a row if need be.
void CursorBack() {
  int y = ScreenCursorY();
  int x = ScreenCursorX();
  if (x > 0) {
    ScreenMove(x - 1, y);
  } else if (y > 0) {
    ScreenMove(TerminalColumns() - 1, y - 1);
  }
}

void EraseLastTyped(std::string& line) {
  if (line.empty()) return;
  line.pop_back();
  CursorBack();
  ScreenPutChar(' ', false);
  CursorBack();
}

// What the screen shows for a typed character: control characters become
// blanks anyway once the line is read, so they show as one.
int EchoOf(int c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte < 32 ? ' ' : byte;
}

// Reads typed keys into the line until Enter; `line` may hold the start
// of it already (a replay the player stopped).
std::string ReadTypedLine(int limit, std::string line = {}) {
  while (true) {
    int key = ReadTerminalKey();
    if (IsEnterKey(key)) break;
    if (IsEraseKey(key)) {
      EraseLastTyped(line);
    } else if (key == 21 || (screen_open && key == killchar())) {
      while (!line.empty()) EraseLastTyped(line);
    } else if (key >= 1 && key <= 255 && static_cast<int>(line.size()) < limit) {
      line += static_cast<char>(key);
      ScreenPutChar(EchoOf(key), false);
    }
    ScreenRefresh();
  }
  return line;
}

// The line as it was typed, from the replay; `ended` when its Enter came.
// `replayed` counts the keys the line took from the replay.
std::string ReplayTypedLine(int limit, bool& ended, int& replayed) {
  std::string line;
  ended = false;
  replayed = 0;
  while (IsReplaying()) {
    int key = recorder.replay_key();
    ended = IsEnterKey(key);
    if (key == 0 || ended) break;
    ++replayed;
    if (static_cast<int>(line.size()) < limit && key >= 1 && key <= 255) {
      line += static_cast<char>(key);
      ScreenPutChar(EchoOf(key), true);
    }
  }
  return line;
}

void SetError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

// The stand-in dialogs write on the top row, in light gray, and wait with
// the cursor after the text.
void ShowTopRowText(const std::string& text) {
  if (!IsScreenOpen()) return;
  SetInverseVideo(false);
  SetTextColor(7);
  ScreenMove(0, 0);
  ScreenClearToEndOfLine(false);
  ScreenPutString(text.substr(0, std::max(TerminalColumns() - 1, 0)), false);
  ScreenShowCursor(true);
}

void ClearTopRow() {
  ScreenMove(0, 0);
  ScreenClearToEndOfLine(false);
}

char WaitForKeyInSet(const std::string& keys, bool upper, bool keep_hidden) {
  bool was_hidden = keep_cursor_hidden;
  if (keep_hidden) keep_cursor_hidden = true;
  char key = 0;
  while (true) {
    key = WaitForKey();
    if (upper) key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    if (key != 0 && keys.find(key) != std::string::npos) break;
  }
  // Put back as it was, so that a caller's own KeepCursorHidden survives.
  if (keep_hidden) keep_cursor_hidden = was_hidden;
  return key;
}

bool AskYesNo(const char* title, const char* question_start, const char* format,
              int yes_by_default, va_list arguments) {
  std::string part = FormatV(format, arguments);
  if (static_cast<int>(part.size()) > kQuestionLimit) part.resize(kQuestionLimit);
  if (dialogs.request_dialog_clear_of_pc != nullptr) dialogs.request_dialog_clear_of_pc();
  std::string question = std::string(question_start) + part + "? [" +
                         (yes_by_default ? "Y/n" : "y/N") + "]";
  char answer = AskScreenQuestion("YN", yes_by_default ? 'Y' : 'N', title, question);
  if (dialogs.set_dialog_anchor != nullptr) dialogs.set_dialog_anchor(-1, -1);
  ClearEnterSkip();
  return answer == 'Y';
}

// The screen, real or headless, becomes the keymap's key source and the
// game's bell, and the message line starts empty.
void ListenToScreen() {
  EmptyMessageLineText();
  SetBeepHook(ScreenBeep);
  KeySource source;
  source.read_key = GetKey;
  source.key_waiting = TerminalKeyWaiting;
  source.flush_input = FlushTerminalInput;
  SetKeySource(std::move(source));
}

// Defined at the end of the file, after the terminal description's header.
void DrawRowsInPlace();

}  // namespace

int CapScreenSize(int size) { return std::min(size, kMaxScreenSize); }

bool IsScreenSizeSufficient(int height, int width) {
  return height >= kMinScreenHeight && width >= kMinScreenWidth;
}

int ClampScreenCoordinate(int value, int limit) {
  if (value >= limit) value = limit - 1;
  return std::max(value, 0);
}

// ---- Lower level -----------------------------------------------------------

void StartScreen() {
  if (screen_open) return;
  headless = HeadlessScreen();
  if (screen == nullptr) {
    // Before the library sets itself up, which would otherwise take resizes.
    CatchTerminalResizes();
    // newterm, not initscr: initscr ends the program itself when the
    // terminal cannot be set up, and the failure path must run instead.
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
      MapHeight = kFailedScreenHeight;
      MapWidth = kFailedScreenWidth;
      // A missing or unknown terminal type is the environment's, not ours.
      const char* type = std::getenv("TERM");
      if (type == nullptr || type[0] == '\0') {
        AbortForExternalProblem(
            "Could not install ncurses: the variable TERM does not name the type of your "
            "terminal. Please set it (for example TERM=xterm) and start VARN again.");
      }
      AbortForExternalProblem(
          "Could not install ncurses for the terminal type '%s'. Please set TERM to the type of "
          "your terminal (for example TERM=xterm) and start VARN again.",
          type);
    }
    // Every way out leaves the terminal as it was found, also one that
    // skips the shut-down.
    std::atexit(StopScreen);
  }
  set_term(screen);
  screen_open = true;
  DrawRowsInPlace();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  noecho();
  cbreak();
  nonl();
  // Ctrl+S, Ctrl+Q and Ctrl+C are keys of the game, not the terminal's;
  // the library keeps the setting when it resumes after a suspension.
  PassControlKeysThrough();
  def_prog_mode();
  wtimeout(stdscr, -1);
  ScreenClear(true);
  ScreenPutChar('\t', true);
  tab_width = getcurx(stdscr);
  ScreenClear(true);
  SetGameKeyAliases();
}

void StopScreen() {
  // A headless screen's tab width is its own; plain output after it goes
  // back to what it was without a screen.
  if (headless.open) tab_width = -1;
  headless = HeadlessScreen();
  if (!screen_open) return;
  nocbreak();
  echo();
  endwin();
  RestoreTerminalControlKeys();
  screen_open = false;
}

bool IsScreenOpen() { return screen_open || headless.open; }

void SetSizeInUseFollowsTerminal(bool follows) {
  size_in_use_follows_terminal = follows;
  if (follows && screen_open && IsScreenSizeSufficient(GetScreenHeight(), GetScreenWidth())) {
    UseTerminalSize();
  }
}

int ScreenCursorX() {
  if (headless.open) return headless.x;
  return screen_open ? getcurx(stdscr) : -1;
}

int ScreenCursorY() {
  if (headless.open) return headless.y;
  return screen_open ? getcury(stdscr) : -1;
}

int TerminalLines() {
  if (headless.open) return headless.rows;
  return screen_open ? LINES : 0;
}

int TerminalColumns() {
  if (headless.open) return headless.columns;
  return screen_open ? COLS : 0;
}

void ScreenMove(int x, int y) {
  if (headless.open) {
    headless.x = ClampScreenCoordinate(x, headless.columns);
    headless.y = ClampScreenCoordinate(y, headless.rows);
    return;
  }
  if (!screen_open) return;
  wmove(stdscr, ClampScreenCoordinate(y, LINES), ClampScreenCoordinate(x, COLS));
}

void ScreenPutChar(int c, bool refresh) {
  if (headless.open) {
    if (!StepOverKeptCell(c)) headless.Put(static_cast<unsigned char>(c));
    return;
  }
  if (!screen_open) return;
  if (!StepOverKeptCell(c)) waddch(stdscr, static_cast<chtype>(static_cast<unsigned char>(c)));
  RefreshIf(refresh);
}

void ScreenPutString(const std::string& text, bool refresh) {
  if (headless.open || !kept_areas.empty()) {
    // As waddnstr: the text ends at its first NUL.
    for (char c : text) {
      if (c == '\0') break;
      ScreenPutChar(static_cast<unsigned char>(c), false);
    }
    RefreshIf(refresh);
    return;
  }
  if (!screen_open) return;
  waddnstr(stdscr, text.c_str(), -1);
  RefreshIf(refresh);
}

void ScreenClearToEndOfLine(bool refresh) {
  if (RowHasKeptCellFromCursor()) {
    // Blanks around the kept cells, and the cursor back where it was.
    const int x = ScreenCursorX();
    const int y = ScreenCursorY();
    for (int column = x; column < TerminalColumns(); ++column) {
      ScreenMove(column, y);
      ScreenPutChar(' ', false);
    }
    ScreenMove(x, y);
    RefreshIf(refresh);
    return;
  }
  if (headless.open) {
    headless.ClearToEndOfRow();
    return;
  }
  if (!screen_open) return;
  wclrtoeol(stdscr);
  RefreshIf(refresh);
}

void KeepScreenArea(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return;
  kept_areas.push_back({left, top, left + width - 1, top + height - 1});
}

void ReleaseKeptScreenAreas() { kept_areas.clear(); }

bool HasKeptScreenAreas() { return !kept_areas.empty(); }

void ScreenClear(bool refresh) {
  ReleaseKeptScreenAreas();
  if (headless.open) {
    headless.Clear();
    return;
  }
  if (!screen_open) return;
  wclear(stdscr);
  RefreshIf(refresh);
}

void ScreenRefresh() { RefreshIf(true); }

void ScreenShowCursor(bool visible) {
  if (!screen_open) return;
  curs_set(visible ? 1 : 0);
  wrefresh(stdscr);
}

int ScreenCharAt(int x, int y) {
  if (headless.open) {
    if (x < 0 || y < 0 || x >= headless.columns || y >= headless.rows) return -1;
    headless.x = x;
    headless.y = y;
    return static_cast<unsigned char>(headless.cells[y][x]);
  }
  if (!screen_open) return -1;
  if (wmove(stdscr, static_cast<unsigned char>(y), static_cast<unsigned char>(x)) == ERR) return -1;
  return static_cast<int>(winch(stdscr) & A_CHARTEXT & 0xff);
}

void ScreenBeep() {
  if (headless.open) return;
  if (screen_open) {
    beep();
  } else {
    std::fputc(7, stdout);
    std::fflush(stdout);
  }
}

bool TypedKeyWaiting() {
  // Loops that only look for a key (to break off an animation, say) are
  // safe points too.
  EndProgramIfTerminationRequested();
  FollowTerminalResizes();
#ifdef VARN_TEST_SEAMS
  if (IsKeyFileInUse()) return KeyFileHasKeys();
#endif
  if (headless.open) return !headless.keys.empty();
  if (!screen_open) return false;
  wtimeout(stdscr, 0);
  int key = wgetch(stdscr);
  wtimeout(stdscr, -1);
  if (key == ERR || key == kKeyResize) return false;
  ungetch(key);
  return true;
}

int GetKey() {
  if (IsReplaying()) {
    int key = recorder.replay_key();
    if (key != 0) return key;
  }
  int key = ReadTerminalKey();
  RecordKey(key);
  return key;
}

std::string ScreenReadLine(int n) {
  int limit = std::clamp(n, 0, kLineLimit);
  std::string start;
  if (IsReplaying()) {
    bool ended = false;
    int replayed = 0;
    start = ReplayTypedLine(limit, ended, replayed);
    if (ended || !TypedKeyWaiting()) return start;
    // A key typed during the replay stopped it: the player goes on with
    // the line from there, and the line is recorded whole, as finished, in
    // place of the keys replayed for it.
    if (recorder.forget_keys != nullptr) recorder.forget_keys(replayed);
  }
  if (!IsScreenOpen()) return std::string();
  std::string line = ReadTypedLine(limit, start);
  if (recorder.record_key_text != nullptr) recorder.record_key_text(line + "\n");
  return line;
}

void PrintBlankLines() {
  for (int i = 0; i < MapHeight; ++i) std::fputc('\n', stdout);
  std::fflush(stdout);
}

void SetKeyRecorderHooks(const KeyRecorderHooks& hooks) { recorder = hooks; }

const KeyRecorderHooks& GetKeyRecorderHooks() { return recorder; }

// ---- Upper level -----------------------------------------------------------

void OpenScreen() {
  StartScreen();
  ReleaseKeptScreenAreas();
  ListenToScreen();
}

void OpenHeadlessScreen(int rows, int columns) {
  if (screen_open) return;
  ReleaseKeptScreenAreas();
  headless = HeadlessScreen();
  headless.open = true;
  headless.rows = std::clamp(rows, 1, kMaxScreenSize);
  headless.columns = std::clamp(columns, 1, kMaxScreenSize);
  headless.Clear();
  tab_width = kHeadlessTabWidth;
  ListenToScreen();
}

bool IsHeadlessScreen() { return headless.open; }

void AddHeadlessKeys(const std::string& keys) {
  for (char key : keys) headless.keys.push_back(static_cast<unsigned char>(key));
}

std::string HeadlessScreenRow(int y) {
  if (!headless.open || y < 0 || y >= headless.rows) return std::string();
  return headless.cells[y];
}

void CloseScreen() {
  cursor_visible = true;
  if (screen_open) {
    curs_set(1);
    wrefresh(stdscr);
  }
  StopScreen();
}

int GetScreenHeight() { return CapScreenSize(TerminalLines()); }

int GetScreenWidth() { return CapScreenSize(TerminalColumns()); }

int HalfScreenWidth() { return GetScreenWidth() / 2; }

int GetCursorX() { return ScreenCursorX(); }

int GetCursorY() { return ScreenCursorY(); }

void MoveCursor(int x, int y) { ScreenMove(x, y); }

void PutChar(int c) { ScreenPutChar(c, false); }

void PutCharAndRefresh(int c) { ScreenPutChar(c, true); }

void PrintAtCursor(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kPrintLimit, format, arguments);
  va_end(arguments);
  for (char c : text) ScreenPutChar(c, false);
}

void RefreshScreen() { ScreenRefresh(); }

void ClearToEndOfLine() { ScreenClearToEndOfLine(false); }

void ClearToEndOfLineAndRefresh() { ScreenClearToEndOfLine(true); }

void ClearToBottom() {
  if (!IsScreenOpen()) return;
  int start = ScreenCursorY();
  for (int row = start; row < TerminalLines(); ++row) {
    ScreenMove(0, row);
    ScreenClearToEndOfLine(false);
  }
  ScreenMove(0, start);
}

void ClearToBottomAndRefresh() {
  ClearToBottom();
  ScreenRefresh();
}

void ClearRectangle(int x1, int y1, int x2, int y2) {
  if (!IsScreenOpen()) return;
  int left = std::max(x1, 0);
  int right = std::min(x2, TerminalColumns() - 1);
  int top = std::max(y1, 0);
  int bottom = std::min(y2, TerminalLines() - 1);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      ScreenMove(column, row);
      ScreenPutChar(' ', false);
    }
  }
}

void SetCursorVisible(bool visible) {
  cursor_visible = visible;
  ScreenShowCursor(visible);
}

bool IsCursorVisible() { return cursor_visible; }

void SetKeepCursorHidden(bool hidden) { keep_cursor_hidden = hidden; }

bool GetKeepCursorHidden() { return keep_cursor_hidden; }

char WaitForKey() {
  if (!keep_cursor_hidden) SetCursorVisible(true);
  char key = ReadSingleKey();
  if (!keep_cursor_hidden) SetCursorVisible(false);
  return key;
}

std::string ReadKeyString() {
  ScreenRefresh();
  if (!keep_cursor_hidden) SetCursorVisible(true);
  std::string key = ReadKeyNotationString();
  if (!keep_cursor_hidden) SetCursorVisible(false);
  return key;
}

bool IsKeyWaiting() { return KeyWaiting(); }

char WaitForKeyIn(const std::string& keys) { return WaitForKeyInSet(keys, false, true); }

char WaitForUpperKeyIn(const std::string& keys) { return WaitForKeyInSet(keys, true, true); }

char PromptKeyIn(const std::string& keys) { return WaitForKeyInSet(keys, false, false); }

char PromptUpperKeyIn(const std::string& keys) {
  ScreenRefresh();
  return WaitForKeyInSet(keys, true, false);
}

std::string ReadString(int n, int /*flag*/) {
  ScreenRefresh();
  SetCursorVisible(true);
  std::string line = ScreenReadLine(n);
  SetCursorVisible(false);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  size_t last = line.find_last_not_of(' ');
  line = line.substr(first, last - first + 1);
  if (static_cast<int>(line.size()) > kReadStringLimit) line.resize(kReadStringLimit);
  return line;
}

bool AskReally(const char* format, int yes_by_default, ...) {
  va_list arguments;
  va_start(arguments, yes_by_default);
  bool yes = AskYesNo("Really?", "Really ", format, yes_by_default, arguments);
  va_end(arguments);
  return yes;
}

bool AskDoYouWant(const char* format, int yes_by_default, ...) {
  va_list arguments;
  va_start(arguments, yes_by_default);
  bool yes = AskYesNo("Are you sure?", "Do you want to ", format, yes_by_default, arguments);
  va_end(arguments);
  return yes;
}

void SetHighlight(bool on) { SetInverseVideo(on && highlight_mode == 1); }

void ToggleHighlightMode() { highlight_mode = (highlight_mode + 1) % 2; }

int GetHighlightMode() { return highlight_mode; }

void EnsureDisplayMode(int mode) {
  if (GetScreenDisplayMode() == mode) return;
  if (dialogs.set_display_mode != nullptr) {
    dialogs.set_display_mode(mode);
  } else {
    fallback_display_mode = mode;
  }
}

int GetScreenDisplayMode() {
  return dialogs.get_display_mode != nullptr ? dialogs.get_display_mode() : fallback_display_mode;
}

void SetDialogHooks(const DialogHooks& hooks) { dialogs = hooks; }

const DialogHooks& GetDialogHooks() { return dialogs; }

char AskScreenQuestion(const std::string& keys, char default_key, const std::string& title,
                       const std::string& question) {
  if (dialogs.ask_question != nullptr) return dialogs.ask_question(keys, default_key, title, question);
  std::string accepted;
  for (char key : keys) accepted += static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  bool default_offered = accepted.find(default_key) != std::string::npos;
  accepted += " \n";
  int x = GetCursorX();
  int y = GetCursorY();
  bool was_visible = cursor_visible;
  ShowTopRowText(question + " ");
  char answer = 0;
  while (answer == 0) {
    char key = PromptUpperKeyIn(accepted);
    if (key == ' ' || key == '\n') {
      if (default_offered) answer = default_key;
    } else {
      answer = key;
    }
  }
  ClearTopRow();
  SetCursorVisible(was_visible);
  MoveCursor(x, y);
  ScreenRefresh();
  return answer;
}

void ShowScreenNotice(const std::string& title, const std::string& text) {
  if (dialogs.show_info_box != nullptr) {
    dialogs.show_info_box(title, text);
    return;
  }
  int x = GetCursorX();
  int y = GetCursorY();
  bool was_visible = cursor_visible;
  ShowTopRowText(title + ": " + text + " [Press SPACE to continue]");
  PromptUpperKeyIn(" \nZ");
  ClearTopRow();
  SetCursorVisible(was_visible);
  MoveCursor(x, y);
  ScreenRefresh();
}

void SetSpeechBubblePending(bool pending) { speech_bubble_pending = pending; }

bool IsSpeechBubblePending() { return speech_bubble_pending; }

int GetTabWidth() { return tab_width; }

// ---- GDSD ------------------------------------------------------------------

bool SaveDisplayChunk(ByteSink& sink) {
  return WriteChunkTagAndVersion(sink, kDisplayChunkTag, kDisplayChunkVersion) &&
         WriteLittleEndian32(sink, MapHeight) && WriteLittleEndian32(sink, MapWidth) &&
         WriteLittleEndian32(sink, highlight_mode);
}

bool LoadDisplayChunk(ByteSource& source, std::string* error) {
  char tag[4];
  if (!ReadChunkTag(source, tag)) {
    SetError(error, "Could not read the display chunk header.");
    return false;
  }
  if (std::memcmp(tag, kDisplayChunkTag, 4) != 0) {
    SetError(error, "Expected chunk 'GDSD' not found.");
    return false;
  }
  int32_t version = 0;
  if (!ReadLittleEndian32(source, version)) {
    SetError(error, "Could not read the display chunk header.");
    return false;
  }
  if (version != kDisplayChunkVersion) {
    SetError(error, Format("Found chunk '%s' with invalid version %d.", "GDSD", version));
    return false;
  }
  int32_t height = 0;
  int32_t width = 0;
  int32_t highlight = 0;
  if (!ReadLittleEndian32(source, height) || !ReadLittleEndian32(source, width) ||
      !ReadLittleEndian32(source, highlight)) {
    SetError(error, "Could not read the display chunk.");
    return false;
  }
  // No game runs on less than the minimum screen or more than the largest
  // one used, and the highlight mode is 0 or 1: anything else is a damaged
  // file, not a screen to play on.
  if (!IsScreenSizeSufficient(height, width) || height > kMaxScreenSize ||
      width > kMaxScreenSize || (highlight != 0 && highlight != 1)) {
    SetError(error, Format("Found invalid display data (%d x %d, highlight %d).", width, height,
                           highlight));
    return false;
  }
  // Without a screen (tools, tests) there is no terminal to fit; only the
  // largest size any game can use applies.
  const int rows = IsScreenOpen() ? GetScreenHeight() : kMaxScreenSize;
  const int columns = IsScreenOpen() ? GetScreenWidth() : kMaxScreenSize;
  if (height > rows || width > columns) {
    AbortForExternalProblem("This saved game requires at least a %d x %d size screen!", width,
                            height);
  }
  MapHeight = height;
  MapWidth = width;
  highlight_mode = highlight;
  return true;
}

}  // namespace varn

// The terminal description's names (columns, lines and many more) are macros
// that would clash with the names above; only this last part needs them.
#include <term.h>

namespace varn {
namespace {

// The library updates the screen by differences, and rows it takes for
// moved it shifts by scrolling a region of the terminal. Not every terminal
// scrolls a region as the library expects, and there the map stood two rows
// off while a window covered it. Without the means to scroll, every changed
// row is drawn where it stands.
void DrawRowsInPlace() {
  change_scroll_region = nullptr;
  scroll_forward = nullptr;
  scroll_reverse = nullptr;
  parm_index = nullptr;
  parm_rindex = nullptr;
  insert_line = nullptr;
  parm_insert_line = nullptr;
  delete_line = nullptr;
  parm_delete_line = nullptr;
}

}  // namespace
}  // namespace varn
