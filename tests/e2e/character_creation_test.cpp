// Creating a character through the real game: the tutorial and the
// roguelike game's wizard screens, stepping back, the manual entries, the
// attribute questions and the race mask. Each case ends when the wizard is
// done and the new character's summary shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "tests/support/game_screens.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// The screen headings stop before the part that varies: after "(" comes the star sign, which Fate
// draws anew for a new character. The race and profession headings also repeat earlier answers, so
// they match only after 'f' (female) and then 'g' (human); a case that takes another path must
// spell out its own heading.
constexpr const char* kSummary = "You are born ";
constexpr const char* kGenderScreen = "Choose a gender for your character (";
constexpr const char* kRaceScreen = "Choose a race for your female character (";
constexpr const char* kProfessionScreen = "Choose a profession for your female human (";

// Both callers run this before they construct the Terminal, so the options are in place when the
// game starts. The data folder has to be made here because the game has not yet run in the fresh
// home. The version line must come first, with the option lines after it, each with its own line
// break.
void WriteOptions(const TempHome& home, const std::string& lines) {
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg", std::string(kConfigurationVersionLine) + lines);
}

// Works from the main menu only, where 'q' ends the program with status 2. The caller therefore
// waits for the menu's prompt first.
void Quit(Terminal& term) {
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(CharacterCreation, TheTutorialAsksOnlyForTheGender) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("t");
  // The second list names text of the screen being left. Without it the wait could succeed on a
  // mixture of the old screen and the new one.
  ASSERT_TRUE(
      term.WaitForTexts({kGenderScreen, "[m] Male", "[f] Female",
                         "[ ] Let Fate Decide (random gender)", "[-] Go back", "Your choice:"},
                        {kMainMenuText}));
  term.SendText("m");
  ASSERT_TRUE(term.WaitForTexts({kSummary}, {kGenderScreen}));
  // The raw output holds what the program wrote during the whole run, so a wizard screen that was
  // shown briefly and overwritten is found too. The check comes after the summary, when the wizard
  // can ask nothing more.
  for (const char* screen :
       {"Choose a star sign", "Choose a race", "Choose a profession", "How shall the attributes"}) {
    EXPECT_FALSE(Contains(term.GetRawOutput(), screen)) << screen;
  }
}

// The wizard starts again when the player steps back over Fate's choices
// only, and Fate's star sign stays the same.
TEST(CharacterCreation, SteppingBackOverFateKeepsTheStarSign) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("r");
  // The heading is read whole, to its closing "):".
  ASSERT_TRUE(term.WaitFor(
      [&] {
        // A row caught half drawn could end at "(Wolf", and the comparisons below would then test
        // only a part of the star sign.
        return Contains(term.GetRowText(1), kGenderScreen) && term.GetRowText(1).ends_with("):") &&
               !Contains(term.GetScreenText(), kMainMenuText);
      },
      "the gender screen's heading"));
  const std::string heading = term.GetRowText(1);
  const size_t open = heading.find('(');
  // substr() throws when it starts at npos, so a heading without a parenthesis has to stop the
  // test here.
  ASSERT_NE(open, std::string::npos) << heading;
  const std::string born = heading.substr(open);  // "(Wolf-born):"
  term.SendText(" ");
  // Fate chose the gender, so the race heading is matched only up to "your "; what follows may be
  // male or female.
  ASSERT_TRUE(term.WaitForTexts({"Choose a race for your ", born}, {kGenderScreen}));
  term.SendText("-");
  // The same `born` in the gender heading shows that stepping back did not draw a new star sign.
  ASSERT_TRUE(term.WaitForTexts({kGenderScreen, born}, {"Choose a race"}));
  term.SendText("-");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kGenderScreen}));
  Quit(term);
}

TEST(CharacterCreation, TheRoguelikeWizardStepsForwardAndBack) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("r");
  ASSERT_TRUE(term.WaitForTexts({kGenderScreen}, {kMainMenuText}));
  term.SendText("f");
  ASSERT_TRUE(term.WaitForTexts(
      {kRaceScreen, "[aA] Dark Elf", "[lL] Troll", "[ ] Let Fate Decide (random race)", "[?] help",
       "[-] Go back", "HINT for inexperienced VARN players"},
      {kGenderScreen}));
  // Back to the gender, and from there to the main menu.
  term.SendText("-");
  ASSERT_TRUE(term.WaitForTexts({kGenderScreen}, {kRaceScreen}));
  term.SendText("-");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kGenderScreen}));

  term.SendText("r");
  ASSERT_TRUE(term.WaitForText(kGenderScreen));
  term.SendText("f");
  ASSERT_TRUE(term.WaitForText(kRaceScreen));
  // 'g' picks the human, the race that kProfessionScreen names.
  term.SendText("g");
  ASSERT_TRUE(term.WaitForTexts({kProfessionScreen, "[aA] Archer", "[vV] Wizard",
                                 "[fF] Chaos Knight", "[ ] Let Fate Decide (random profession)"},
                                {kRaceScreen}));
  // An upper-case letter opens the profession's part of the manual.
  term.SendText("A");
  ASSERT_TRUE(term.WaitForText(">>  Archers  <<"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({kProfessionScreen, "[vV] Wizard"}, {">>  Archers  <<"}));
  // One step back from the profession leads to the race and not to the start, so 'g' alone brings
  // the profession screen back.
  term.SendText("-");
  ASSERT_TRUE(term.WaitForTexts({kRaceScreen}, {kProfessionScreen}));
  term.SendText("g");
  ASSERT_TRUE(term.WaitForText(kProfessionScreen));
  // Without Questioned_Attributes Fate decides the attributes: no screen.
  term.SendText("a");
  ASSERT_TRUE(term.WaitForTexts({kSummary}, {kProfessionScreen}));
  EXPECT_FALSE(Contains(term.GetRawOutput(), "How shall the attributes"));
}

TEST(CharacterCreation, QuestionedAttributesAskEightToTwelveDifferentQuestions) {
  TempHome home;
  WriteOptions(home, "Questioned_Attributes = true\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  // Each key is sent only when the screen of the key before it has arrived: 'r' opens the gender
  // screen, 'f' the race screen and 'g' the profession screen.
  for (const char* key : {"r", "f", "g"}) {
    term.SendText(key);
    ASSERT_TRUE(term.WaitForText(key[0] == 'r'   ? kGenderScreen
                                 : key[0] == 'f' ? kRaceScreen
                                                 : kProfessionScreen));
  }
  term.SendText("a");
  ASSERT_TRUE(
      term.WaitForTexts({"How shall the attributes for your female human Archer (", "[q] Questions",
                         "[ ] Let Fate Decide (random attributes)", "[-] Go back"},
                        {kProfessionScreen}));
  term.SendText("q");
  std::vector<std::string> asked;
  std::string shown = "How shall the attributes";
  for (;;) {
    // Row 0 holds the question. Comparing it with the last one keeps a question from being counted
    // twice while its answer is still being handled, and the last choice and the prompt show that
    // the new one is fully drawn. The same question asked twice in a row would time out here and
    // fail the test.
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return Contains(term.GetScreenText(), kSummary) ||
                 (term.GetRowText(0) != shown && Contains(term.GetScreenText(), "[D] ...") &&
                  Contains(term.GetScreenText(), "Your choice:"));
        },
        "the next question or the end of the questions"));
    if (Contains(term.GetScreenText(), kSummary)) break;
    shown = term.GetRowText(0);
    asked.push_back(shown);
    // Ends the loop if the game asks a thirteenth question.
    ASSERT_LE(asked.size(), 12u) << term.DescribeScreen();
    // Answers alternate, "D" for the first question and "b" for the second, so both upper-case and
    // lower-case letters have to be accepted.
    term.SendText(asked.size() % 2 == 0 ? "b" : "D");
  }
  EXPECT_GE(asked.size(), 8u);
  // A set drops duplicates, so equal sizes mean that no question came twice: nine questions with
  // one repeated would leave a set of eight.
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
}

// `mask` lists the races crossed out. Its letters do not follow the race screen: with 'a' to 'k'
// crossed out the ratling is expected, though 'l' is the Troll on that screen. `profession_screen`
// names the race only where a single one is left to draw; otherwise it stops before it.
struct MaskCase {
  const char* name;
  const char* mask;
  const char* notice;  // nullptr: none
  const char* profession_screen;
};

class CreationRaceMask : public testing::TestWithParam<MaskCase> {};

TEST_P(CreationRaceMask, FateDrawsOutsideTheMaskAndGoesOn) {
  const MaskCase& c = GetParam();
  TempHome home;
  WriteOptions(home, std::string("Race_Mask = ") + c.mask + "\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("r");
  ASSERT_TRUE(term.WaitForText(kGenderScreen));
  term.SendText("m");
  ASSERT_TRUE(term.WaitForText("Choose a race for your male character ("));
  term.SendText(" ");
  // The notice waits for a key. Without a notice no key may be sent, as it would reach the
  // profession screen instead.
  if (c.notice != nullptr) {
    ASSERT_TRUE(term.WaitForText(c.notice));
    term.SendText("z");
  }
  ASSERT_TRUE(term.WaitForText(c.profession_screen));
  term.SendText("k");
  ASSERT_TRUE(term.WaitForText(kSummary));
}

INSTANTIATE_TEST_SUITE_P(CharacterCreation, CreationRaceMask,
                         testing::Values(MaskCase{"OnlyRatlingsLeft", "abcdefghijk", nullptr,
                                                  "Choose a profession for your male ratling ("},
                                         MaskCase{"EverythingCrossedOut", "abcdefghijkl",
                                                  "All race choices have been crossed out.",
                                                  "Choose a profession for your male "}),
                         [](const testing::TestParamInfo<MaskCase>& mask) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters and digits only.
                           return std::string(mask.param.name);
                         });

}  // namespace
}  // namespace varn::test
