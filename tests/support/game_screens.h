// Steps through the screens between the start of the real game and its main
// menu, for tests that begin there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/terminal_harness.h"

namespace varn::test {

inline constexpr const char* kMainMenuText = "Welcome to the entrance of Halvane.";

// From the start menu ("--- Play the Game --- Credits ---") on: answers the
// start menu, the system-message window and the news pager until the main
// menu shows.
::testing::AssertionResult ReachMainMenu(Terminal& term);
// Every text one row of the screen showed while `raw` (a program's whole
// output) was drawn on a terminal of the given size, in order, without
// repeats: for lines that were overwritten before a wait could see them.
std::vector<std::string> RowHistory(const std::string& raw, int rows, int columns, int row);

// The same after the start menu was answered.
::testing::AssertionResult ContinueToMainMenu(Terminal& term);

}  // namespace varn::test
