// Quick hints and the previous hints in the real binary: a new game's first
// turn reminds of the quest screen until a command is read, the commands the
// player uses are counted into varn.qhd when the game ends (a tutorial game
// counts nothing), and Ctrl-h lists the hints shown so far.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

constexpr const char* kQuestsLine = "'q' to see your quests";
constexpr size_t kQuickHintFileSize = 480;
constexpr int kSwitchDisplayCommand = 92;
constexpr int kQuitCommand = 52;

int32_t CounterAt(const std::string& bytes, int command) {
  const size_t at = 4 + 4 * static_cast<size_t>(command);
  uint32_t value = 0;
  for (int b = 3; b >= 0; --b) value = value << 8 | static_cast<unsigned char>(bytes[at + b]);
  return static_cast<int32_t>(value);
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
  ASSERT_EQ(bytes.size(), kQuickHintFileSize);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x07\0\0\0", 4));
  EXPECT_EQ(CounterAt(bytes, kSwitchDisplayCommand), 1);
  EXPECT_EQ(CounterAt(bytes, kQuitCommand), 1);
}

TEST(QuickHints, ATutorialGameCountsNothingAndListsItsHintsWithCtrlH) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Tamsin"));
  term.SendText("\x08");
  ASSERT_TRUE(term.WaitForText("Previous Hints"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Previous Hints"));
  ASSERT_TRUE(QuitGameToMainMenu(term));

  const std::string bytes = ReadFileText(home.data() + "/varn.qhd");
  ASSERT_EQ(bytes.size(), kQuickHintFileSize);
  EXPECT_EQ(bytes, std::string("\x07\0\0\0", 4) + std::string(kQuickHintFileSize - 4, '\0'));
}

}  // namespace
}  // namespace varn::test
