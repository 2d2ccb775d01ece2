// Text windows: framed boxes of text drawn over the screen. Thirteen of them
// are made at start-up and reused: info boxes, yes/no and key questions, text
// and number input dialogs, the help window, the speech bubbles of talking
// monsters, and a few fixed boxes (tutorial, system message, welcome text,
// challenge setup, network start, achievement, the look box, the direction
// prompt). A window with a close action pages with keys until it is closed;
// one without is only drawn, and its caller reads its own keys.
//
// Every window is fitted onto the screen before it is drawn: its size is
// capped at the screen and its corner moved inside, so that no window kind
// draws outside the terminal at any size from 80 x 25 up.
#pragma once

#include <array>
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/json.h"

namespace varn {

struct Window;

// A window's rules: the size rule sets width, height, text width and visible
// lines; the place rule sets left and top.
using WindowRule = void (*)(Window& window);
using WindowCloseAction = void (*)();
// An extra drawing step that runs after the frame (the speech bubble's tail).
using WindowDrawStep = void (*)(const Window& window);

inline constexpr int kWindowTitleLimit = 99;
inline constexpr int kWindowAnswerKeysLimit = 59;

struct Window {
  int width = 0;   // frame size, frame included
  int height = 0;
  int left = 0;    // the frame's top-left corner on the screen
  int top = 0;
  int text_width = 0;     // added text is wrapped and shown lines padded to this
  int visible_lines = 0;  // lines shown per page
  std::vector<std::string> lines;
  int capacity = 0;
  std::string title;
  std::string answer_keys;  // question dialogs: the keys offered
  char default_answer = 0;
  bool dialog = false;            // trailing empty lines are kept
  bool inverse = false;           // black on light gray with blank edges
  bool highlight_quotes = false;  // text between single quotes in yellow
  bool bubble = false;            // speech-bubble outline; the key line one row lower
  bool speech = false;            // speech-bubble key handling
  JsonPtr front_end_data;         // for a graphical front end (none here)
  WindowRule place = nullptr;
  WindowRule size = nullptr;
  WindowCloseAction close = nullptr;  // none: drawn only, not waited on
};

// The thirteen windows, in the order CreateWindows makes them. Each name is
// null before CreateWindows and after FreeWindows.
inline constexpr int kWindowCount = 13;
extern std::array<std::unique_ptr<Window>, kWindowCount> WindowTable;
extern Window* TutorialWindow;        // "Tutorial"
extern Window* SystemMessageWindow;   // "System Message"
extern Window* WelcomeWindow;         // "Welcome to Velmaris!"
extern Window* ChallengeSetupWindow;  // "The Challenge Game Setup"
extern Window* NetworkStartWindow;    // "Starting a network game"
extern Window* AchievementWindow;     // "Achievement Unlocked!"
extern Window* LookWindow;            // "You see..."
extern Window* DirectionWindow;       // "Select a direction"
extern Window* InfoBoxWindow;
extern Window* HelpWindow;
extern Window* QuestionWindow;
extern Window* InputWindow;
extern Window* SpeechWindow;

// A new window with room for `capacity` lines. Allocation failures stop
// through FatalError.
std::unique_ptr<Window> NewWindow(const std::string& title, WindowRule place, WindowRule size,
                                  WindowCloseAction close, int capacity);
// Start-up (before the configuration is read) and shut-down. CreateWindows
// also puts the framed question and info box behind the terminal layer's
// yes/no questions and notices, and the system-message window behind the
// folders' notices.
void CreateWindows();
void FreeWindows();

// Appends a copy of the text; every '~' is dropped unless SetKeepTilde is on.
// A full window stops with "Window buffer capacity (%d) exceeded with line '%s'!".
void AddWindowLine(Window* window, const std::string& text);
// Runs the size rule, then wraps the text at the text width (WrapText) and
// adds each line.
void AddWindowText(Window* window, const std::string& text);
// Frees all lines and the front-end data.
void ClearWindow(Window* window);
void SetWindowTitle(Window* window, const std::string& title);
void SetWindowFrontEndData(Window* window, JsonPtr data);

// Draws the window; with a close action it then pages with keys until it is
// closed (+ 2 SPACE next page, - 8 previous page, the cursor keys a line,
// Z or Enter close, SPACE on the last page closes).
void ShowWindow(Window* window);
void ShowWindowWith(Window* window, WindowDrawStep extra);

// The frame: edges in black on light gray ('-' and '|', blanks when inverse),
// the inside blank, the title as ">>  %s  <<" in blue on light gray. The
// bubble form adds inverse blanks around the box.
void DrawFrameBox(int left, int top, int width, int height, const std::string& title,
                  bool inverse, bool bubble);
void DrawWindowFrame(int left, int top, int width, int height, const std::string& title);

// A framed notice that waits for its exit key. During a game with
// Hide_Info_Boxes "true" (and no ForceInfoBox) the text goes to the message
// line instead, every run of blanks and newlines made one blank.
void ShowInfoBox(const char* title, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Asks in the question dialog and returns the key pressed, upper-cased unless
// SetQuestionCaseSensitive came first. SPACE and Enter give the default when
// it is among the keys.
char AskQuestion(const std::string& keys, char default_key, const char* title, const char* format,
                 ...) __attribute__((format(printf, 4, 5)));
// Reads a line of at most `length` characters (and never more than fit in
// the dialog on this screen, nor more than 299) in the input dialog.
std::string AskText(int length, const char* title, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Reads a number 0..maximum in the input dialog; Enter alone gives the
// default. Input that is no number or out of range is changed to 0 or the
// maximum, and an info box tells the player.
int64_t AskNumber(int64_t default_value, int64_t maximum, const char* title, const char* format,
                  ...) __attribute__((format(printf, 4, 5)));
// The manual section of the label in the help window, with paging.
void ShowHelpWindow(const std::string& label);

// ---- Speech -----------------------------------------------------------------

// The speech bubble's tail points at the speaker, except for a divine voice.
enum class SpeechKind { kSpeaker = 0, kVoice = 1, kDivineVoice = 2 };

// Who speaks. A monster is named with its verb ("the orc shouts: ..."), any
// other speaker by `name` alone ("Andra: ..."); with neither, the words are
// a voice in the PC's mind. The bubble stands beside the speaker's square,
// or beside the PC when the speaker has none.
struct SpeechSpeaker {
  bool is_monster = false;
  std::string monster_name;     // "the orc"
  const char* name = nullptr;  // the monster's verb, or the speaker's name
  bool has_square = false;
  int x = 0;
  int y = 0;
};

// The common speech path: a message line and, unless Hide_Speech_Bubbles is
// "true", a speech bubble. The words are quoted unless they begin with a
// quote. Who may hear them is the game's to decide (monsters/monster_speech).
void ShowSpeechV(SpeechKind kind, const SpeechSpeaker& speaker, const char* format,
                 va_list arguments);

// ---- One-shot requests and flags ----------------------------------------------

// Where a question dialog goes in a graphical display mode; (-1, -1) is none.
void SetDialogAnchor(int x, int y);
// The next question dialog is placed clear of the PC's square.
void RequestDialogClearOfPC();
// The next dialog's close does not redraw the screen: its box stands over
// the map until the screen is drawn again, or until the next window opens
// and draws it away first.
void SetDialogKeepsScreen();
// The next ShowInfoBox shows a box even with Hide_Info_Boxes.
void ForceInfoBox();
// The next AskQuestion compares keys as typed.
void SetQuestionCaseSensitive();
// Speech bubbles are shown again (at the start of every player turn).
void ResetSpeechBubbleSkip();
bool IsSpeechBubbleSkipped();
// While on, window texts, titles and lines keep every '~' as written, with
// no '~' rule (a value shown as it stands, such as an option's).
void SetKeepTilde(bool on);
// Keeps every '~' as written while it lives, and gives the '~' rule back as
// it was when it ends, however its holder is left: every later window of
// the run follows the rule again.
class KeptTildes {
 public:
  KeptTildes();
  ~KeptTildes();
  KeptTildes(const KeptTildes&) = delete;
  KeptTildes& operator=(const KeptTildes&) = delete;

 private:
  bool was_kept_;
};

// Appends one line to the look box ("You see..."), the line callback of the
// look command's WrapText. A description longer than the box ends with "..."
// on its last line instead of overfilling it.
void AddLookLine(const std::string& line);

// A short text floating over the map, for a graphical front end; this game
// has none, so it only returns the colour.
int ShowFloatingText(int color, const std::string& text);

// ---- What the windows need from the game -------------------------------------

// Core cannot see the game; it registers these at start-up. Every hook may be
// left empty: then no game runs and nothing has a position.
struct WindowHooks {
  bool (*game_running)() = nullptr;
  // The PC's map square; false when there is none.
  bool (*pc_position)(int* x, int* y) = nullptr;
  // The square the look command shows, which the look box must not cover.
  bool (*last_looked_position)(int* x, int* y) = nullptr;
};
void SetWindowHooks(const WindowHooks& hooks);
const WindowHooks& GetWindowHooks();
// The display mode belongs to the settings menus. The windows register the
// terminal layer's dialog hooks, so the settings menus hand their getter and
// setter in here and both reach the terminal layer together.
void SetDisplayModeHooks(int (*get_mode)(), void (*set_mode)(int mode));
bool IsGameRunningForWindows();
// The PC's map square while a game runs.
bool FindPCOnMap(int* x, int* y);

// ---- Placement rules, for the direction prompt and for tests ----------------

// Beside the PC: sets left and top of a window of the given size so that it
// does not cover the PC's square; an axis that finds no room is centred.
void PlaceBesidePC(Window& window);
// Caps the window at the screen and moves it inside (one cell more for the
// outline of a speech bubble).
void FitWindowOnScreen(Window& window);
// The screen size the rules use: the terminal's, or MapWidth x MapHeight
// while no screen is open.
int WindowScreenColumns();
int WindowScreenRows();

// Pages of a window: (lines - 2) / (visible - 1) + 1, 1 with one visible line.
int WindowPageCount(int line_count, int visible_lines);
// The paging state of a shown window and one key's effect on it; `closes`
// tells whether the key closes the window.
struct WindowPaging {
  int first = 0;
  bool closes = false;
  bool skip_speech = false;
};
WindowPaging HandleWindowKey(const Window& window, int first, const std::string& key,
                             bool graphical);

}  // namespace varn
