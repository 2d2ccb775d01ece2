// The full description screen in a real terminal, through its driver: the
// title between dashes, the sentences it tells for damaged, unknown, pair
// and rechargeable items, the press-SPACE wait, and the item known
// afterwards.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kPressSpace = "[Press SPACE to continue]";

struct DescriptionScene {
  const char* scene;
  std::vector<std::string> shown;
  std::vector<std::string> gone{};
};

void PrintTo(const DescriptionScene& c, std::ostream* out) { *out << c.scene; }

class ItemDescription : public testing::TestWithParam<DescriptionScene> {};

// Long sentences wrap: the texts are looked for in the screen's words.
::testing::AssertionResult WaitForWords(Terminal& term, const std::vector<std::string>& shown) {
  return term.WaitFor(
      [&] {
        const std::string words = Squeezed(term.GetScreenText());
        for (const std::string& text : shown) {
          if (!Contains(words, text)) return false;
        }
        return true;
      },
      "the description");
}

TEST_P(ItemDescription, ShowsTheItemThenLeavesItKnown) {
  const DescriptionScene& c = GetParam();
  TempHome home;
  Terminal term(home, {.program = DriverProgram("item_description"), .arguments = {c.scene}});
  std::vector<std::string> shown = c.shown;
  shown.push_back(kPressSpace);
  ASSERT_TRUE(WaitForWords(term, shown)) << term.DescribeScreen();
  const std::string words = Squeezed(term.GetScreenText());
  for (const std::string& text : c.gone) EXPECT_FALSE(Contains(words, text)) << words;
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForRowText(1, "known 1 status known 1 kind known yes"))
      << term.DescribeScreen();
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(
    Driver, ItemDescription,
    testing::Values(
        DescriptionScene{"damaged",
                         {"When used in melee combat it grants a",
                          "(2d6/4)+3 points of damage.",
                          "It currently can't be used as a missile."}},
        DescriptionScene{"unknown", {" actually is an uncursed potion of healing."}, {"item."}},
        DescriptionScene{"pair",
                         {"They try to convert you to the forces of Order.",
                          "When used in melee combat they grant a"}},
        DescriptionScene{"recharge",
                         {"It on average recharges in 50-400 turns (depending on other "
                          "factors)."}}),
    [](const testing::TestParamInfo<DescriptionScene>& param) {
      return std::string(param.param.scene);
    });

// The title row: dashes, the name, dashes to the last column but one; a
// name of 61 letters is cut to 60 and "...".
TEST(ItemDescription, TheTitleStandsBetweenDashesAndALongOneIsCut) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("item_description"), .arguments = {"title"}});
  ASSERT_TRUE(term.WaitForText(kPressSpace)) << term.DescribeScreen();
  const std::string title = term.GetRowText(0);
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("status known 1 kind known yes")) << term.DescribeScreen();
  const std::string before = term.GetRowText(0);
  ASSERT_EQ(before.rfind("was ", 0), 0u) << before;
  const std::string name = before.substr(4);
  ASSERT_EQ(name.size(), 61u) << name;
  EXPECT_EQ(title.rfind("-------- " + name.substr(0, 60) + "... -", 0), 0u) << title;
  EXPECT_EQ(title.size(), 79u) << title;
  EXPECT_EQ(title.find_first_not_of('-', 9 + 63 + 1), std::string::npos) << title;
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
