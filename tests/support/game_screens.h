// Steps through the screens between the start of the real game and its main
// menu, for tests that begin there.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/terminal_harness.h"

namespace varn::test {

inline constexpr const char* kMainMenuText = "Welcome to the entrance of Halvane.";
// The last words of the main menu: once they show, the menu waits for its key.
inline constexpr const char* kMainMenuPrompt = "Your choice:";
inline constexpr const char* kSystemMessageTitle = ">>  System Message  <<";
inline constexpr const char* kNewsTitle = "News from the Halvane team";

// From the start menu ("--- Play the Game --- Credits ---") on: answers the
// start menu, the system-message window and the news pager until the main
// menu shows and waits for its key. `start_wait` bounds the wait for the
// start menu, which a start that reads a large user file reaches later.
::testing::AssertionResult ReachMainMenu(Terminal& term,
                                         std::chrono::milliseconds start_wait = kDefaultWait);
// Every text one row of the screen showed while `raw` (a program's whole
// output) was drawn on a terminal of the given size, in order, without
// repeats: for lines that were overwritten before a wait could see them.
std::vector<std::string> RowHistory(const std::string& raw, int rows, int columns, int row);

// The same after the start menu was answered.
::testing::AssertionResult ContinueToMainMenu(Terminal& term);

// The letter of the first item menu line ("a - ...") that names `item`; 0
// when no line does.
char MenuLetterOf(const Terminal& term, const std::string& item);

// Starts the game in `home`, goes to the main menu and quits there.
ExitStatus RunToMainMenuAndQuit(const TempHome& home);

}  // namespace varn::test
