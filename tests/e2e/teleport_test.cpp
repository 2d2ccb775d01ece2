// Teleports and self-knowledge in a real terminal, through their driver:
// random teleports land only where they may, a level with nowhere to go
// (or only squares a teleport may not take) answers with the malfunction
// at once, a pit holds only a PC that lands in another, and the
// self-knowledge screen lists what the PC is.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kMalfunction = "Your teleportation powers seem to malfunction.";

struct TeleportScene {
  const char* scene;
  std::vector<std::string> shown;
};

void PrintTo(const TeleportScene& c, std::ostream* out) { *out << c.scene; }

class Teleports : public testing::TestWithParam<TeleportScene> {};

TEST_P(Teleports, LandOnlyWhereTheyMay) {
  const TeleportScene& c = GetParam();
  TempHome home;
  Terminal term(home, {.program = DriverProgram("teleport"), .arguments = {c.scene}});
  ASSERT_TRUE(term.WaitForTexts(c.shown));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(
    Driver, Teleports,
    testing::Values(TeleportScene{"random",
                                  {"random outside: 300 moved, 0 wrong, 0 in the proof room",
                                   "random inside: 300 moved, 0 wrong,"}},
                    TeleportScene{"nowhere", {kMalfunction, "nowhere: stayed at 5,5"}},
                    // Free squares, but all in a room that keeps teleports out: the
                    // draws give up instead of hanging.
                    TeleportScene{"closed", {kMalfunction, "closed: stayed at 5,5"}}),
    [](const testing::TestParamInfo<TeleportScene>& param) {
      return std::string(param.param.scene);
    });

// The pit scene's counts agree: every landing on a pit keeps the PC stuck.
TEST(Teleports, APitHoldsOnlyThePCThatLandsInOne) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("teleport"), .arguments = {"pit"}});
  int on_pit = -1;
  int kept_on_pit = -2;
  int elsewhere = -1;
  int kept_elsewhere = -1;
  // The counts are read once the row holds the last of them.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return std::sscanf(term.GetRowText(term.rows() - 1).c_str(),
                           "pit: %d onto a pit, still stuck %d; %d elsewhere, still stuck %d",
                           &on_pit, &kept_on_pit, &elsewhere, &kept_elsewhere) == 4;
      },
      "the four counts of the pit scene"));
  EXPECT_GT(on_pit, 0);
  EXPECT_EQ(kept_on_pit, on_pit);
  EXPECT_GT(elsewhere, 0);
  EXPECT_EQ(kept_elsewhere, 0);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(SelfKnowledge, ListsTheTeleportsOfCorruptionAndTheHealing) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("teleport"), .arguments = {"self"}});
  ASSERT_TRUE(term.WaitForText("You suddenly feel very self-knowledgeable."));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts(
      {"Special powers", "You are teleporting.", "You naturally heal one hit point every turn.",
       "You naturally regenerate one mana point every 3 turns.", "[Press SPACE to continue]"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "resistant")) << term.DescribeScreen();
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("self: done"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
