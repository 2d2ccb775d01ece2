// A new game in the real binary: the new character's summary and story, the
// name screen, the prologue, the arrival on the first level with the game
// counter, and characters of several races and professions made through the
// new-game fixture (tests/support/new_game.h).
#include "tests/support/new_game.h"

#include <gtest/gtest.h>

#include <filesystem>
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

constexpr const char* kGenderScreen = "Choose a gender for your character (";
constexpr const char* kPressSpace = "[Press SPACE to continue]";
// The first words of the prologue's four paragraphs.
const std::vector<std::string> kPrologueOpenings = {"For six thousand years", "Then, deep beneath",
                                                    "Now the terrors of Chaos",
                                                    "You have set out to explore"};

void WriteOptions(const TempHome& home, const std::string& lines) {
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg", std::string(kConfigurationVersionLine) + lines);
}

std::string GameCounterBytes(const TempHome& home) {
  return ReadFileText(home.data() + "/varn.cnt");
}

// The tutorial's male human Fighter up to the name screen.
void ReachNameScreen(Terminal& term) {
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("t");
  ASSERT_TRUE(term.WaitForText(kGenderScreen));
  term.SendText("m");
  ASSERT_TRUE(term.WaitForTexts({"You are born ", kPressSpace}, {kGenderScreen}));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kNamePrompt}, {kPressSpace}));
}

TEST(NewGame, TheTutorialShowsTheCharacterAndItsStoryBeforeTheName) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("t");
  ASSERT_TRUE(term.WaitForTexts({kGenderScreen, "[m] Male", "[f] Female",
                                 "[ ] Let Fate Decide (random gender)", "[-] Go back"},
                                {kMainMenuText}));
  term.SendText("m");
  ASSERT_TRUE(
      term.WaitForTexts({"You are born in the month of the", kPressSpace}, {kGenderScreen}));
  const std::string summary = Squeezed(term.GetScreenText());
  for (const char* part : {"(Aspects:", "Game effects:", "to be a male Human.",
                           "You are now a fully learned Fighter."}) {
    EXPECT_TRUE(Contains(summary, part)) << part << "\n" << term.DescribeScreen();
  }
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kNamePrompt}, {"You are born"}));
}

struct NameCase {
  const char* name;
  const char* options;              // lines of varn.cfg; nullptr for the built-in one
  const char* file_in_save_folder;  // nullptr for none
  const char* typed;                // before Enter
  const char* answer;               // what the name screen says, nullptr: accepted
};

class NewGameName : public testing::TestWithParam<NameCase> {};

TEST_P(NewGameName, RefusesAndAcceptsNames) {
  const NameCase& c = GetParam();
  TempHome home;
  if (c.options != nullptr) WriteOptions(home, c.options);
  if (c.file_in_save_folder != nullptr) {
    fs::create_directories(home.data() + "/savedg");
    WriteFileText(home.data() + "/savedg/" + c.file_in_save_folder, "kept");
  }
  Terminal term(home);
  ReachNameScreen(term);
  term.SendText(c.typed);
  term.SendKey(Key::kEnter);
  if (c.answer != nullptr) {
    ASSERT_TRUE(term.WaitForTexts({c.answer, kNamePrompt}));
    // The screen asks again, and a free name is taken.
    term.SendText("Tester");
    term.SendKey(Key::kEnter);
  }
  ASSERT_TRUE(term.WaitForText(kProloguePrompt));
  if (c.file_in_save_folder != nullptr) {
    EXPECT_EQ(ReadFileText(home.data() + "/savedg/" + c.file_in_save_folder), "kept");
  }
}

INSTANTIATE_TEST_SUITE_P(
    NewGame, NewGameName,
    testing::Values(
        NameCase{"EmptyIsRefused", "Allow_Default_Names = false\n", nullptr, "",
                 "You are required to enter a name!"},
        NameCase{"AnotherCharactersFilesRefuseIt", nullptr, "Stonebre.bak", "Stonebreaker",
                 "The name 'Stonebreaker' is already in use. Try another name."},
        NameCase{"EmptyTakesTheDefault", "Allow_Default_Names = true\n", nullptr, "", nullptr}),
    [](const testing::TestParamInfo<NameCase>& name_case) {
      return std::string(name_case.param.name);
    });

// SPACE turns the prologue's four pages, each under the mountains with its
// paragraphs so far and the prompt at column 36 of the last row; Enter on
// the first page skips the rest.
class NewGamePrologue : public testing::TestWithParam<bool> {};

TEST_P(NewGamePrologue, SpaceTurnsThePagesAndEnterSkipsThem) {
  const bool skip = GetParam();
  TempHome home;
  Terminal term(home);
  ReachNameScreen(term);
  term.SendText("Tester");
  term.SendKey(Key::kEnter);
  const size_t pages = skip ? 1 : kPrologueOpenings.size();
  for (size_t page = 0; page < pages; ++page) {
    ASSERT_TRUE(term.WaitForTexts({kPrologueOpenings[page], kProloguePrompt})) << "page " << page;
    EXPECT_EQ(term.GetRowText(24), std::string(36, ' ') + kProloguePrompt);
    const std::string screen = term.GetScreenText();
    EXPECT_TRUE(Contains(screen, "/**\\")) << "the mountains on page " << page;
    for (size_t shown = 0; shown < kPrologueOpenings.size(); ++shown) {
      EXPECT_EQ(Contains(screen, kPrologueOpenings[shown]), shown <= page) << page << " " << shown;
    }
    if (skip) {
      term.SendKey(Key::kEnter);
    } else {
      term.SendText(" ");
    }
  }
  ASSERT_TRUE(term.WaitForTexts({kArrivalText}, {kProloguePrompt}));
  if (skip) {
    EXPECT_FALSE(Contains(term.GetRawOutput(), kPrologueOpenings[1]));
  }
}

INSTANTIATE_TEST_SUITE_P(NewGame, NewGamePrologue, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return std::string(param.param ? "EnterSkips" : "SpaceTurns");
                         });

TEST(NewGame, ANewCharacterArrivesOnTheTunnelAndEachCountsOneMoreGame) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  // The PC stands on the tunnel in the north-east corner of the wilderness,
  // two rows below the high mountains of its north edge; the status lines name
  // it and the place.
  ASSERT_TRUE(term.WaitFor([&] { return term.GetCell(5, 74).text == "@"; }, "the PC at (74, 3)"));
  ASSERT_TRUE(term.WaitForRow(22, "Tester"));
  ASSERT_TRUE(term.WaitForRow(23, "DrCh"));
  EXPECT_FALSE(Contains(term.GetRawOutput(), "Welcome to Velmaris!"));
  EXPECT_EQ(GameCounterBytes(home), std::string("\x01\x00\x00\x00", 4));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.gender = 'f', .race = "Dwarf", .profession = "Priest"}));
  EXPECT_EQ(GameCounterBytes(home), std::string("\x02\x00\x00\x00", 4));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(NewGame, ACutShortGameCounterStartsAgainAtOne) {
  TempHome home;
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cnt", std::string("\x07\x00", 2));
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  EXPECT_EQ(GameCounterBytes(home), std::string("\x01\x00\x00\x00", 4));
  EXPECT_TRUE(Contains(ReadFileText(home.data() + "/varn.log"), "cut short"));
}

class NewGameCharacter : public testing::TestWithParam<NewCharacter> {};

// Every kind of kit reaches the first level, and the game goes back to the
// main menu in order.
TEST_P(NewGameCharacter, ArrivesOnTheFirstLevelAndQuits) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, GetParam()));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

INSTANTIATE_TEST_SUITE_P(
    NewGame, NewGameCharacter,
    testing::Values(NewCharacter{.race = "Mist Elf", .profession = "Wizard"},
                    NewCharacter{.gender = 'f', .race = "Hurthling", .profession = "Merchant"},
                    NewCharacter{.race = "Troll", .profession = "Barbarian"},
                    NewCharacter{.gender = 'f', .race = "Drakeling", .profession = "Chaos Knight"},
                    NewCharacter{.race = "Gnome", .profession = "Bard"},
                    NewCharacter{.gender = ' ', .race = "Dark Elf", .profession = "Healer"}),
    [](const testing::TestParamInfo<NewCharacter>& character) {
      std::string name = character.param.race + character.param.profession;
      std::erase(name, ' ');
      return name;
    });

}  // namespace
}  // namespace varn::test
