// Selling to a shopkeeper and paying the merchants' guild in a real
// terminal, through the shop driver (tests/drivers/shop.cpp): the offer and
// its answer, a keeper short of gold, the typed payment of the guild's
// claim, and the guild's refund.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

struct Step {
  std::string shown;  // waited for
  std::string keys;   // then typed
};

struct ShopCase {
  const char* name;
  const char* scene;
  std::vector<Step> steps;
  const char* result;
};

void PrintTo(const ShopCase& c, std::ostream* out) { *out << c.name; }

class Shop : public ::testing::TestWithParam<ShopCase> {};

TEST_P(Shop, EndsAsThePlayerExpects) {
  const ShopCase& c = GetParam();
  TempHome home;
  TerminalOptions options;
  options.program = DriverProgram("shop");
  options.arguments = {c.scene};
  Terminal term(home, options);
  for (const Step& step : c.steps) {
    ASSERT_TRUE(term.WaitForText(step.shown));
    term.SendText(step.keys);
  }
  // After the scene its last lines may each wait at "(more)", and the drop
  // menu comes back for more drops until it is left.
  constexpr const char* kDropMenu = "Items that can be dropped";
  for (int pass = 0; pass < 6; ++pass) {
    std::string screen;
    ASSERT_TRUE(term.WaitFor(
        [&] {
          screen = term.GetScreenText();
          return Contains(screen, c.result) || Contains(screen, "(more)") ||
                 Contains(screen, kDropMenu);
        },
        "the result, a waiting message or the drop menu"));
    if (Contains(screen, c.result)) break;
    const char* waiting = Contains(screen, "(more)") ? "(more)" : kDropMenu;
    term.SendText(Contains(screen, "(more)") ? " " : "z");
    ASSERT_TRUE(term.WaitFor(
        [&] {
          const std::string now = term.GetScreenText();
          return Contains(now, c.result) || !Contains(now, waiting) || now != screen;
        },
        "the screen moved on"));
  }
  ASSERT_TRUE(term.WaitForText(c.result));
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(
    SellingAndDebts, Shop,
    ::testing::Values(
        // The keeper pays the offer; the potion lies in the shop, unpaid.
        ShopCase{"AcceptedOfferPaysTheGold",
                 "sell",
                 {{"potion of blindness", "a"},
                  {"I'd offer 495 gold pieces for yer potion of blindness.", "z"},
                  {"accept the offer", "y"}},
                 "gold 495 keeper 505 debt 0 floor 1/1 settled 0"},
        ShopCase{"DeclinedOfferKeepsTheItem",
                 "sell",
                 {{"potion of blindness", "a"},
                  {"I'd offer 495 gold pieces for yer potion of blindness.", "z"},
                  {"accept the offer", "n"},
                  {"Then take yer stuff with ye!", ""}},
                 "gold 0 keeper 1000 debt 0 floor 0/0 settled 0"},
        // An offer above the keeper's gold pays only that gold.
        ShopCase{"APoorKeeperPaysWhatHeHas",
                 "sell-poor",
                 {{"potion of blindness", "a"},
                  // the keeper's line wraps after "potion of"
                  {"I only can offer 100 gold pieces for yer potion of", "z"},
                  {"accept the offer", "y"}},
                 "gold 100 keeper 0 debt 0 floor 1/1 settled 0"},
        ShopCase{"ZeroAtTheDebtsPromptIsAJoke",
                 "debt",
                 {{"You owe the merchants guild 300 gold pieces.", "z"},
                  {"How much do you want to pay? [ENTER = 300]", "0\n"},
                  {"Very funny.", "z"}},
                 "gold 500 keeper 1000 debt 300 floor 0/0 settled 0"},
        ShopCase{"TheWholeDebtIsWonderful",
                 "debt",
                 {{"You owe the merchants guild 300 gold pieces.", "z"},
                  {"How much do you want to pay? [ENTER = 300]", "\n"},
                  {"Wonderful.", "z"}},
                 "gold 200 keeper 1000 debt 0 floor 0/0 settled 0"},
        ShopCase{"TheGuildRefundsWhatItOwes",
                 "refund",
                 {{"The guild seems to owe ye money", "z"}, {"hands you 500 gold pieces.", ""}},
                 "gold 500 keeper 1000 debt 0 floor 0/0 settled 1"}));

}  // namespace
}  // namespace varn::test
