// Messages as a player meets them, through the message driver (the game has
// no game screen yet): "(more)" with SPACE and Enter, the message history,
// the rules of varn.msg and the start-up checks of the message buffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/configuration.h"
#include "core/message_colors.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// Curses colours as the 8-colour terminal shows them; game colours 8..15
// are the same colours in bold.
constexpr int kTerminalRed = 1;
constexpr int kTerminalWhite = 7;

TerminalOptions Driver(const std::string& script) {
  return TerminalOptions{.program = DriverProgram("messages"),
                         .arguments = {script}};
}

// The two message rows as one text: a message wraps at a word, so its
// halves are joined by a blank.
std::string MessageRows(const Terminal& term) {
  return term.GetRowText(0) + " " + term.GetRowText(1);
}

::testing::AssertionResult WaitForMessage(Terminal& term, const std::string& text) {
  return term.WaitFor([&] { return Contains(MessageRows(term), text); },
                      "the message rows to show \"" + text + "\"");
}

TEST(Messages, MoreWaitsForSpaceAndEnterSkipsUntilAMessageMustBeRead) {
  TempHome home;
  Terminal term(home, Driver("more"));

  // The first message fills the first row, the second row fills up, and the
  // line waits before the third message.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return term.GetRowText(0).starts_with("The road north climbs") &&
               Contains(MessageRows(term), "At the top of the pass") &&
               Contains(MessageRows(term), "(more)") && !Contains(term.GetScreenText(), "valley");
      },
      "the first two messages and the prompt"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_TRUE(Contains(MessageRows(term), "(more)")) << "the prompt must wait";
  EXPECT_FALSE(Contains(term.GetScreenText(), "valley")) << "the prompt must wait";

  // SPACE shows the next part, which waits again.
  term.SendText(" ");
  ASSERT_TRUE(term.WaitFor(
      [&] { return Contains(MessageRows(term), "Below you the valley") &&
                   Contains(MessageRows(term), "(more)") &&
                   !Contains(term.GetScreenText(), "The road north"); },
      "the third message and the next prompt"));

  // Enter skips every later wait, up to the message whose rule says it must
  // be read (default varn.msg: "You feel weak!" in red, no skip).
  term.SendKey(Key::kEnter);
  ASSERT_TRUE(term.WaitFor(
      [&] { return term.GetRowText(0).rfind("You feel weak!", 0) == 0 &&
                   Contains(MessageRows(term), "(more)"); },
      "the red message and its prompt"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_FALSE(Contains(term.GetScreenText(), "The script is over.")) << "the prompt must wait";
  ScreenCell cell = term.GetCell(0, 0);
  EXPECT_EQ(cell.foreground, kTerminalRed);
  EXPECT_FALSE(cell.bold);

  term.SendText(" ");
  ASSERT_TRUE(WaitForMessage(term, "The script is over."));
  term.SendText(" ");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(Messages, HistoryListsRepeatCountsAndTellsWhenEmpty) {
  TempHome home;
  Terminal term(home, Driver("history"));

  ASSERT_TRUE(WaitForMessage(term, "Sorry, but up to now there were no interesting messages."));
  ASSERT_TRUE(WaitForMessage(term, "(more)"));
  term.SendText(" ");

  // The last page comes first, the rows above it marked with "(more)".
  ASSERT_TRUE(term.WaitForRowText(0, std::string(32, '-') + "Message Buffer " + std::string(32, '-')));
  ASSERT_TRUE(term.WaitForRowText(22, std::string(19, ' ') + "[+] Page down --- [-] Page up --- [Z] Exit"));
  ASSERT_TRUE(term.WaitForRowText(2, "(more)"));
  // The notice of the empty history is not recorded.
  ASSERT_TRUE(term.WaitForTexts({"The rat bites you. (x3)", "You kill the rat.", "Row 20 of the history."},
                                {"Row 1 of the history.", "Sorry"}));

  term.SendText("-");
  ASSERT_TRUE(term.WaitForTexts({"Row 1 of the history."}, {"You kill the rat."}));

  term.SendText("z");
  ASSERT_TRUE(WaitForMessage(term, "Back in the game."));
  term.SendText(" ");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

// The row of the history page just below the row that reads `text`; an
// empty text when no row reads it.
std::string RowBelow(const Terminal& term, const std::string& text) {
  for (int row = 0; row + 1 < term.rows(); ++row) {
    if (term.GetRowText(row) == text) return term.GetRowText(row + 1);
  }
  return "";
}

// A confused PC searches again and again, which takes no time. The row it
// is told is 77 characters long, so that its count does not fit beside it
// on the 80 columns: the history page shows the count whole on the line
// below the row, as it counts up to 26.
TEST(Messages, HistoryShowsACountThatDoesNotFitBesideItsRowBelowIt) {
  constexpr int kSearches = 26;
  const std::string focus =
      "You don't manage to sufficiently focus on your surroundings to find anything.";
  TempHome home;
  Terminal term(home, TerminalOptions{.program = DriverProgram("player_turn"),
                                      .arguments = {"cond=confused"}});
  ASSERT_TRUE(term.WaitForText("M: 0"));
  for (int search = 1; search <= kSearches; ++search) {
    term.SendText("s");
    ASSERT_TRUE(term.WaitForText(focus));
    // The page of the history tells that this search was carried out.
    term.SendText(":m");
    const std::string count = search > 1 ? "(x" + std::to_string(search) + ")" : "";
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return Contains(term.GetRowText(0), "Message Buffer") && RowBelow(term, focus) == count;
        },
        "the history with the row and its count " + count));
    term.SendText("z");
    ASSERT_TRUE(term.WaitForTextGone("Message Buffer"));
  }
  QuitDriverGame(term);
}

TEST(Messages, ModeTwoShowsTheNewestHistoryBelowTheMap) {
  TempHome home;
  Terminal term(home, Driver("area"));
  // Five rows for a four-row area: the newest waits before the oldest
  // scrolls away unread.
  // Newest rows white, then light gray, then dark gray.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return term.GetRowText(24) == "Really leave the area? (more)" &&
               term.GetRowText(23) == "The orc flees." && term.GetRowText(22) == "Area row 3." &&
               term.GetRowText(21) == "Area row 2." && term.GetRowText(20).empty() &&
               term.GetCell(24, 0).bold && term.GetCell(24, 0).foreground == kTerminalWhite &&
               !term.GetCell(23, 0).bold && term.GetCell(22, 0).bold &&
               term.GetCell(22, 0).foreground == 0;
      },
      "the four newest rows below the map, the question in white at the bottom"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForRowText(24, "(more)"));
  term.SendText(" ");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(Messages, RulesColourSuppressAndReplaceAndBadRulesAreSkipped) {
  TempHome home;
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/varn.msg",
                std::string(kMessageColorsVersionLine) +
                    "# Rules of the message test\n"
                    ":Light red\n"  // line 3
                    ":light red\n"
                    "The gate glows.\n"
                    ":suppress\n"
                    "The wind howls.\n"
                    ":replace\n"
                    "The door creaks.|The door groans.\n"
                    ":regex\n"
                    "[\n"  // line 11
                    ":no_regex\n");
  Terminal term(home, Driver("colors"));

  // Play goes on with the rules that are sound; the bad ones wait for no
  // key (the start-up lists them in its system message) and are logged.
  ASSERT_TRUE(term.WaitForRowText(0, "The gate glows. The door groans. Play goes on. (more)"));
  ScreenCell gate = term.GetCell(0, 4);
  EXPECT_EQ(gate.foreground, kTerminalRed);
  EXPECT_TRUE(gate.bold);
  ScreenCell door = term.GetCell(0, 16);
  EXPECT_EQ(door.foreground, kTerminalWhite);
  EXPECT_TRUE(door.bold);
  ScreenCell plain = term.GetCell(0, 33);
  EXPECT_FALSE(plain.bold);
  EXPECT_NE(plain.foreground, kTerminalRed);
  term.SendText(" ");

  // An internal error: three notice lines first, each waiting, then the error.
  for (const char* line : {"[A minor internal error has occurred.]",
                           "[Please report it to the Halvane team at bugs@halvane.example.]",
                           "[Please note down the error message completely before doing that.]",
                           "[ERROR: Items out of synch (3:4 -> 5).]"}) {
    ASSERT_TRUE(WaitForMessage(term, std::string(line) + " (more)"));
    ASSERT_TRUE(term.WaitUntilAwaitingKey());
    EXPECT_TRUE(Contains(MessageRows(term), line)) << "each line waits for its key";
    term.SendText(" ");
  }
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  const std::string log = ReadFileText(home.data() + "/varn.log");
  EXPECT_TRUE(Contains(log, "WARN  : Invalid command/color 'Light red' in line 3 of file 'varn.msg'."))
      << log;
  EXPECT_TRUE(Contains(log, "WARN  : Invalid regular expression on line 11 of file 'varn.msg'."))
      << log;
}

// A size below the option's range is a number its editor would not store:
// the start goes on with the nearest one it would, and tells the line.
TEST(Messages, AMessageBufferSizeBelowFiftyIsTakenAsFifty) {
  TempHome home;
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg",
                std::string(kConfigurationVersionLine) + "Message_Buffer_Size = 49\n");
  Terminal term(home, Driver("more"));
  ASSERT_TRUE(term.WaitFor(
      [&] { return term.GetRowText(0).starts_with("The road north climbs"); },
      "the driver's first message"));
  const std::string log = ReadFileText(home.data() + "/varn.log");
  EXPECT_TRUE(Contains(log, "Line 2 of file 'varn.cfg': 'Message_Buffer_Size' cannot be '49' "
                            "(allowed: 50-10000); VARN uses 50."))
      << log;
}

}  // namespace
}  // namespace varn::test
