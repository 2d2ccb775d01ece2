// Bolts, rays, balls, earthquakes and beams in a real terminal, through
// their driver: what each prints and what it leaves on the level. The bolt
// bonus counts the steps still to go, bouncing bolts come back through the
// PC, doors and stone-bodied monsters stop or turn them, cold freezes only
// the first water of a bolt and the middle of a ball; rays web, hold, slay
// or are shrugged off; a ball of the PC spares it while a trap's engulfs
// it; quakes shake only dungeon levels and keep the permanent rock; beams
// dig, knock and destroy.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

struct BlastScene {
  const char* scene;
  std::vector<std::string> shown;
  std::vector<std::string> gone{};
};

void PrintTo(const BlastScene& c, std::ostream* out) { *out << c.scene; }

// Long lines wrap on the driver's screen: the texts are looked for in the
// screen's words.
::testing::AssertionResult WaitForResult(Terminal& term, const std::vector<std::string>& shown,
                                         const std::vector<std::string>& gone = {}) {
  return term.WaitFor(
      [&] {
        const std::string words = Squeezed(term.GetScreenText());
        for (const std::string& text : shown) {
          if (!Contains(words, text)) return false;
        }
        for (const std::string& text : gone) {
          if (Contains(words, text)) return false;
        }
        return true;
      },
      "the scene's result");
}

// The screen's words once `text` shows.
std::string ResultWords(Terminal& term, const std::string& text) {
  EXPECT_TRUE(WaitForResult(term, {text}));
  return Squeezed(term.GetScreenText());
}

void Quit(Terminal& term) {
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

class Blasts : public testing::TestWithParam<BlastScene> {};

TEST_P(Blasts, ShowWhatTheyDid) {
  const BlastScene& c = GetParam();
  TempHome home;
  Terminal term(home, {.program = DriverProgram("blasts"), .arguments = {c.scene}});
  ASSERT_TRUE(WaitForResult(term, c.shown, c.gone)) << term.DescribeScreen();
  Quit(term);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, Blasts,
    testing::Values(
        // Bolts.
        BlastScene{"bonus", {"range 10: 9", "range 1: 0", "range 1 with Strong Magic: 2"}},
        BlastScene{"bounce", {"You are hit by the lightning bolt! x2", "The bolt bounces!"}},
        BlastScene{"door", {"The bolt fizzles and disappears!", "beyond the door hurt: no"}},
        BlastScene{"dragon", {"The bolt bounces as it hits the stone dragon!"}},
        BlastScene{"lake", {"Some water is frozen!", "ice squares: 1, the first: yes"},
                   {"Some water is frozen! x"}},
        BlastScene{"corners",
                   {"A blocked: SE from 9,5", "B blocked: NW from 10,6",
                    "both blocked: SW from 10,5", "both open: SW from 10,5"}},
        // Rays.
        BlastScene{"web", {"webs: 5 of 5, beyond the wall: 0"}},
        BlastScene{"keeper", {"seems to shrug off the death ray!", "shopkeeper alive: yes, attitude 0"}},
        BlastScene{"resist",
                   {"You are hit by the death ray!", "You get cold feet.", "hit points 500 of 500"}},
        // Balls.
        BlastScene{"fireball",
                   {"hit points 500 of 500, the monster beside hurt: yes"},
                   {"You are engulfed"}},
        BlastScene{"trap",
                   {"Suddenly everything is engulfed in a huge fireball!",
                    "You are engulfed by the roaring flames!"}},
        BlastScene{"herbs",
                   {"after acid: herbs no, web no", "after cold: herbs yes, web yes"}},
        BlastScene{"improved", {"first monster hurt: yes", "monster on the target hurt: no"}},
        // Quakes and beams.
        BlastScene{"wilderness", {"The whole area shakes slightly.", "charges left 4"},
                   {"violent earthquake"}},
        BlastScene{"quake",
                   {"The whole level suddenly is hit by a violent earthquake!",
                    "is crushed by toppling stones.", "permanent rock and walls kept: yes",
                    "monsters crushed: yes", "kills credited: 0"}},
        // Four squares of rock dug to corridor; the door (9) and the rock
        // behind it stay.
        BlastScene{"dig", {"tiles east: 3 3 3 3 9 1 1 1"}},
        BlastScene{"magma",
                   {"For a brief moment a hole forms in the ground - but it is immediately "
                    "filled in again.",
                    "reported: yes, feature 0"}},
        BlastScene{"knock",
                   {"You hear a knocking sound.", "The door tries to swing shut but is blocked.",
                    "door tile 7, reported: no"}}),
    [](const testing::TestParamInfo<BlastScene>& param) { return std::string(param.param.scene); });

TEST(Blasts, AParalysisRayOfChance25NeverHoldsALevel19Monster) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("blasts"), .arguments = {"hold"}});
  ASSERT_TRUE(term.WaitFor(
      [&] { return FindsMatch(Squeezed(term.GetScreenText()), "level 0 held by [0-9]+ of 200 rays"); },
      "the whole count of the weaker monster"));
  const std::string words = Squeezed(term.GetScreenText());
  EXPECT_TRUE(Contains(words, "level 19 held by 0 of 200 rays")) << words;
  int low = 0;
  const size_t at = words.find("level 0 held by");
  ASSERT_EQ(std::sscanf(words.c_str() + at, "level 0 held by %d", &low), 1) << words;
  EXPECT_GT(low, 0) << "the ray holds a weaker monster";
  Quit(term);
}

TEST(Blasts, AColdBallFreezesWaterOnlyNearItsCentreButHurtsAcrossItsRadius) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("blasts"), .arguments = {"frost"}});
  const std::string words = ResultWords(term, "monster at distance 8 hurt: yes");
  int frozen = -1;
  int near = -2;
  const size_t at = words.find("ice within 4:");
  ASSERT_NE(at, std::string::npos) << words;
  ASSERT_EQ(std::sscanf(words.c_str() + at, "ice within 4: %d of %d", &frozen, &near), 2) << words;
  EXPECT_GT(near, 0);
  EXPECT_EQ(frozen, near);
  EXPECT_TRUE(Contains(words, "ice beyond 4: 0")) << words;
  Quit(term);
}

TEST(Blasts, ACursedThunderclapDeafensFor9d8Plus9AndReachesTheNeighbours) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("blasts"), .arguments = {"thunderclap"}});
  const std::string words = ResultWords(term, "reached beside: yes, two squares away: no");
  EXPECT_TRUE(Contains(words, "A tremendous thunderclap erupts from the")) << words;
  EXPECT_TRUE(Contains(words, "You no longer can hear anything!")) << words;
  int turns = 0;
  const size_t at = words.find("deaf for ");
  ASSERT_NE(at, std::string::npos) << words;
  ASSERT_EQ(std::sscanf(words.c_str() + at, "deaf for %d turns", &turns), 1) << words;
  EXPECT_GE(turns, 18);
  EXPECT_LE(turns, 81);
  Quit(term);
}

TEST(Blasts, ACursedDestructionWithoutPowerCostsThreeTimesItsPowerAndToll) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("blasts"), .arguments = {"destruction"}});
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return FindsMatch(Squeezed(term.GetScreenText()),
                          "power [0-9]+, toll [0-9]+, hit points lost [0-9]+");
      },
      "the whole line of the cost"));
  const std::string words = Squeezed(term.GetScreenText());
  EXPECT_TRUE(Contains(words, "You are drained mentally and physically!")) << words;
  int power = 0;
  int toll = 0;
  int lost = 0;
  const size_t at = words.find("power ");
  ASSERT_NE(at, std::string::npos) << words;
  ASSERT_EQ(std::sscanf(words.c_str() + at, "power %d, toll %d, hit points lost %d", &power, &toll,
                        &lost),
            3)
      << words;
  EXPECT_GE(power, 12);
  EXPECT_EQ(toll, 1);
  EXPECT_EQ(lost, 3 * (power + toll));
  Quit(term);
}

}  // namespace
}  // namespace varn::test
