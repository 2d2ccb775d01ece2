// The saved-game chooser behind the main menu's "l": its pages, the
// deletion of a saved game with all its copies, leaving it, a crash save
// that is marked and loaded like a saved game, a newer auto-save that is
// listed and deleted with its character, and the file picked being
// the file loaded. The saves are copies of one real save of a tutorial
// character named Gorm.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kTitle = "Available Saved Games";

std::string SaveFile(const TempHome& home, const std::string& name) {
  return home.data() + "/savedg/" + name;
}

// Gorm, a new tutorial character, saved at once; the program has ended.
void SaveGorm(const TempHome& home) { SaveNewTutorialCharacter(home, "Gorm"); }

void CopySave(const TempHome& home, const std::string& name) {
  WriteFileText(SaveFile(home, name), ReadFileText(SaveFile(home, "Gorm.svg")));
}

// A fresh start at the chooser.
::testing::AssertionResult OpenChooser(Terminal& term) {
  if (auto menu = ReachMainMenu(term); !menu) return menu;
  term.SendText("l");
  return term.WaitForText(kTitle);
}

std::string Listed(const std::string& file) { return "(Tut, " + file + ")"; }

TEST(SavedGameChooser, SeventeenSavesTakeTwoPagesOfSixteen) {
  TempHome home;
  SaveGorm(home);
  // Every copy names Gorm, so the files sort them: G01 .. G16, then Gorm.
  for (int n = 1; n <= 16; ++n) CopySave(home, "G" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".svg");
  Terminal term(home);
  ASSERT_TRUE(OpenChooser(term));
  ASSERT_TRUE(term.WaitForTexts({"[P] - Gorm", Listed("G16.svg"), "Select a letter ([A-P], "},
                                {Listed("Gorm.svg")}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "[Q] - "));
  struct Step {
    const char* key;
    const char* shown;
    const char* gone;
  };
  // '+' shows the last sixteen and stays there; '-' goes back to the first
  // page and stays there.
  for (const Step& step : {Step{"+", "Gorm.svg", "G01.svg"}, Step{"+", "Gorm.svg", "G01.svg"},
                           Step{"-", "G01.svg", "Gorm.svg"}, Step{"-", "G01.svg", "Gorm.svg"}}) {
    term.SendText(step.key);
    ASSERT_TRUE(term.WaitForTexts({Listed(step.shown), "[A] - Gorm"}, {Listed(step.gone)})) << step.key;
  }
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kTitle}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(SavedGameChooser, DeletingASaveRemovesItsCopiesOnly) {
  TempHome home;
  SaveGorm(home);
  CopySave(home, "Other.svg");
  for (const char* copy : {"Gorm.bak", "Gorm.au1", "Gorm.au2", "Gorm.au3", "Gorm.au4", "Gorm.au5",
                           "Other.bak"}) {
    WriteFileText(SaveFile(home, copy), "VARN");
  }
  Terminal term(home);
  ASSERT_TRUE(OpenChooser(term));
  ASSERT_TRUE(term.WaitForTexts({"[A] - Gorm", Listed("Gorm.svg"), "[B] - Gorm", Listed("Other.svg"),
                                 "Select a letter ([A-B], "}));
  term.SendText("X");
  ASSERT_TRUE(term.WaitForText("Select letter of saved game to delete ([A-B], [Z ] Exit):"));
  term.SendText("A");
  ASSERT_TRUE(term.WaitForText("Do you want to delete the saved game 'Gorm' (Gorm.svg)? [y/N]"));
  term.SendText("y");
  // The box says which files went.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(BoxWords(term.GetScreenText()),
                        "The saved game 'Gorm' was successfully deleted. Removed: Gorm.svg, Gorm.bak, "
                        "Gorm.au1, Gorm.au2, Gorm.au3, Gorm.au4, Gorm.au5.");
      },
      "the files deleted"));
  term.SendText(" ");
  // A fresh scan lists what is left.
  ASSERT_TRUE(term.WaitForTexts({kTitle, Listed("Other.svg"), "Select a letter ([A], "},
                                {Listed("Gorm.svg"), "Saved game deleted"}));
  EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Other.bak", "Other.svg"}));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kTitle}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(SavedGameChooser, ACrashSaveIsMarkedAndLoadedLikeASave) {
  TempHome home;
  SaveGorm(home);
  const std::string saved = ReadFileText(SaveFile(home, "Gorm.svg"));
  CopySave(home, "Gorm.emg");
  Terminal term(home);
  ASSERT_TRUE(OpenChooser(term));
  ASSERT_TRUE(term.WaitForTexts(
      {"[A] - Gorm, a male level 1 human Fighter, crash save, turn 0 (Tut, Gorm.emg)",
       "[B] - Gorm, a male level 1 human Fighter (Tut, Gorm.svg)"}));
  term.SendText("a");  // letters count in either case
  ASSERT_TRUE(term.WaitForTexts({"@", "Gorm"}, {kTitle}));
  // The crash save, no older than the save, took its place as the backup of
  // the game in play.
  EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Gorm.bak", "Gorm.lck"}));
  EXPECT_EQ(ReadFileText(SaveFile(home, "Gorm.bak")), saved);
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// An auto-save written after the save is listed beside it with its turn
// (an older one is not); deleting the save leaves the auto-save's line, and
// deleting that, the character's last, takes every auto-save with it.
TEST(SavedGameChooser, ANewerAutoSaveIsListedAndDeletedWithTheCharacter) {
  TempHome home;
  SaveGorm(home);
  CopySave(home, "Gorm.au1");
  const timespec long_ago[2] = {{1000, 0}, {1000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, SaveFile(home, "Gorm.au1").c_str(), long_ago, 0), 0);
  CopySave(home, "Gorm.au2");
  Terminal term(home);
  ASSERT_TRUE(OpenChooser(term));
  ASSERT_TRUE(term.WaitForTexts(
      {"[A] - Gorm, a male level 1 human Fighter, auto-save, turn 0 (Tut, Gorm.au2)",
       "[B] - Gorm, a male level 1 human Fighter (Tut, Gorm.svg)", "Select a letter ([A-B], "},
      {Listed("Gorm.au1")}));
  struct Step {
    const char* letter;
    const char* file;
    const char* removed;
  };
  for (const Step& step : {Step{"B", "Gorm.svg", "Removed: Gorm.svg."},
                           Step{"A", "Gorm.au2", "Removed: Gorm.au2, Gorm.au1."}}) {
    SCOPED_TRACE(step.file);
    term.SendText("X");
    ASSERT_TRUE(term.WaitForText("Select letter of saved game to delete"));
    term.SendText(step.letter);
    ASSERT_TRUE(term.WaitForText(std::string("Do you want to delete the saved game 'Gorm' (") + step.file +
                                 ")? [y/N]"));
    term.SendText("y");
    ASSERT_TRUE(term.WaitFor([&] { return Contains(BoxWords(term.GetScreenText()), step.removed); },
                             "the files deleted"));
    term.SendText(" ");
    ASSERT_TRUE(term.WaitForTextGone("Saved game deleted"));
  }
  ASSERT_TRUE(term.WaitForText("Sorry, but there are no saved games available."));
  EXPECT_EQ(SaveFolderNames(home), std::vector<std::string>{});
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// The game loaded is the file picked, whatever its name, even with no save
// of the character's own name beside it; the game then lives on under its
// character's name.
TEST(SavedGameChooser, LoadsTheFilePicked) {
  TempHome home;
  SaveGorm(home);
  ASSERT_EQ(rename(SaveFile(home, "Gorm.svg").c_str(), SaveFile(home, "Copy.svg").c_str()), 0);
  Terminal term(home);
  ASSERT_TRUE(OpenChooser(term));
  ASSERT_TRUE(term.WaitForText("[A] - Gorm, a male level 1 human Fighter (Tut, Copy.svg)"));
  term.SendText("A");
  ASSERT_TRUE(term.WaitForTexts({"@", "Gorm"}, {kTitle}));
  EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Gorm.bak", "Gorm.lck"}));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// A game loaded from the chooser takes hardly more memory than a new one,
// each measured at its first command: the chooser puts back only the words
// its peeks wrote, and the load builds the start value of the game record
// in place, where each copied five megabytes of a start record over it.
// The sanitizer's quarantine of freed memory, which the reading of a save
// fills, is off for both.
TEST(SavedGameChooser, ALoadedGameTakesNoMoreMemoryThanANewOne) {
  constexpr long long kLoadAllowanceKb = 3 * 1024;
  TempHome home;
  const char* inherited = std::getenv("ASAN_OPTIONS");
  TerminalOptions options;
  options.environment = {
      {"ASAN_OPTIONS", std::string(inherited != nullptr ? inherited : "") + ":quarantine_size_mb=0"}};
  long long new_kb = -1;
  {
    Terminal term(home, options);
    ASSERT_TRUE(ReachMainMenu(term));
    ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Gorm"}));
    new_kb = term.PeakResidentKb();
    term.SendText("S");
    ASSERT_TRUE(term.WaitForText("Really save the game? [y/N]"));
    term.SendText("y");
    ASSERT_TRUE(term.WaitForText("[Press SPACE to continue]"));
    term.SendText(" ");
    ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
    term.SendText("q");
    ASSERT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  Terminal term(home, options);
  ASSERT_TRUE(OpenChooser(term));
  ASSERT_TRUE(term.WaitForText("[A] - Gorm"));
  term.SendText("a");
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the loaded game's first command"));
  const long long loaded_kb = term.PeakResidentKb();
  EXPECT_GT(new_kb, 0);
  EXPECT_LT(loaded_kb, new_kb + kLoadAllowanceKb) << "a new game peaked at " << new_kb << " kB";
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// The end menu's "load a saved game" takes the main menu's way: the chooser
// when there are saves (leaving it leads to the main menu), else the notice
// that there are none and the main menu.
struct EndMenuLoad {
  const char* name;
  bool other_save;
  std::vector<std::string> shown;  // after 'l' at the end menu
  const char* leave;
};

void PrintTo(const EndMenuLoad& load, std::ostream* out) { *out << load.name; }

class EndMenuLoads : public testing::TestWithParam<EndMenuLoad> {};

TEST_P(EndMenuLoads, LeadToTheChooserOrToItsNotice) {
  const EndMenuLoad& load = GetParam();
  TempHome home;
  SaveGorm(home);
  if (load.other_save) CopySave(home, "Other.svg");
  Terminal term(home);
  ASSERT_TRUE(OpenChooser(term));
  char letter = 0;
  ASSERT_TRUE(term.WaitFor(
      [&] {
        for (int row = 0; row < term.rows(); ++row) {
          const std::string line = term.GetRowText(row);
          if (Contains(line, Listed("Gorm.svg")) && line.rfind("  [", 0) == 0) letter = line[3];
        }
        return letter != 0;
      },
      "Gorm's save listed"));
  term.SendText(std::string(1, letter));
  ASSERT_TRUE(term.WaitForTexts({"@", "Gorm"}, {kTitle}));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("Really quit the game? [y/N]"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Game Summary for 'Gorm'"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("You quit, do you want to"));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts(load.shown));
  term.SendText(load.leave);
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kTitle}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, EndMenuLoads,
    testing::Values(
        EndMenuLoad{"AnotherSave", true,
                    {kTitle, "[A] - Gorm", Listed("Other.svg"), "Select a letter ([A], "}, "Z"},
        EndMenuLoad{"NoSave", false, {"Sorry, but there are no saved games available."}, " "}),
    [](const testing::TestParamInfo<EndMenuLoad>& load_info) {
      return std::string(load_info.param.name);
    });

}  // namespace
}  // namespace varn::test
