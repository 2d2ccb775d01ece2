// A new game in the real binary: the new character's summary and story, the
// name screen, the prologue, the arrival on the first level with the game
// counter, and characters of several races and professions made through the
// new-game fixture (tests/support/new_game.h).
#include "tests/support/new_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/configuration.h"
#include "tests/support/fight_screens.h"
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

// The screen as two characters of one kind show it alike: the values of
// the status lines (attributes, alignment, hit points, speed), which are
// drawn for each character, are left out, and so are the blanks that move
// with their widths; their labels and the conditions stay.
std::string ScreenWithoutStatusValues(const Terminal& term) {
  constexpr int kStatusRows = 3;
  const std::string kValueCharacters = "0123456789+-=";
  std::string text;
  for (int row = 0; row < term.rows(); ++row) {
    const std::string line = term.GetRowText(row);
    if (row < term.rows() - kStatusRows) {
      text += line + "\n";
      continue;
    }
    std::string labels;
    for (const char c : line) {
      if (kValueCharacters.find(c) != std::string::npos) {
        if (labels.empty() || labels.back() != '#') labels += '#';
      } else if (c != ' ') {
        labels += c;
      }
    }
    text += labels + "\n";
  }
  return text;
}

struct FirstScreens {
  std::string arrival;  // the map and the status lines as the first command is read
  std::string history;  // the message history's page
};

// A roguelike priest made from the main menu: its first screen, then the
// page of its message history.
::testing::AssertionResult ShowNewPriest(Terminal& term, FirstScreens* screens) {
  if (auto made = CreateNewCharacter(term, {.race = "Human", .profession = "Priest"}); !made) {
    return made;
  }
  // The hint box and the status lines come after the map.
  if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
  screens->arrival = ScreenWithoutStatusValues(term);
  term.SendText(":m");
  if (auto shown = term.WaitForTexts({"Message Buffer", "[Z] Exit"}); !shown) return shown;
  if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
  screens->history = term.GetScreenText();
  return ::testing::AssertionSuccess();
}

// The number-pad key towards a floor square beside the PC, "" when none
// shows. The game waits for a command: the cursor stands on the PC, which
// may be unseen.
std::string KeyTowardsFloorBesidePC(const Terminal& term) {
  const ScreenPosition pc = term.GetCursor();
  constexpr const char* kKeys[3][3] = {{"7", "8", "9"}, {"4", "", "6"}, {"1", "2", "3"}};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx != 0 || dy != 0) && term.GetCell(pc.row + dy, pc.column + dx).text == ".") {
        return kKeys[dy + 1][dx + 1];
      }
    }
  }
  return "";
}

// Kicks at the air beside the PC until a strained leg has killed it and
// the game summary shows; every "(more)" on the way is passed.
::testing::AssertionResult KickAtAirUntilDeath(Terminal& term) {
  // A kick at the air hurts one time in two or three, by 1 or 2 points.
  constexpr int kMostKicks = 500;
  const auto message_rows = [&] { return term.GetRowText(0) + " " + term.GetRowText(1); };
  for (int kick = 0; kick < kMostKicks; ++kick) {
    const std::string key = KeyTowardsFloorBesidePC(term);
    if (key.empty()) {
      return ::testing::AssertionFailure() << "no floor beside the PC\n" << term.DescribeScreen();
    }
    term.SendText("k");
    if (auto asked = term.WaitForText("Kick something"); !asked) return asked;
    term.SendText(key);
    for (;;) {
      auto done = term.WaitFor(
          [&] {
            const std::string screen = term.GetScreenText();
            return Contains(screen, kSummaryTitle) ||
                   (!Contains(screen, "Kick something") &&
                    (WaitsForACommand(term) || WaitsAtMore(term)));
          },
          "the kick carried out");
      if (!done) return done;
      if (Contains(term.GetScreenText(), kSummaryTitle)) return ::testing::AssertionSuccess();
      if (!WaitsAtMore(term)) break;
      const std::string rows = message_rows();
      term.SendText(" ");
      if (auto passed = term.WaitFor([&] { return message_rows() != rows; }, "the next message");
          !passed) {
        return passed;
      }
    }
  }
  return ::testing::AssertionFailure() << "the PC outlived " << kMostKicks << " kicks\n"
                                       << term.DescribeScreen();
}

// A game that ended in the middle of things (a death by damage, which the
// hint box never told) leaves nothing behind: the next character's first
// screen and message history are those of a character made by a fresh
// program.
TEST(NewGame, ACharacterMadeAfterADeathStartsAsInAFreshProgram) {
  TempHome fresh_home;
  Terminal fresh(fresh_home);
  ASSERT_TRUE(ReachMainMenu(fresh));
  FirstScreens first;
  ASSERT_TRUE(ShowNewPriest(fresh, &first));

  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.race = "Human", .profession = "Wizard", .name = "Kicker"}));
  ASSERT_TRUE(GoDownTheTunnel(term));
  ASSERT_TRUE(KickAtAirUntilDeath(term));
  ASSERT_TRUE(LeaveGameEnd(term));
  FirstScreens after;
  ASSERT_TRUE(ShowNewPriest(term, &after));

  EXPECT_EQ(after.arrival, first.arrival);
  EXPECT_EQ(after.history, first.history);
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
