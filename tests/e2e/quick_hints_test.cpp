// Quick hints and the previous hints in the real binary: a new game's first
// turn reminds of the quest screen until a command is read, the commands the
// player uses are counted into varn.qhd when the game ends (a tutorial game
// counts nothing), a tutorial game welcomes its player and tells of the
// stairs it finds, and Ctrl-h lists the hints shown so far. The weapon
// skills screen's hint names the control key that opens it.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "records/quick_hints.h"
#include "state/command_ids.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kQuestsLine = "'q' to see your quests";
constexpr const char* kWelcomeHint = "Welcome to a new game of VARN (Halvane).";
constexpr const char* kStairsHint = "You have found a stairway leading upwards.";
// The version, then a counter for each command.
constexpr size_t kQuickHintFileBytes = 4 + 4 * kQuickHintCommandCount;

int32_t CounterAt(const std::string& bytes, int command) {
  const size_t at = 4 + 4 * static_cast<size_t>(command);
  uint32_t value = 0;
  for (int b = 3; b >= 0; --b) value = value << 8 | static_cast<unsigned char>(bytes[at + b]);
  return static_cast<int32_t>(value);
}

// The texts of the hint windows on the screens, their wrapped lines joined.
std::string HintWindowTexts(const std::string& screens) {
  std::string text;
  std::istringstream lines(screens);
  for (std::string line; std::getline(lines, line);) {
    const size_t left = line.find("| ");
    const size_t right = line.rfind(" |");
    if (left == std::string::npos || right == std::string::npos || right <= left) continue;
    std::string part = line.substr(left + 2, right - left - 2);
    part.erase(part.find_last_not_of(' ') + 1);
    if (!part.empty()) text += (text.empty() ? "" : " ") + part;
  }
  return text;
}

TEST(QuickHints, TheFirstTurnRemindsOfTheQuestsAndUsedCommandsAreCounted) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(term.WaitForText(kQuestsLine));
  ASSERT_TRUE(ShowMovesCounter(term));
  EXPECT_TRUE(term.WaitForTextGone(kQuestsLine)) << "the line goes once a command is read";
  ASSERT_TRUE(QuitGameToMainMenu(term));

  const std::string bytes = ReadFileText(home.data() + "/varn.qhd");
  ASSERT_EQ(bytes.size(), kQuickHintFileBytes);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x07\0\0\0", 4));
  EXPECT_EQ(CounterAt(bytes, kSwitchDisplayCommand), 1);
  EXPECT_EQ(CounterAt(bytes, kQuitCommand), 1);
}

TEST(QuickHints, ATutorialGameWelcomesTellsOfTheStairsCountsNothingAndListsItsHints) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  std::string hints;
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Tamsin", .hint_screens = &hints}));
  EXPECT_TRUE(Contains(HintWindowTexts(hints), kWelcomeHint)) << hints;
  ASSERT_TRUE(term.WaitForTexts({"to display previous hints", "to show the integrated help"}));

  // Down the start's tunnel: the PC stands on the first level's way up.
  term.SendText(">");
  ASSERT_TRUE(term.WaitFor(
      [&] { return ShowsHintWindow(term) || Contains(term.GetRowText(term.rows() - 2), "D: 1"); },
      "the first dungeon level"));
  hints.clear();
  ASSERT_TRUE(PassMessagesUntilACommand(term, &hints));
  EXPECT_TRUE(Contains(HintWindowTexts(hints), kStairsHint)) << hints;
  ASSERT_TRUE(term.WaitForText("'<' to ascend stairs"));

  term.SendText("\x08");
  ASSERT_TRUE(term.WaitForTexts({"Previous Hints", kStairsHint}));
  // Hints about what the level put beside the stairs (an item, a being)
  // may push the first one onto a later page.
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  std::string list = term.GetScreenText();
  for (int page = 0; page < 5 && !Contains(list, kWelcomeHint); ++page) {
    const std::string shown = term.GetScreenText();
    term.SendText("+");
    ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != shown; }, "the next page of hints"));
    ASSERT_TRUE(term.WaitUntilAwaitingKey());
    list += term.GetScreenText();
  }
  ASSERT_TRUE(Contains(list, kWelcomeHint)) << list;
  EXPECT_LT(list.find(kStairsHint), list.find(kWelcomeHint)) << "the newest first: " << list;
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Previous Hints"));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));

  const std::string bytes = ReadFileText(home.data() + "/varn.qhd");
  ASSERT_EQ(bytes.size(), kQuickHintFileBytes);
  EXPECT_EQ(bytes, std::string("\x07\0\0\0", 4) + std::string(kQuickHintFileBytes - 4, '\0'));
}

// A hungry PC on the player's-turn driver's level, an iron ration at its
// feet: the prayer for food is offered where a prayer is heard, and not on
// the wilderness map, where the game refuses to pray.
struct PrayerHintCase {
  const char* name;
  const char* level;
  bool offered;
};

void PrintTo(const PrayerHintCase& c, std::ostream* out) { *out << c.name; }

class PrayerHint : public testing::TestWithParam<PrayerHintCase> {};

TEST_P(PrayerHint, IsOfferedOnlyWherePrayerIsHeard) {
  const PrayerHintCase& c = GetParam();
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn"),
                       .arguments = {"food=100", "item=21,5,5", c.level}});
  // The turn draws its hints one by one, the prayer's after the food's: its
  // absence is looked for once the game waits for the next command.
  ASSERT_TRUE(term.WaitForText("to eat food"));
  if (c.offered) {
    EXPECT_TRUE(term.WaitForText("'_' to pray for food"));
  } else {
    EXPECT_TRUE(term.CheckTextAbsent("'_' to pray for food"));
  }
  QuitDriverGame(term);
}

// 24 the wilderness map; -1 an ordinary level.
INSTANTIATE_TEST_SUITE_P(
    Levels, PrayerHint,
    testing::Values(PrayerHintCase{"Dungeon", "level=-1", true},
                    PrayerHintCase{"Wilderness", "level=24", false}),
    [](const testing::TestParamInfo<PrayerHintCase>& param) { return std::string(param.param.name); });

TEST(QuickHints, TheWeaponSkillsScreenNamesItsControlKey) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn")});
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText("\x17");  // Ctrl-W
  ASSERT_TRUE(term.WaitForText("Combat"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"'Ctrl+w' to display weapon skills"}, {"Combat"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "'W' to display weapon skills"));
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
