// The ways into and out of the places of the wilderness, through the
// wilderness-locations driver (tests/drivers/wilderness_locations.cpp),
// which lays the tiles each scene needs: a lake has no location, the
// village's edge leads back onto its tile, a place without a way out says
// so, the castle's parts lead into each other, and the rift asks first and
// refuses the inexperienced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("wilderness_locations"), .arguments = arguments};
}

bool ShowsPlace(const Terminal& term, const char* place) {
  return term.GetRowText(term.rows() - 2).find(place) != std::string::npos;
}

// Where the PC stands on the screen; (-1, -1) while it is not drawn.
ScreenPosition PCCell(const Terminal& term) {
  for (int row = 0; row < term.rows(); ++row) {
    const size_t column = term.GetRowText(row).find('@');
    if (column != std::string::npos) return {row, static_cast<int>(column)};
  }
  return {-1, -1};
}

TEST(WildernessLocations, ALakeHoldsNoLocation) {
  TempHome home;
  Terminal term(home, Driver({"scene=water"}));
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "DrCh"); }, "the wilderness"));
  term.SendText(">");
  ASSERT_TRUE(term.WaitForText("You don't see any special location over here."));
  QuitDriverGame(term);
}

TEST(WildernessLocations, TheVillageEdgeLeadsBackOntoItsTile) {
  TempHome home;
  Terminal term(home, Driver({"scene=village"}));
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "Vlge") && PCCell(term).row >= 0; },
                           "the village with the PC"));
  const ScreenPosition start = PCCell(term);
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("Do you want to leave the village?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "DrCh"); }, "the wilderness"));
  // The village stood at box (76, 9), its tile lies at box (20, 5).
  ASSERT_TRUE(term.WaitFor(
      [&] { return PCCell(term) == ScreenPosition{start.row - 4, start.column - 56}; },
      "the PC on tile 27"));
  QuitDriverGame(term);
}

TEST(WildernessLocations, APlaceWithoutAWayOutSaysSo) {
  TempHome home;
  Terminal term(home, Driver({"scene=unlisted"}));
  ASSERT_TRUE(term.WaitForText("@"));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("Not yet implemented."));
  QuitDriverGame(term);
}

TEST(WildernessLocations, EastFromTheSmallCourtLeadsToTheMoatHouseAtColumnZero) {
  TempHome home;
  Terminal term(home, Driver({"scene=castle"}));
  ASSERT_TRUE(term.WaitForText("@"));
  const ScreenPosition start = PCCell(term);
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("continue roaming through the snowstorm"));
  term.SendText("y");
  // The moat house ("IC: 1"), from box column 76 to box column 0, on the
  // same row.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return ShowsPlace(term, "IC: 1") &&
               PCCell(term) == ScreenPosition{start.row, start.column - 76};
      },
      "the PC at box column 0 of the moat house"));
  QuitDriverGame(term);
}

TEST(WildernessLocations, TheRiftAsksAndRefusesALevelSeventeenPC) {
  TempHome home;
  Terminal term(home, Driver({"scene=rift", "level=17"}));
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "DrCh"); }, "the wilderness"));
  term.SendText(">");
  ASSERT_TRUE(term.WaitForTexts({"The rift is really deep.", "climb down"}));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("You do not feel experienced enough for this daunting task."));
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
