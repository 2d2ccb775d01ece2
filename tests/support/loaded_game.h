// For end-to-end tests that load a saved game with -l: the way from the
// start menu into the loaded game, and the message rows read past their
// (more) prompts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {

// Runs the driver `program` with `arguments` in `home` until it has written
// its saved game. The game then keeps speech on the message line, where the
// tests read it, unless `speech_bubbles` asks for the bubbles a player sees.
::testing::AssertionResult WriteSceneSave(const TempHome& home, const std::string& program,
                                          const std::vector<std::string>& arguments = {},
                                          bool speech_bubbles = false);
// The two message rows as one line of text.
std::string MessageRows(const Terminal& term);
// The text with every "(more)" taken out and its blanks squeezed.
std::string WithoutMore(std::string text);
// From the start menu to the loaded game of the character `name`: the
// system message and the news are answered on the way, then the messages
// of the arrival until the game waits for a command.
::testing::AssertionResult ReachLoadedGame(Terminal& term, const std::string& name);
// The "New quest!" box stands whole: its frame and title come before its
// text.
bool ShowsNewQuestBox(const Terminal& term);
// Reads a message that may take several pages of the message rows (one
// that names a long path, say): passes every "(more)" until the pages read
// hold `message` as FindWrapped reads them, and leaves that page standing.
// `pages` gets the pages read, their rows and the pages apart by line ends
// and without their "(more)".
::testing::AssertionResult ReadMessagePages(Terminal& term, const std::string& message,
                                            std::string* pages);
// Passes every (more) until `done` holds; the message rows seen on the way,
// the last ones too, are added to `transcript`.
::testing::AssertionResult PassMoresUntil(Terminal& term, const std::function<bool()>& done,
                                          const char* what, std::string* transcript);

// The page of the message history (`:m`), read once it stands whole; the
// game then waits for a command again.
::testing::AssertionResult ReadMessageHistory(Terminal& term, std::string* page);
// One turn of searching, to its end: every "(more)" and hint window on the
// way is passed.
::testing::AssertionResult SearchOnce(Terminal& term);

}  // namespace varn::test
