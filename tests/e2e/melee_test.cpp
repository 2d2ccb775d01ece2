// Melee in the game's own turn loop, on the small fixed level of the
// player-turn driver (tests/drivers/player_turn.cpp): a Fighter with a long
// sword steps into a goblin until one of them dies, a weak Wizard who only
// waits beside one dies, a peaceful monster asks before the attack, and the
// weapon-skill screen opens and closes at no cost. The first level of a new
// game reaches no goblin yet, so the driver's level stands in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kWeaponSkillsKey = "\x17";  // Ctrl-W
constexpr int kLongSword = 4;
constexpr int kGoblin = 0;

TerminalOptions Level(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"at=5,5"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = all};
}

std::string GoblinAt(int x, int y, char attitude, int hit_points = 0) {
  return "monster=" + std::to_string(kGoblin) + "," + std::to_string(x) + "," + std::to_string(y) +
         "," + attitude + "," + std::to_string(hit_points);
}

// The number after a label of the status lines; -1 before it shows.
int StatusValue(const Terminal& term, const std::string& label) {
  const std::string screen = term.GetScreenText();
  const size_t at = screen.rfind(label);
  return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + label.size());
}

int TurnsPassed(const Terminal& term) { return StatusValue(term, "M: "); }
int HitPoints(const Terminal& term) { return StatusValue(term, "H:"); }

::testing::AssertionResult WaitForTurns(Terminal& term, int turns) {
  return term.WaitFor([&] { return TurnsPassed(term) == turns; },
                      "the moves counter at " + std::to_string(turns));
}

// The first square of the glyph on the map rows, as (column, row) of the
// screen; (-1, -1) when the map does not show it.
std::pair<int, int> GlyphSquare(const Terminal& term, char glyph) {
  for (int row = 1; row < 22; ++row) {
    const std::string text = term.GetRowText(row);
    const size_t column = text.find(glyph);
    if (column != std::string::npos) return {static_cast<int>(column), row};
  }
  return {-1, -1};
}

// The number-pad key of the step from the PC towards the square.
std::string StepTowards(std::pair<int, int> from, std::pair<int, int> to) {
  const int dx = (to.first > from.first) - (to.first < from.first);
  const int dy = (to.second > from.second) - (to.second < from.second);
  static const char* const kKeys[3][3] = {{"7", "8", "9"}, {"4", ".", "6"}, {"1", "2", "3"}};
  return kKeys[dy + 1][dx + 1];
}

// The damage the goblin's hits in the text report.
int ReportedDamage(const std::string& text) {
  int total = 0;
  for (size_t at = text.find("hits you for "); at != std::string::npos;
       at = text.find("hits you for ", at + 1)) {
    total += std::atoi(text.c_str() + at + 13);
  }
  return total;
}

// Sends the key and gathers the message line of the turn, passing every
// "(more)", until the moves counter reaches `turn` or the PC died.
::testing::AssertionResult PlayTurn(Terminal& term, const std::string& key, int turn,
                                    std::string* messages) {
  term.SendText(key);
  for (;;) {
    auto done = [&] {
      const std::string screen = term.GetScreenText();
      return TurnsPassed(term) == turn || Contains(screen, "(more)") ||
             Contains(screen, "Game over: end state");
    };
    ::testing::AssertionResult waited = term.WaitFor(done, "turn " + std::to_string(turn));
    if (!waited) return waited;
    if (Contains(term.GetScreenText(), "Game over: end state")) return ::testing::AssertionSuccess();
    // Long messages run on into the second row.
    const std::string line = term.GetRowText(0) + " " + term.GetRowText(1);
    if (!Contains(line, "(more)")) {
      *messages += line;
      return ::testing::AssertionSuccess();
    }
    *messages += line.substr(0, line.find("(more)")) + " ";
    term.SendText(" ");
    ::testing::AssertionResult gone = term.WaitFor(
        [&] { return term.GetRowText(0) + " " + term.GetRowText(1) != line; },
        "the message after (more)");
    if (!gone) return gone;
  }
}

void QuitGame(Terminal& term) {
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Game over: end state 3"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(Melee, AFighterAndAGoblinFightUntilTheGoblinIsSlain) {
  TempHome home;
  Terminal term(home,
                Level({"str=18", "wield=" + std::to_string(kLongSword), GoblinAt(6, 5, 'a', 15)}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  ASSERT_TRUE(term.WaitFor([&] { return GlyphSquare(term, 'g').first >= 0; }, "the goblin drawn"));
  int hit_points = HitPoints(term);
  std::string all;
  bool slain = false;
  for (int turn = 1; turn <= 80 && !slain; ++turn) {
    const std::pair<int, int> goblin = GlyphSquare(term, 'g');
    ASSERT_GE(goblin.first, 0) << "the goblin left the map unslain\n" << term.DescribeScreen();
    std::string messages;
    ASSERT_TRUE(PlayTurn(term, StepTowards(GlyphSquare(term, '@'), goblin), turn, &messages));
    ASSERT_TRUE(term.WaitFor([&] { return HitPoints(term) >= 0; }, "the hit points shown"));
    const int now = HitPoints(term);
    EXPECT_EQ(hit_points - now, ReportedDamage(messages)) << messages;
    hit_points = now;
    all += messages + "\n";
    slain = Contains(messages, "and slay") || Contains(messages, "mangled heap!");
  }
  ASSERT_TRUE(slain) << all;
  EXPECT_TRUE(Contains(all, "You hit the goblin") || Contains(all, "You miss the goblin.")) << all;
  EXPECT_TRUE(Contains(all, "The goblin hits you for") || Contains(all, "The goblin misses you."))
      << all;
  ASSERT_TRUE(term.WaitFor([&] { return GlyphSquare(term, 'g').first < 0; }, "the goblin gone"));
  QuitGame(term);
}

TEST(Melee, AWizardWhoOnlyWaitsBesideAGoblinDies) {
  TempHome home;
  Terminal term(home, Level({"class=5", "hp=4", "str=3", GoblinAt(6, 5, 'a')}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  bool dead = false;
  std::string all;
  for (int turn = 1; turn <= 200 && !dead; ++turn) {
    std::string messages;
    ASSERT_TRUE(PlayTurn(term, ".", turn, &messages));
    all += messages;
    dead = Contains(term.GetScreenText(), "Game over: end state");
  }
  ASSERT_TRUE(dead) << all;
  EXPECT_TRUE(Contains(all, "You die...")) << all;
  ASSERT_TRUE(term.WaitForText("Game over: end state 2"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(Melee, DecliningToAttackAPeacefulMonsterTakesNoTime) {
  TempHome home;
  Terminal term(home, Level({"wield=" + std::to_string(kLongSword), GoblinAt(6, 5, 'p')}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForTexts({"Really attack the goblin?", "[y/N]"}));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("Really attack the goblin?"));
  ASSERT_TRUE(term.WaitForQuiet());
  EXPECT_EQ(TurnsPassed(term), 0) << term.DescribeScreen();
  QuitGame(term);
}

TEST(Melee, TheWeaponSkillScreenOpensAndClosesAtNoCost) {
  TempHome home;
  Terminal term(home, Level({"wield=" + std::to_string(kLongSword)}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  for (const char* close : {" ", "Z"}) {
    SCOPED_TRACE(close);
    term.SendText(kWeaponSkillsKey);
    ASSERT_TRUE(term.WaitForTexts({"Melee weapon", "Missile weapon", "Shields", "Swords",
                                   "Required marks", "unskilled"}));
    term.SendText(close);
    ASSERT_TRUE(term.WaitForTextGone("Missile weapon"));
    ASSERT_TRUE(WaitForTurns(term, 0));
  }
  QuitGame(term);
}

}  // namespace
}  // namespace varn::test
