// How the end-to-end fixtures tell that the game reads a command, proved on
// screens that a shell draws as the game drew them: the cursor passes over
// the quick hints' row while the kept quest box stands, and an invisible PC
// leaves its square's own glyph under the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

// The rows, then the cursor at `cursor`, shown or hidden; the shell waits
// for a key, as the game would, until the terminal ends it.
TerminalOptions DrawnScreen(const std::vector<std::string>& rows, ScreenPosition cursor, bool shown) {
  std::string bytes = "\033[2J";
  for (size_t row = 0; row < rows.size(); ++row) {
    bytes += "\033[" + std::to_string(row + 1) + ";1H" + rows[row];
  }
  bytes += "\033[" + std::to_string(cursor.row + 1) + ";" + std::to_string(cursor.column + 1) + "H";
  bytes += shown ? "\033[?25h" : "\033[?25l";
  return {.program = "/bin/sh",
          .arguments = {"-c", "printf '%s' \"$1\"; read -r line", "sh", bytes}};
}

// Whether the predicate holds once the screen is drawn: the cursor comes
// last.
bool HoldsOn(const std::vector<std::string>& rows, ScreenPosition cursor, bool shown,
             bool (*predicate)(const Terminal&)) {
  TempHome home;
  Terminal term(home, DrawnScreen(rows, cursor, shown));
  EXPECT_TRUE(term.WaitFor(
      [&] { return term.IsCursorVisible() == shown && term.GetCursor() == cursor; }, "the cursor placed"));
  return predicate(term);
}

// The village after its quest box was closed with SPACE: the box is kept,
// its exit key turned into its edge, and covers the PC's square (6, 56).
std::vector<std::string> VillageUnderTheKeptBox(const std::string& footer, const std::string& hints) {
  const std::string side = "             |                                                   |";
  return {
      "of the local populace. You feel at ease. You just have completed a quest.",
      "",
      "",
      "                                                       #.#",
      "                                                      ##.##",
      "                                                     T......",
      "             -------------->>  Quest completed!  <<---------------",
      side,
      side,
      "             |      .          Congratulations!                  |",
      side,
      "             |     \\|/         You have completed the quest to   |",
      "             |  .---*---.      find Vezavoz!                     |",
      "             |     /|\\         Press 'q' to see all your quests. |",
      side,
      "             |      .          [+5 experience points]            |",
      side,
      side,
      "             " + footer,
      "",
      "",
      hints,
      "Wenna        St:20  Le:12  Wi: 9  Dx:16  To:16  Ch:11  Ap:12  Ma: 6  Pe:12 N=",
      "DV/PV: 19/9   H: 32(32)      P: 12(12)      Exp: 1/5           Vlge  M: 7",
      "",
  };
}

TEST(ScreenReading, AKeptNoticeWaitsForACommandWithTheCursorOnTheBox) {
  const std::string edge(53, '-');
  const std::string exit_key = "-------------------------> [Z] Exit <----------------";
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    ScreenPosition cursor;
    bool shown;
    bool waits;
  };
  const Case cases[] = {
      {"the cursor on the PC's square under the box's edge", VillageUnderTheKeptBox(edge, "  'q' to show quests"),
       {6, 56}, true, true},
      // The game shows the cursor on the PC, then draws the quick hints
      // below the map and comes back.
      {"the cursor on its way to the quick hints", VillageUnderTheKeptBox(edge, ""), {21, 0}, true, false},
      // The edge is drawn where the exit key stood with the cursor hidden.
      {"the cursor hidden at the end of the box's edge", VillageUnderTheKeptBox(edge, ""), {18, 65}, false,
       false},
      {"the box still waiting for its key", VillageUnderTheKeptBox(exit_key, ""), {6, 56}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HoldsOn(c.rows, c.cursor, c.shown, WaitsForACommandAfterANotice), c.waits);
  }
}

// A PC that starts invisible (a ring of its kit, say) on the start tunnel.
std::vector<std::string> TunnelOfAnUnseenPC(const std::string& conditions) {
  std::vector<std::string> rows(25);
  rows[0] = "You have entered the Vuzirara Chain across a treacherous mountain pass.";
  rows[3] = "                                                                         ^^^";
  rows[4] = "                                                                        \"\"\"\"\"";
  rows[5] = "                                                                        ..*.\"";
  rows[6] = "                                                                        \"\"\"\"\"";
  rows[22] = "Tester       St:10  Le:18  Wi:15  Dx:17  To: 6  Ch: 9  Ap:25  Ma:25  Pe:25 N=";
  rows[23] = "DV/PV: 15/6   H: 8(8)        P: 34(34)      Exp: 1/0           DrCh  Sp: 101";
  rows[24] = conditions;
  return rows;
}

TEST(ScreenReading, AnUnseenPCWaitsForACommandWithTheCursorOnItsSquare) {
  struct Case {
    const char* what;
    std::string conditions;
    ScreenPosition cursor;
    bool waits;
  };
  const Case cases[] = {
      {"the cursor on the PC's square", "Invisible", {5, 74}, true},
      {"the crowded condition line's short word", "Hungry Invs", {5, 74}, true},
      {"the cursor on a blank square", "Invisible", {21, 0}, false},
      {"a PC that is seen", "", {5, 74}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HoldsOn(TunnelOfAnUnseenPC(c.conditions), c.cursor, true, WaitsForACommand), c.waits);
  }
}

}  // namespace
}  // namespace varn::test
