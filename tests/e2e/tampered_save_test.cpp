// A saved game whose checksum fails is marked for good, and only that game:
// a character made afterwards in the same run plays, saves and loads again
// as any other.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kLostLuck = "You feel as if you have run out of luck!";
constexpr size_t kTrailerSize = 20;

std::string SaveFile(const TempHome& home, const std::string& name) {
  return home.data() + "/savedg/" + name;
}

// The save command, answered; the game ends at the main menu.
::testing::AssertionResult SaveToMainMenu(Terminal& term) {
  term.SendText("S");
  if (auto asked = term.WaitForText("save the game?"); !asked) return asked;
  term.SendText("y");
  if (auto farewell = term.WaitForTexts({"Fare thee well!", "[Press SPACE to continue]"});
      !farewell) {
    return farewell;
  }
  term.SendText(" ");
  return term.WaitForTexts({kMainMenuText, kMainMenuPrompt});
}

TEST(TamperedSave, ACharacterMadeAfterATamperedLoadIsNotMarked) {
  TempHome home;
  {
    Terminal term(home);
    ASSERT_TRUE(ReachMainMenu(term));
    ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Old Grum"}));
    ASSERT_TRUE(SaveToMainMenu(term));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  // The checksum of the last trailer changed by hand, so that the load's
  // last check fails.
  std::string bytes = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  bytes.back() = static_cast<char>(bytes.back() ^ 0x10);
  WriteFileText(SaveFile(home, "Old_Grum.svg"), bytes);

  {
    Terminal term(home, {.arguments = {"-l", "Old Grum"}});
    ASSERT_TRUE(ReachLoadedGame(term, "Old Grum"));
    ASSERT_TRUE(SearchOnce(term));
    std::string history;
    ASSERT_TRUE(ReadMessageHistory(term, &history));
    ASSERT_TRUE(ContainsWrapped(history, kLostLuck)) << history;
    ASSERT_TRUE(SaveToMainMenu(term));
    // The next character of the run plays a turn and is saved.
    ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Fresh"}));
    ASSERT_TRUE(SearchOnce(term));
    ASSERT_TRUE(SaveToMainMenu(term));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  // The marked game's trailers hold the marker and no checksum; the new
  // game's hold its checksum.
  const std::string marked = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  const std::string fresh = ReadFileText(SaveFile(home, "Fresh.svg"));
  ASSERT_GE(fresh.size(), kTrailerSize);
  EXPECT_EQ(marked.substr(marked.size() - 4), std::string(4, '\0'));
  EXPECT_NE(fresh.substr(fresh.size() - 4), std::string(4, '\0'));
  EXPECT_NE(fresh.substr(fresh.size() - kTrailerSize, 16),
            marked.substr(marked.size() - kTrailerSize, 16));

  // Loaded again, the new character has kept its luck.
  Terminal term(home, {.arguments = {"-l", "Fresh"}});
  ASSERT_TRUE(ReachLoadedGame(term, "Fresh"));
  // Every message of the start stands in the history once a turn has
  // followed it.
  ASSERT_TRUE(SearchOnce(term));
  std::string history;
  ASSERT_TRUE(ReadMessageHistory(term, &history));
  EXPECT_TRUE(ContainsWrapped(history, "You check your surroundings.")) << history;
  EXPECT_FALSE(ContainsWrapped(history, kLostLuck)) << history;
  ASSERT_TRUE(SaveToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
