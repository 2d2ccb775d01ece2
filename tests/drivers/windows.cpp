// Drives the text windows and the direction question in a real terminal for
// the end-to-end tests, until the game's own screens open them. Start-up runs
// through the game's own phases; then one scene shows one window kind:
//
//   varn_driver_windows <scene>
//
// Scenes: tutorial, system (a short notice), startup (the notices start-up
// queued, through the version-file check), welcome, challenge, network,
// achievement, look, direction, info, help, question, text, number, speech,
// overfull (a 401st line in the system-message window).
//
// The scenes that need a game put the PC on map square (10, 5), draw it as
// '@', and the looked-at square (40, 12) as 'X'. After the window is closed
// (or, for the boxes that do not wait, after a key) the driver clears the
// screen and writes on row 0 "geometry <left> <top> <width> <height> screen
// <columns> <rows>" and on row 1 the answer of a question, then waits for q.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/direction_prompt.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"

namespace varn {
namespace {

constexpr int kWindowsPCX = 10;
constexpr int kWindowsPCY = 5;
constexpr int kLookX = 40;
constexpr int kLookY = 12;

bool game_running = false;

int ShutDown() {
  test::EndLikeTheGame();
  return 0;
}

void ShowLine(int row, const std::string& text) {
  SetInverseVideo(false);
  SetTextColor(7);
  MoveCursor(0, row);
  ClearToEndOfLine();
  PrintAtCursor("%s", text.c_str());
  RefreshScreen();
}

// The game screen the windows close onto: the PC and the looked-at square.
void DrawGameScreen() {
  ClearScreen();
  SetTextColor(15);
  MoveCursor(kWindowsPCX, WindowMapTopRow() + kWindowsPCY);
  PutChar('@');
  SetTextColor(12);
  MoveCursor(kLookX, WindowMapTopRow() + kLookY);
  PutChar('X');
  SetTextColor(7);
  RefreshScreen();
}

// An old hermit four squares east and two south of the PC speaks.
void HermitSays(const char* format, ...) {
  SpeechSpeaker hermit;
  hermit.is_monster = true;
  hermit.monster_name = "the old hermit";
  hermit.name = "says";
  hermit.has_square = true;
  hermit.x = kWindowsPCX + 4;
  hermit.y = kWindowsPCY + 2;
  va_list arguments;
  va_start(arguments, format);
  ShowSpeechV(SpeechKind::kSpeaker, hermit, format, arguments);
  va_end(arguments);
}

void PlayAGame() {
  game_running = true;
  WindowHooks hooks;
  hooks.game_running = [] { return game_running; };
  hooks.pc_position = [](int* x, int* y) {
    *x = kWindowsPCX;
    *y = kWindowsPCY;
    return true;
  };
  hooks.last_looked_position = [](int* x, int* y) {
    *x = kLookX;
    *y = kLookY;
    return true;
  };
  SetWindowHooks(hooks);
  RedrawHooks redraw;
  redraw.draw_game_screen = DrawGameScreen;
  SetRedrawHooks(redraw);
  ForceNextRedraw();
  RedrawGameScreen();
}

std::string Lines(int count, const char* word) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += Format("%s %d\n", word, i);
  return text;
}

void Report(const Window& window, const std::string& answer) {
  game_running = false;
  SetMapRedrawSuppressed(false);
  ClearAndRefreshScreen();
  ShowLine(0, Format("geometry %d %d %d %d screen %d %d", window.left, window.top, window.width,
                     window.height, GetScreenWidth(), GetScreenHeight()));
  ShowLine(1, "answer [" + answer + "]");
  ShowLine(MapHeight - 1, "press q");
  while (WaitForKey() != 'q') {
  }
}

void ShowFilled(Window* window, const std::string& text) {
  ClearWindow(window);
  AddWindowText(window, text);
  ShowWindow(window);
  Report(*window, "");
}

constexpr const char* kStory =
    "The pass lies under deep snow for half the year. Traders who cross it in the cold months "
    "tie themselves together with rope, and still the mountain takes one of them now and "
    "then. 'Walk where the cairns are,' the old guides say, 'and never where the snow looks "
    "smooth.'\n\n";

void RunScene(const std::string& scene) {
  if (scene == "tutorial") {
    PlayAGame();
    ShowFilled(TutorialWindow, std::string(kStory) + kStory + kStory + Lines(20, "step"));
  } else if (scene == "system") {
    AppendSystemMessage("Your keymap file has been renewed.");
    CheckVersionFile();
    Report(*SystemMessageWindow, "");
  } else if (scene == "startup") {
    CheckVersionFile();
    Report(*SystemMessageWindow, "");
  } else if (scene == "welcome") {
    ShowFilled(WelcomeWindow, kStory);
  } else if (scene == "challenge") {
    ShowFilled(ChallengeSetupWindow, std::string(kStory) + Lines(30, "rule"));
  } else if (scene == "network") {
    ShowFilled(NetworkStartWindow, kStory);
  } else if (scene == "achievement") {
    ShowFilled(AchievementWindow, "You have reached the top of the pass.");
  } else if (scene == "look") {
    PlayAGame();
    ClearWindow(LookWindow);
    WrapText(std::string(kStory) + "A wooden sign stands here.", 35, AddLookLine);
    ShowWindow(LookWindow);
    ShowLine(MapHeight - 1, "look shown");
    WaitForKey();
    Report(*LookWindow, "");
  } else if (scene == "direction") {
    PlayAGame();
    int direction = AskDirection("Kick in which direction", false);
    Report(*DirectionWindow, std::to_string(direction));
  } else if (scene == "info") {
    ShowInfoBox("Information", "%s", kStory);
    Report(*InfoBoxWindow, "");
  } else if (scene == "help") {
    ShowHelpWindow("INTRODUCTION_TO_VARN_0");
    Report(*HelpWindow, "");
  } else if (scene == "question") {
    char answer = AskQuestion("YN", 'N', "Question", "Do you want to cross the pass now?");
    Report(*QuestionWindow, std::string(1, answer));
  } else if (scene == "text") {
    std::string name = AskText(12, "Name", "What do the villagers call you?");
    Report(*InputWindow, name);
  } else if (scene == "number") {
    long long amount = static_cast<long long>(AskNumber(5, 300, "Amount", "How many arrows?"));
    Report(*InputWindow, std::to_string(amount));
  } else if (scene == "speech") {
    PlayAGame();
    HermitSays("%s", kStory);
    Report(*SpeechWindow, "");
  } else if (scene == "overfull") {
    for (int i = 1; i <= 401; ++i) AddWindowLine(SystemMessageWindow, Format("notice %d", i));
  } else {
    ShutDown();
    std::fprintf(stderr, "unknown scene '%s'\n", scene.c_str());
    std::exit(2);
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunWindowsDriver(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: varn_driver_windows <scene>\n");
    return 2;
  }
  varn::test::StartLikeTheGame();
  varn::SetCursorVisible(false);
  varn::RunScene(argv[1]);
  return varn::ShutDown();
}
