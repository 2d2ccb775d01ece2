// The saved game named on the command line with -l: the name becomes a
// character's name as the name prompt makes a typed one, so a dotted name
// loads the character the prompt made of it, and a name without a saved
// game is told before the main menu comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kNoticePrompt = "[Press SPACE to continue]";

// From the start menu past the system message and the news (each answered
// once it shows) until `text` stands on the screen.
::testing::AssertionResult PassStartScreensTo(Terminal& term, const std::string& text) {
  if (auto started = term.WaitForText("Play the Game"); !started) return started;
  term.SendText(" ");
  for (const char* screen : {kSystemMessageTitle, kNewsTitle}) {
    auto shown = term.WaitFor(
        [&] {
          const std::string now = term.GetScreenText();
          return Contains(now, text) || Contains(now, kSystemMessageTitle) ||
                 Contains(now, kNewsTitle);
        },
        "a start screen or " + text);
    if (!shown) return shown;
    if (!Contains(term.GetScreenText(), screen)) continue;
    term.SendText("z");
    if (auto gone = term.WaitForTextGone(screen); !gone) return gone;
  }
  return term.WaitForText(text);
}

// The save command, answered; the program goes back to its main menu.
::testing::AssertionResult SaveAndReturnToTheMenu(Terminal& term) {
  term.SendText("S");
  if (auto asked = term.WaitForText("save the game?"); !asked) return asked;
  term.SendText("y");
  if (auto farewell = term.WaitForTexts({"Fare thee well!", kNoticePrompt}); !farewell) {
    return farewell;
  }
  term.SendText(" ");
  return term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {"Fare thee well!"});
}

// "Dora.bak" typed at the name prompt makes "Dora bak", whose files are
// Dora_bak.*; beside her is Dora, whose files are Dora.*. -l with the
// dotted name loads Dora bak, never Dora.
TEST(LoadByName, ADottedNameLoadsTheCharacterTheNamePromptMadeOfIt) {
  TempHome home;
  {
    Terminal term(home);
    ASSERT_TRUE(ReachMainMenu(term));
    // The helper waits for the name as the status line shows it.
    ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Dora bak"}));
    ASSERT_TRUE(SaveAndReturnToTheMenu(term));
    ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .gender = 'f', .name = "Dora"}));
    ASSERT_TRUE(SaveAndReturnToTheMenu(term));
    term.SendText("q");
    ASSERT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  ASSERT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Dora.svg", "Dora_bak.svg"}));
  Terminal term(home, {.arguments = {"-l", "Dora.bak"}});
  ASSERT_TRUE(ReachLoadedGame(term, "Dora bak"));
  EXPECT_EQ(SaveFolderNames(home),
            (std::vector<std::string>{"Dora.svg", "Dora_bak.bak", "Dora_bak.lck"}));
}

// A name with no saved game is told where the player sees it, and the main
// menu follows.
TEST(LoadByName, ANameWithoutASavedGameIsToldBeforeTheMainMenu) {
  TempHome home;
  Terminal term(home, {.arguments = {"-l", "Nobody"}});
  const std::string sorry = "Sorry, but there is no saved game available for \"Nobody\".";
  ASSERT_TRUE(PassStartScreensTo(term, sorry));
  ASSERT_TRUE(term.WaitForText(kNoticePrompt));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {sorry}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
