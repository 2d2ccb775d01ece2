// Melee in the game's own turn loop, on the small fixed level of the
// player-turn driver (tests/drivers/player_turn.cpp): a Fighter with a long
// sword steps into a goblin until one of them dies, a weak Wizard who only
// waits beside one dies, a peaceful monster asks before the attack, and the
// weapon-skill screen opens and closes at no cost. The driver's level fixes
// the weapon, strength and hit points of each side; the same fights in the
// real game's dungeon are in dungeon_fight_test.cpp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kWeaponSkillsKey = "\x17";  // Ctrl-W

TerminalOptions Level(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"at=5,5"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = all};
}

std::string GoblinAt(int x, int y, char attitude, int hit_points = 0) {
  return "monster=" + std::to_string(kGoblin) + "," + std::to_string(x) + "," + std::to_string(y) +
         "," + attitude + "," + std::to_string(hit_points);
}

int TurnsPassed(const Terminal& term) { return StatusValue(term, "M: "); }
int HitPoints(const Terminal& term) { return StatusValue(term, "H:"); }

::testing::AssertionResult WaitForTurns(Terminal& term, int turns) {
  return term.WaitFor([&] { return TurnsPassed(term) == turns; },
                      "the moves counter at " + std::to_string(turns));
}

// The driver's last words once the game is over.
constexpr const char* kGameOver = "Game over: end state";

// A goblin that panics may flee off the small map before it is slain: the
// fight is then fought again under the next seed.
TEST(Melee, AFighterAndAGoblinFightUntilTheGoblinIsSlain) {
  constexpr int kFights = 6;
  const unsigned long first_seed = FirstTestSeed();
  for (int fight = 0; fight < kFights; ++fight) {
    TempHome home;
    TerminalOptions options =
        Level({"str=18", "wield=" + std::to_string(kLongSword), GoblinAt(6, 5, 'a', 40)});
    options.environment.emplace_back("VARN_TEST_SEED", std::to_string(first_seed + fight));
    Terminal term(home, options);
    ASSERT_TRUE(WaitForTurns(term, 0));
    ASSERT_TRUE(term.WaitFor([&] { return GlyphSquare(term, 'g').first >= 0; }, "the goblin drawn"));
    int hit_points = HitPoints(term);
    std::string all;
    bool slain = false;
    bool fled = false;
    bool bleeding = false;
    for (int turn = 1; turn <= 80 && !slain && !fled; ++turn) {
      const std::pair<int, int> goblin = GlyphSquare(term, 'g');
      if (goblin.first < 0) {
        ASSERT_TRUE(Contains(all, "The goblin suddenly seems to panic!"))
            << "the goblin left the map unslain\n" << term.DescribeScreen();
        fled = true;
        break;
      }
      std::string messages;
      ASSERT_TRUE(PlayTurn(term, StepTowards(term, goblin), turn - 1, kGameOver, &messages));
      ASSERT_TRUE(term.WaitFor([&] { return HitPoints(term) >= 0; }, "the hit points shown"));
      const int now = HitPoints(term);
      if (!bleeding && !BleedsAfter(false, messages) && !Contains(messages, "The bleeding stops.")) {
        EXPECT_TRUE(LossMatchesDamage(hit_points - now, messages));
      }
      bleeding = BleedsAfter(bleeding, messages);
      hit_points = now;
      all += messages + "\n";
      // A goblin may also bleed to death from an earlier wound.
      slain = Contains(messages, "and slay") || Contains(messages, "mangled heap!") ||
              Contains(messages, "The goblin suddenly collapses!");
    }
    if (fled) {
      QuitDriverGame(term);
      continue;
    }
    ASSERT_TRUE(slain) << all;
    EXPECT_TRUE(Contains(all, "You hit the goblin") || Contains(all, "You miss the goblin.")) << all;
    // A goblin that panics at once may never strike back.
    EXPECT_TRUE(Contains(all, "The goblin hits you for") || Contains(all, "The goblin misses you.") ||
                Contains(all, "The goblin fails to hurt you.") ||
                Contains(all, "The goblin suddenly seems to panic!"))
        << all;
    ASSERT_TRUE(term.WaitFor([&] { return GlyphSquare(term, 'g').first < 0; }, "the goblin gone"));
    QuitDriverGame(term);
    return;
  }
  FAIL() << "the goblin fled off the map in each of " << kFights << " fights from seed " << first_seed;
}

TEST(Melee, AWizardWhoOnlyWaitsBesideAGoblinDies) {
  TempHome home;
  Terminal term(home, Level({"class=5", "hp=4", "str=3", GoblinAt(6, 5, 'a')}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  bool dead = false;
  std::string all;
  for (int turn = 1; turn <= 200 && !dead; ++turn) {
    std::string messages;
    ASSERT_TRUE(PlayTurn(term, ".", turn - 1, kGameOver, &messages));
    all += messages;
    dead = Contains(term.GetScreenText(), kGameOver);
  }
  ASSERT_TRUE(dead) << all;
  EXPECT_TRUE(Contains(all, "You die...")) << all;
  ASSERT_TRUE(term.WaitForText("Game over: end state 2"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(Melee, DecliningToAttackAPeacefulMonsterTakesNoTime) {
  TempHome home;
  Terminal term(home, Level({"wield=" + std::to_string(kLongSword), GoblinAt(6, 5, 'p'),
                             "option=Auto_Swap_Neutral=false"}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForTexts({"Really attack the goblin?", "[y/N]"}));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("Really attack the goblin?"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(TurnsPassed(term), 0) << term.DescribeScreen();
  QuitDriverGame(term);
}

// With the option on (the default) a step into a peaceful monster swaps
// places with it, and the step takes its turn.
TEST(Melee, StepsIntoAPeacefulMonsterSwapPlacesWithIt) {
  TempHome home;
  Terminal term(home, Level({"wield=" + std::to_string(kLongSword), GoblinAt(6, 5, 'p')}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("You change position with the goblin."));
  ASSERT_TRUE(WaitForTurns(term, 1));
  EXPECT_FALSE(Contains(term.GetScreenText(), "Really attack")) << term.DescribeScreen();
  QuitDriverGame(term);
}

// The screen is the Combat tab of the character view and takes two pages,
// each with its key hint: SPACE turns the page and then leaves, Z leaves at
// once.
TEST(Melee, TheWeaponSkillScreenOpensAndClosesAtNoCost) {
  TempHome home;
  Terminal term(home, Level({"wield=" + std::to_string(kLongSword)}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  for (const char* close : {" ", "Z"}) {
    SCOPED_TRACE(close);
    term.SendText(kWeaponSkillsKey);
    ASSERT_TRUE(term.WaitForTexts({"Melee weapon", "Unarmed fighting", "Staves", "Required marks",
                                   "unskilled"}));
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return Contains(term.GetRowText(0), " Combat ") &&
                 Contains(term.GetRowText(term.rows() - 1),
                          "[SPACE] Next page -- [<>] Change menu -- [Zz] Exit");
        },
        "the tab bar and the hint on the bottom row"));
    if (std::string(close) == " ") {
      term.SendText(" ");
      // The missile and shield blocks, and the hint of the last page.
      ASSERT_TRUE(term.WaitFor(
          [&] {
            return Contains(term.GetRowText(2), "Missile weapon") &&
                   Contains(term.GetScreenText(), "Boomerangs & scurgari") &&
                   Contains(term.GetScreenText(), "Shields") &&
                   Contains(term.GetRowText(term.rows() - 1), "[SPACE/Zz] Exit") &&
                   !Contains(term.GetScreenText(), "Unarmed fighting");
          },
          "the second page"));
    }
    term.SendText(close);
    ASSERT_TRUE(term.WaitForTextGone("Required marks"));
    ASSERT_TRUE(WaitForTurns(term, 0));
  }
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
