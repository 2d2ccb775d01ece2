// Drives the terminal layer, the colours and the screen text in a real
// terminal for the end-to-end tests, before the game has screens of its own
// that show them. It starts through the game's own start-up phases, runs one
// scene named on the command line and shuts down as the game does.
//
//   varn_driver_screen <scene> [-m]
//
// Scenes: colors, progress, title, paging, keys, questions, input, wait,
// gdsd <height> <width>. With -m the screen is monochrome. On every way out
// (also the failure path's exit) the driver prints how it left the terminal,
// so that a test can see that no raw mode was left behind.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/failure.h"
#include "core/json.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "tests/support/memory_bytes.h"

namespace varn {
namespace {

void ReportTerminalMode() {
  termios mode{};
  if (tcgetattr(STDOUT_FILENO, &mode) != 0) return;
  bool line_mode = (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
  std::printf("\nterminal left in %s mode\n", line_mode ? "line" : "raw");
  std::fflush(stdout);
}

int CloseDriverScreen() {
  test::EndLikeTheGame();
  return 0;
}

void ShowLine(int row, const std::string& text) {
  SetTextColor(7);
  MoveCursor(0, row);
  ClearToEndOfLine();
  PrintAtCursor("%s", text.c_str());
  RefreshScreen();
}

void WaitForQuit() {
  ShowLine(MapHeight - 1, "press q");
  while (WaitForKey() != 'q') {
  }
}

// Row 0: the sixteen colours; row 1: the same in inverse video.
void RunColors() {
  for (int inverse = 0; inverse < 2; ++inverse) {
    MoveCursor(0, inverse);
    SetInverseVideo(inverse == 1);
    for (int color = 0; color < kColorCount; ++color) {
      SetTextColor(color);
      PutChar('A' + color);
    }
  }
  SetInverseVideo(false);
  SetTextColor(7);
  RefreshScreen();
  WaitForQuit();
}

void RunProgress() {
  ShowProgressLine("Initializing debug mode");
  WaitForKey();
  ShowProgressLine("");
  ShowLine(0, "cleared");
  WaitForQuit();
}

void RunTitle() {
  ShowScreenTitle("Test");
  RefreshScreen();
  WaitForQuit();
}

void RunPaging() {
  std::string text;
  for (int line = 1; line <= 40; ++line) text += "line " + std::to_string(line) + "\n";
  ClearScreen();
  SetLeftMargin(4);
  SetScreenPaging(true);
  MoveCursor(4, 2);
  PrintScreenTextAndRefresh("%s", text.c_str());
  SetScreenPaging(false);
  SetLeftMargin(0);
  WaitForQuit();
}

// Every key as key notation, one row each, until q.
void RunKeys() {
  ShowLine(0, "keys:");
  for (int row = 1;; ++row) {
    std::string key = ReadKeyString();
    if (key == "q") break;
    ShowLine(1 + (row - 1) % (MapHeight - 2), "key " + key);
  }
}

void RunQuestions() {
  bool really = AskReally("quit", 1);
  ShowLine(2, std::string("really: ") + (really ? "yes" : "no"));
  bool want = AskDoYouWant("leave %s", 0, "the town");
  ShowLine(3, std::string("want: ") + (want ? "yes" : "no"));
  WaitForQuit();
}

void RunInput() {
  for (int round = 0; round < 3; ++round) {
    ShowLine(0, "Name: ");
    std::string line = ReadString(12, 0);
    ShowLine(1 + round, "read [" + line + "]");
  }
  ShowLine(0, "Number: ");
  long long number = static_cast<long long>(ReadNumber(5, 300, 1));
  ShowLine(4, "number " + std::to_string(number));
  WaitForQuit();
}

// Waits for keys and shows each until q; signals, a hang-up and resizes
// arrive meanwhile.
void RunWait() {
  ShowLine(0, "waiting");
  while (true) {
    char key = WaitForKey();
    if (key == 'q') break;
    ShowLine(1, std::string("got ") + key);
  }
}


std::string Int32(int value) {
  unsigned bits = static_cast<unsigned>(value);
  return std::string{static_cast<char>(bits), static_cast<char>(bits >> 8),
                     static_cast<char>(bits >> 16), static_cast<char>(bits >> 24)};
}

// Loads a GDSD chunk of the given size on this terminal.
void RunDisplayChunk(int height, int width) {
  test::MemorySource source(std::string("GDSD") + Int32(1) + Int32(height) + Int32(width) + Int32(0));
  std::string error;
  bool loaded = LoadDisplayChunk(source, &error);
  ShowLine(0, loaded ? "loaded " + std::to_string(MapWidth) + "x" + std::to_string(MapHeight)
                     : "refused: " + error);
  WaitForQuit();
}

}  // namespace
}  // namespace varn

int varn::test::RunScreenDriver(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  bool monochrome = false;
  std::vector<std::string> words;
  for (const std::string& argument : arguments) {
    if (argument == "-m") {
      monochrome = true;
    } else {
      words.push_back(argument);
    }
  }
  if (words.empty()) {
    std::fprintf(stderr, "usage: varn_driver_screen <scene> [-m]\n");
    return 2;
  }
  std::atexit(varn::ReportTerminalMode);
  varn::test::StartLikeTheGame(monochrome ? std::vector<std::string>{"-m"}
                                           : std::vector<std::string>{});
  varn::SetCursorVisible(false);
  const std::string& scene = words[0];
  if (scene == "colors") {
    varn::RunColors();
  } else if (scene == "progress") {
    varn::RunProgress();
  } else if (scene == "title") {
    varn::RunTitle();
  } else if (scene == "paging") {
    varn::RunPaging();
  } else if (scene == "keys") {
    varn::RunKeys();
  } else if (scene == "questions") {
    varn::RunQuestions();
  } else if (scene == "input") {
    varn::RunInput();
  } else if (scene == "wait") {
    varn::RunWait();
  } else if (scene == "gdsd" && words.size() == 3) {
    varn::RunDisplayChunk(std::atoi(words[1].c_str()), std::atoi(words[2].c_str()));
  } else {
    varn::CloseDriverScreen();
    std::fprintf(stderr, "unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  return varn::CloseDriverScreen();
}
