// The terminal layer: the only code that talks to ncurses (apart from the
// colour pairs in core/colors.cpp). The lower level wraps single curses
// calls on the standard screen; the upper level, which the rest of the game
// uses, adds clamping, the cursor rules and the key sets.
//
// Keys are read in one place (GetKey). A termination signal noted by the
// platform layer, a closed input or a terminal that has gone away all end
// the program there, in order, through EndProgramIfTerminationRequested. A
// window resize is followed there too and never ends a key wait: the
// screen is fitted to the new size and drawn again, and a window too small
// to play in is named and waited out.
#pragma once

#include <string>

namespace varn {

class ByteSink;
class ByteSource;

// The screen size in use; the level map is MapWidth x (MapHeight - 5).
extern int MapWidth;
extern int MapHeight;

// Whether a resize makes the terminal's new size the size in use, as
// start-up does; on by default. Turned on, it takes the terminal's size at
// once. A game keeps the size it was set up with (its levels and its save
// are made for it): in a larger window it is drawn as it is, and a window
// smaller than it is waited out.
void SetSizeInUseFollowsTerminal(bool follows);

// Larger terminals are used as if they had this many rows and columns.
inline constexpr int kMaxScreenSize = 127;
inline constexpr int kMinScreenHeight = 25;
inline constexpr int kMinScreenWidth = 80;
inline constexpr const char* kScreenTooSmallMessage =
    "VARN requires at least a 25x80 screen to run on.";

// A terminal size capped at kMaxScreenSize.
int CapScreenSize(int size);
// Whether a screen of this size is large enough to play on (25 x 80).
bool IsScreenSizeSufficient(int height, int width);
// A cursor coordinate moved into 0 .. limit - 1 (0 when limit is 0 or less).
int ClampScreenCoordinate(int value, int limit);

// ---- Key codes -------------------------------------------------------------

// A key is handed over as its character code, or as one of these codes for
// the keys that stand for no character. They are the curses library's own
// numbers (terminal.cpp checks that), so that the keymap, the key sources
// and the tests never need the library's header.
inline constexpr int kKeyDown = 0402;
inline constexpr int kKeyUp = 0403;
inline constexpr int kKeyLeft = 0404;
inline constexpr int kKeyRight = 0405;
inline constexpr int kKeyBackspace = 0407;
inline constexpr int kKeyF0 = 0410;  // function key n is kKeyF0 + n
inline constexpr int kKeyDelete = 0512;
inline constexpr int kKeyPageDown = 0522;
inline constexpr int kKeyPageUp = 0523;
inline constexpr int kKeySetTab = 0524;
inline constexpr int kKeyEnter = 0527;  // the keypad's Enter
inline constexpr int kKeyKeypadUpperRight = 0535;
inline constexpr int kKeyKeypadLowerRight = 0540;
inline constexpr int kKeyResize = 0632;  // the window changed its size
constexpr int FunctionKey(int n) { return kKeyF0 + n; }

// ---- Lower level: one curses call each -------------------------------------

// Opens the curses screen. A terminal that cannot be set up stops the
// program with "Could not install ncurses." (plain output then wraps at 60).
void StartScreen();
// Back to line mode: nocbreak, echo, endwin. Nothing when no screen is open.
void StopScreen();
bool IsScreenOpen();

int ScreenCursorX();  // -1 without a screen
int ScreenCursorY();
int TerminalLines();
int TerminalColumns();
void ScreenMove(int x, int y);  // clamped into the terminal
void ScreenPutChar(int c, bool refresh);
void ScreenPutString(const std::string& text, bool refresh);
void ScreenClearToEndOfLine(bool refresh);
void ScreenClear(bool refresh);
// A window left standing over the screen keeps its cells: what is drawn
// into the area later (the map, a monster's move) is dropped until the
// screen is cleared or the areas are released.
void KeepScreenArea(int left, int top, int width, int height);
void ReleaseKeptScreenAreas();
bool HasKeptScreenAreas();
void ScreenRefresh();
void ScreenShowCursor(bool visible);
// Moves to (x, y) and returns the character there (0..255), -1 when the
// position is off the screen.
int ScreenCharAt(int x, int y);
// The bell: the terminal's while the screen is open, else the bell
// character on standard output. Registered as the game's Beep.
void ScreenBeep();
// One key: a replayed one while the key recorder replays, else one from the
// terminal, which is handed to the recorder.
int GetKey();
// Whether a key the player typed waits to be read; the keys of a replay do
// not count. A file of test keys always has one while it lasts.
bool TypedKeyWaiting();
// Reads a line of at most min(n, 255) characters with echo; Enter ends it,
// Backspace deletes. The line is handed to the key recorder. While the
// recorder replays, the line comes from the replay; a key typed meanwhile
// stops it, and the player types the rest of the line.
std::string ScreenReadLine(int n);
// MapHeight newlines on standard output.
void PrintBlankLines();

// The key recorder (the repeat command) plugs in here; every hook may be
// left empty, and then nothing is recorded or replayed.
struct KeyRecorderHooks {
  bool (*is_replaying)() = nullptr;
  int (*replay_key)() = nullptr;  // the next recorded key; 0 when none is left
  void (*record_key)(int code) = nullptr;
  void (*record_key_text)(const std::string& text) = nullptr;
  void (*forget_keys)(int count) = nullptr;  // takes back the last keys recorded
};
void SetKeyRecorderHooks(const KeyRecorderHooks& hooks);
const KeyRecorderHooks& GetKeyRecorderHooks();

// The framed question dialog, the info box and the display mode belong to
// the text windows and the settings menus, which register them here. Until
// they do, questions and notices are asked on the top row and the display
// mode is kept here. Every hook may be left empty.
struct DialogHooks {
  // Asks with the given keys (Enter or SPACE give the default) and returns
  // the upper-cased answer.
  char (*ask_question)(const std::string& keys, char default_key, const std::string& title,
                       const std::string& question) = nullptr;
  // The next question dialog is placed clear of the PC's square.
  void (*request_dialog_clear_of_pc)() = nullptr;
  void (*set_dialog_anchor)(int x, int y) = nullptr;
  void (*show_info_box)(const std::string& title, const std::string& text) = nullptr;
  int (*get_display_mode)() = nullptr;
  void (*set_display_mode)(int mode) = nullptr;
};
void SetDialogHooks(const DialogHooks& hooks);
const DialogHooks& GetDialogHooks();
// The question through the registered dialog, or on the top row.
char AskScreenQuestion(const std::string& keys, char default_key, const std::string& title,
                       const std::string& question);
// The notice through the registered info box, or on the top row.
void ShowScreenNotice(const std::string& title, const std::string& text);
int GetScreenDisplayMode();

// ---- Upper level -----------------------------------------------------------

// StartScreen, then the message line starts empty. Also makes the screen
// the keymap's key source and the game's bell.
void OpenScreen();
// Shows the cursor and closes the screen (a headless one too); plain output
// is used afterwards.
void CloseScreen();

// The headless console, for benchmarks and test programs that run without a
// terminal: the screen becomes an off-screen buffer of rows x columns
// characters (colours are not kept) that every drawing call of this layer
// writes into, so windows, info boxes, pagers and the message line draw as
// they would on a terminal and IsScreenOpen is true. A key wait takes the
// keys handed to AddHeadlessKeys; one with none left is a fatal error that
// quotes the prompt on the screen, since no one is there to answer it (a
// key source set over the console may answer first). Nothing happens while
// a curses screen is open; OpenScreen and CloseScreen end the headless
// console.
void OpenHeadlessScreen(int rows = kMinScreenHeight, int columns = kMinScreenWidth);
bool IsHeadlessScreen();
void AddHeadlessKeys(const std::string& keys);
// What row y of the headless console shows (empty without one).
std::string HeadlessScreenRow(int y);

// The terminal's size, each capped at 127.
int GetScreenHeight();
int GetScreenWidth();
int HalfScreenWidth();

int GetCursorX();
int GetCursorY();
void MoveCursor(int x, int y);
void PutChar(int c);
void PutCharAndRefresh(int c);
// Formats and writes character by character: no wrapping, no control bytes.
void PrintAtCursor(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RefreshScreen();
void ClearToEndOfLine();
void ClearToEndOfLineAndRefresh();
// Clears from the cursor row to the last row, then puts the cursor at
// column 0 of the row it started on.
void ClearToBottom();
void ClearToBottomAndRefresh();
// Blanks over the columns x1..x2 of the rows y1..y2.
void ClearRectangle(int x1, int y1, int x2, int y2);

void SetCursorVisible(bool visible);
bool IsCursorVisible();
// While set, key waits leave the cursor hidden.
void SetKeepCursorHidden(bool hidden);
bool GetKeepCursorHidden();

// One key that stands for one character (blank, newline, printable).
char WaitForKey();
// One key as key notation ("\S", "\n", "\Ca", "a" ...).
std::string ReadKeyString();
bool IsKeyWaiting();
// Wait until a key of the set comes; the upper forms upper-case the key
// first and return it upper-cased. The Wait forms keep the cursor hidden,
// the Prompt forms leave it as the caller set it.
char WaitForKeyIn(const std::string& keys);
char WaitForUpperKeyIn(const std::string& keys);
char PromptKeyIn(const std::string& keys);
char PromptUpperKeyIn(const std::string& keys);
// A typed line of at most n characters: control characters become blanks,
// leading and trailing blanks are dropped. The flag is not used.
std::string ReadString(int n, int flag);

// "Really %s? [Y/n]" and "Do you want to %s? [y/N]" in a question dialog;
// Enter or SPACE give the default. True for yes.
bool AskReally(const char* format, int yes_by_default, ...) __attribute__((format(printf, 1, 3)));
bool AskDoYouWant(const char* format, int yes_by_default, ...)
    __attribute__((format(printf, 1, 3)));

// Highlighting is reverse video when the highlight mode is 1.
void SetHighlight(bool on);
void ToggleHighlightMode();
int GetHighlightMode();
// Selects display mode n unless it is already the current one.
void EnsureDisplayMode(int mode);
// While set, the "(more)" prompt does not wait (a speech bubble shows).
void SetSpeechBubblePending(bool pending);
bool IsSpeechBubblePending();

// The screen's tab width, measured when the screen opens; -1 without a screen.
int GetTabWidth();

// ---- The GDSD chunk: the screen size a game was saved with -----------------

inline constexpr int kDisplayChunkVersion = 1;

// The header (the four letters "GDSD", then the version as a little-endian
// 32-bit number) and MapHeight, MapWidth and the highlight mode, each a
// little-endian 32-bit number. False when a write fails.
bool SaveDisplayChunk(ByteSink& sink);
// Reads a GDSD chunk and plays on at the saved size. A short read, another
// tag or version, or values no game could have saved give false with the
// reason in `error`, and nothing is changed. A game saved on a larger
// screen than this terminal stops through AbortForExternalProblem with
// "This saved game requires at least a %d x %d size screen!".
bool LoadDisplayChunk(ByteSource& source, std::string* error = nullptr);

}  // namespace varn
