// The configuration file at the start of a game, which rewrites it. A file
// that cannot be written is told before a character is made; one broken
// while a character is made leaves that character in a crash save, which
// loads once the file is mended; a read-only file is left as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstCreationScreen = "Choose a gender for your character (";
constexpr const char* kNewGameNotice = ">>  New Game  <<";
constexpr const char* kStoryPagePrompt = "[Press SPACE to continue]";
constexpr const char* kFailureBoxPrompt = "[Press ENTER to continue]";
constexpr const char* kExternalProblemTitle = "VARN session aborted due to an external problem.";

std::string ConfigPath(const TempHome& home) { return home.data() + "/varn.cfg"; }

void MakeConfigAFolder(const TempHome& home) {
  fs::remove(ConfigPath(home));
  fs::create_directory(ConfigPath(home));
}

struct Unwritable {
  const char* name;
  bool ordinary_user;  // needs a user whom a mode bit stops
  void (*spoil)(const TempHome& home);
  const char* told;
};

const Unwritable kUnwritable[] = {
    {"Folder", false, MakeConfigAFolder, "is not a plain file. Please move it out of the way."},
    {"ReadOnlyDataFolder", true,
     [](const TempHome& home) { chmod(home.data().c_str(), 0500); },
     "its folder does not let VARN make the temporary file that replaces it (Permission "
     "denied). The file is unchanged."},
};

class UnwritableConfiguration : public testing::TestWithParam<Unwritable> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableConfiguration, testing::ValuesIn(kUnwritable),
    [](const testing::TestParamInfo<Unwritable>& param) { return std::string(param.param.name); });

// The player learns why at once, when choosing a new game, and is back at
// the menu; no character was made only to be lost.
TEST_P(UnwritableConfiguration, IsToldBeforeACharacterIsMade) {
  const Unwritable& c = GetParam();
  if (c.ordinary_user && !CanRunAsOrdinaryUser()) GTEST_SKIP() << "needs " << kSetPriv;
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  TerminalOptions options = c.ordinary_user ? AsOrdinaryUser(home) : TerminalOptions{};
  Terminal term(home, options);
  ASSERT_TRUE(ReachMainMenu(term));
  c.spoil(home);
  term.SendText("r");
  ASSERT_TRUE(term.WaitForTexts({kNewGameNotice, "[Z] Exit <"}, {kFirstCreationScreen}));
  const std::string told = FramedRows(term.GetScreenText());
  EXPECT_TRUE(ContainsWrapped(told, "configuration file 'varn.cfg' in '" + home.data() + "'"))
      << told;
  EXPECT_TRUE(ContainsWrapped(told, c.told)) << told;
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kNewGameNotice}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  chmod(home.data().c_str(), 0700);
  EXPECT_TRUE(SaveFolderNames(home).empty());
}

// The pages of the new character's story up to the name screen.
::testing::AssertionResult PassToTheNameScreen(Terminal& term) {
  constexpr int kMostPages = 6;
  for (int page = 0; page < kMostPages; ++page) {
    auto shown = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return Contains(screen, kNamePrompt) || Contains(screen, kStoryPagePrompt);
        },
        "a page of the story or the name screen");
    if (!shown) return shown;
    if (Contains(term.GetScreenText(), kNamePrompt)) return ::testing::AssertionSuccess();
    const std::string before = term.GetScreenText();
    term.SendText(" ");
    if (auto next = term.WaitFor([&] { return term.GetScreenText() != before; }, "the next page");
        !next) {
      return next;
    }
  }
  return term.WaitForText(kNamePrompt);
}

// The file is checked when the new game is chosen; broken afterwards, while
// the character is made, the rewrite at the game's start stops the program,
// but the character is crash-saved first and plays on once the file is
// mended.
TEST(ConfigurationAtGameStart, AFileBrokenWhileACharacterIsMadeLeavesItsCrashSave) {
  TempHome home;
  {
    Terminal term(home);
    ASSERT_TRUE(ReachMainMenu(term));
    term.SendText("t");
    ASSERT_TRUE(term.WaitForText(kFirstCreationScreen));
    MakeConfigAFolder(home);
    term.SendText("f");
    ASSERT_TRUE(PassToTheNameScreen(term));
    term.SendText("Tessa");
    term.SendKey(Key::kEnter);
    ASSERT_TRUE(term.WaitForText(kProloguePrompt));
    term.SendKey(Key::kEnter);
    ASSERT_TRUE(term.WaitForPrintedText(kFailureBoxPrompt));
    const std::string printed = term.GetPrintedText();
    EXPECT_TRUE(ContainsWrapped(printed, kExternalProblemTitle)) << printed;
    EXPECT_TRUE(ContainsWrapped(printed, "The configuration file 'varn.cfg' in '" + home.data() +
                                             "' is not a plain file."))
        << printed;
    term.SendKey(Key::kEnter);
    EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  }
  EXPECT_TRUE(fs::exists(home.data() + "/savedg/Tessa.emg"));
  fs::remove(ConfigPath(home));
  Terminal term(home, {.arguments = {"-l", "Tessa"}});
  ASSERT_TRUE(ReachLoadedGame(term, "Tessa"));
  EXPECT_TRUE(Contains(term.GetScreenText(), "@"));
}

// A read-only file is the player's: the game's start leaves it as it is,
// and the game is played.
TEST(ConfigurationAtGameStart, AReadOnlyFileIsLeftAsItIs) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string mine = ReadFileText(ConfigPath(home)) + "# my own note\n";
  WriteFileText(ConfigPath(home), mine);
  chmod(ConfigPath(home).c_str(), 0444);
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  EXPECT_EQ(ReadFileText(ConfigPath(home)), mine);
  struct stat status {};
  ASSERT_EQ(stat(ConfigPath(home).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0444u);
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// The rewrite at the game's start keeps the file's permissions: a file the
// player hid from other users stays hidden.
class RewrittenConfiguration : public testing::TestWithParam<mode_t> {};

INSTANTIATE_TEST_SUITE_P(Modes, RewrittenConfiguration, testing::Values(0600, 0640),
                         [](const testing::TestParamInfo<mode_t>& param) {
                           return "Mode" + std::to_string(param.param >> 6) +
                                  std::to_string((param.param >> 3) & 7) +
                                  std::to_string(param.param & 7);
                         });

TEST_P(RewrittenConfiguration, KeepsItsPermissions) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  // A line of the player's shows that the start did rewrite the file.
  WriteFileText(ConfigPath(home), ReadFileText(ConfigPath(home)) + "# my own note\n");
  chmod(ConfigPath(home).c_str(), GetParam());
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  EXPECT_FALSE(Contains(ReadFileText(ConfigPath(home)), "# my own note"));
  struct stat status {};
  ASSERT_EQ(stat(ConfigPath(home).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, GetParam());
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
