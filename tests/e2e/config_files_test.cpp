// The user's configuration and keymap files as the program meets them at
// start-up: written on the first start, read back unchanged, rewritten when
// a game starts, and refused with a clear message when they are broken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/configuration.h"
#include "core/keymap.h"
#include "core/version.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// Replaces the first line that starts with `prefix`.
void ReplaceLine(const std::string& path, const std::string& prefix, const std::string& line) {
  std::string text = ReadFileText(path);
  size_t at = text.find("\n" + prefix);
  ASSERT_NE(at, std::string::npos) << prefix;
  size_t end = text.find('\n', at + 1);
  text.replace(at + 1, end - at - 1, line);
  WriteFileText(path, text);
}

TEST(ConfigFiles, FirstStartWritesDefaultsThatReadBackUnchanged) {
  TempHome home;
  EXPECT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string cfg = ReadFileText(home.data() + "/varn.cfg");
  const std::string kbd = ReadFileText(home.data() + "/varn.kbd");
  EXPECT_TRUE(cfg.starts_with(kConfigurationVersionLine));
  EXPECT_TRUE(kbd.starts_with(kKeymapVersionLine));
  EXPECT_NE(cfg.find("\nAuto_Save_Interval"), std::string::npos);
  EXPECT_NE(kbd.find("\nQIT:Q\n"), std::string::npos);

  EXPECT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  EXPECT_EQ(ReadFileText(home.data() + "/varn.cfg"), cfg);
  EXPECT_EQ(ReadFileText(home.data() + "/varn.kbd"), kbd);
  EXPECT_FALSE(fs::exists(home.data() + "/varn.cfg.0"));
}

// The start of a game saves the message-buffer mode, and with it the whole
// file: every setting stays, a comment of the player's does not, as the
// file's header says.
TEST(ConfigFiles, AGameStartRewritesTheFileAsItsHeaderSays) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string path = home.data() + "/varn.cfg";
  WriteFileText(path, ReadFileText(path) + "# my own note\nCompact_Kill_List = true\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  const std::string cfg = ReadFileText(path);
  EXPECT_FALSE(Contains(cfg, "# my own note")) << cfg;
  EXPECT_TRUE(FindsMatch(cfg, "\nCompact_Kill_List += true\n")) << cfg;
  std::string header = cfg.substr(0, cfg.find("Variable types"));
  std::erase(header, '#');
  EXPECT_TRUE(Contains(Squeezed(header), "each time a game starts")) << header;
}

// The letter before `text` on a row of the screen ("[C] Compact_..."), or 0.
char LetterBefore(const Terminal& term, const std::string& text) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string line = term.GetRowText(row);
    const size_t at = line.find("] " + text);
    if (at != std::string::npos && at >= 2 && line[at - 2] == '[') return line[at - 1];
  }
  return 0;
}

// A line the player adds while the program waits at its main menu stands
// through the rewrite of the game start, and the game plays by it (a quit
// is entered into the hall of fame); a setting changed in the game's
// options later in the same run is written beside it.
TEST(ConfigFiles, AnEditMadeAtTheMainMenuStandsBesideAnOptionChangedInTheGame) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string path = home.data() + "/varn.cfg";
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  WriteFileText(path, ReadFileText(path) + "Quitters_Allowed = true\n");
  ASSERT_TRUE(CreateNewCharacter(term));
  EXPECT_TRUE(FindsMatch(ReadFileText(path), "\nQuitters_Allowed += true\n")) << ReadFileText(path);

  term.SendText("=");
  ASSERT_TRUE(term.WaitForTexts({"CONFIGURATION VARIABLES", "Compact_Kill_List=false"}));
  term.SendText(std::string(1, LetterBefore(term, "Compact_Kill_List=false")));
  ASSERT_TRUE(term.WaitForTexts({"(current: 'Compact_Kill_List' = 'false')", "Your choice ["}));
  term.SendText(std::string(1, LetterBefore(term, "true")));
  ASSERT_TRUE(term.WaitForText("Compact_Kill_List=true"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("CONFIGURATION VARIABLES"));
  const std::string cfg = ReadFileText(path);
  EXPECT_TRUE(FindsMatch(cfg, "\nCompact_Kill_List += true\n")) << cfg;
  EXPECT_TRUE(FindsMatch(cfg, "\nQuitters_Allowed += true\n")) << cfg;

  ASSERT_TRUE(PassMessagesUntilACommand(term));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("Really quit the game? [y/N]"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText(kSummaryTitle));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({kHallOfFame, "Tester"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("You quit, do you want to"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

// The editor of a list option writes its current value as the menu row and
// the file do: the bracers' '~' stays a '~', before and after a choice.
TEST(ConfigFiles, TheAutoPickupEditorShowsTheValueAsTheFileHoldsIt) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string path = home.data() + "/varn.cfg";
  WriteFileText(path, ReadFileText(path) + "Auto_Pickup = ~$\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  term.SendText("=");
  ASSERT_TRUE(term.WaitForTexts({"CONFIGURATION VARIABLES", "Auto_Pickup=~$"}));
  term.SendText(std::string(1, LetterBefore(term, "Auto_Pickup=~$")));
  ASSERT_TRUE(term.WaitForTexts({"(current: 'Auto_Pickup' = '~$')", "Your choice ["}));
  term.SendText(std::string(1, LetterBefore(term, "{ } Food")));
  ASSERT_TRUE(term.WaitForText("(current: 'Auto_Pickup' = '~$%')"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("Auto_Pickup=~$%"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("CONFIGURATION VARIABLES"));
  EXPECT_TRUE(FindsMatch(ReadFileText(path), "\nAuto_Pickup += ~\\$%\n")) << ReadFileText(path);
}

// Exit_After_Save is read as every on/off option is, whatever the letter
// case the player wrote: on, the program ends once the game is saved; off,
// the main menu comes back.
struct ExitAfterSave {
  const char* value;
  bool ends;
};

class ExitAfterSaveOption : public testing::TestWithParam<ExitAfterSave> {};

INSTANTIATE_TEST_SUITE_P(ConfigFiles, ExitAfterSaveOption,
                         testing::Values(ExitAfterSave{"TRUE", true},
                                         ExitAfterSave{"FALSE", false}),
                         [](const testing::TestParamInfo<ExitAfterSave>& param) {
                           return std::string(param.param.value);
                         });

TEST_P(ExitAfterSaveOption, EndsTheProgramAfterASaveOrNot) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string path = home.data() + "/varn.cfg";
  WriteFileText(path, ReadFileText(path) + "Exit_After_Save = " + GetParam().value + "\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("save the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTexts({"Fare thee well!", "[Press SPACE to continue]"}));
  term.SendText(" ");
  if (GetParam().ends) {
    EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
    return;
  }
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

constexpr const char* kOutdatedConfiguration =
    "# DO NOT CHANGE: [Configuration file version 12]\nName = Old\n";

TEST(ConfigFiles, OutdatedConfigurationIsKeptAndReplaced) {
  TempHome home;
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg", kOutdatedConfiguration);
  {
    // The start tells of the update in the system-message window.
    Terminal term(home);
    ASSERT_TRUE(term.WaitForText("Play the Game"));
    term.SendText(" ");
    ASSERT_TRUE(term.WaitForTexts(
        {kSystemMessageTitle, "has updated your game configuration file", "varn.cfg.0"}));
    ASSERT_TRUE(ContinueToMainMenu(term));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  EXPECT_EQ(ReadFileText(home.data() + "/varn.cfg.0"), kOutdatedConfiguration);
  EXPECT_TRUE(ReadFileText(home.data() + "/varn.cfg")
                  .starts_with(kConfigurationVersionLine));
}

TEST(ConfigFiles, OutdatedConfigurationNeverReplacesAnEarlierCopy) {
  TempHome home;
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg.0", "earlier copy\n");
  WriteFileText(home.data() + "/varn.cfg", kOutdatedConfiguration);
  EXPECT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  EXPECT_EQ(ReadFileText(home.data() + "/varn.cfg.0"), "earlier copy\n");
  EXPECT_EQ(ReadFileText(home.data() + "/varn.cfg.1"), kOutdatedConfiguration);
  EXPECT_TRUE(ReadFileText(home.data() + "/varn.cfg")
                  .starts_with(kConfigurationVersionLine));
}

struct BrokenFile {
  const char* name;
  void (*spoil)(const std::string& data);
  std::string message;
};

const BrokenFile kBrokenFiles[] = {
    {"DuplicateOption",
     [](const std::string& d) {
       ReplaceLine(d + "/varn.cfg", "Auto_Save_Interval", "Auto_Save_Interval = 500");
       WriteFileText(d + "/varn.cfg", ReadFileText(d + "/varn.cfg") + "Auto_Save_Interval = 700\n");
     },
     "Duplicate definition for id 'Auto_Save_Interval' [500/700]."},
    {"LineWithoutEquals",
     [](const std::string& d) {
       WriteFileText(d + "/varn.cfg", ReadFileText(d + "/varn.cfg") + "Fast_More true\n");
     },
     "Missing '=' in line"},
    {"NeitherQuitNorSave",
     [](const std::string& d) {
       ReplaceLine(d + "/varn.kbd", "QIT:", "#");
       ReplaceLine(d + "/varn.kbd", "SAV:", "#");
     },
     "You need to define at least the 'quit' or the 'save game' key binding."},
    {"NoHelp", [](const std::string& d) { ReplaceLine(d + "/varn.kbd", "HLP:", "#"); },
     "You need to define the 'online help' binding."},
    {"KeyBoundTwice",
     [](const std::string& d) {
       WriteFileText(d + "/varn.kbd", ReadFileText(d + "/varn.kbd") + "MSW:8\n");
     },
     "Duplicate keycode (8) for MSW in line number"},
};

class BrokenFiles : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFiles, StopTheStartWithTheirMessage) {
  const BrokenFile& c = GetParam();
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  c.spoil(home.data());
  const std::string cfg = ReadFileText(home.data() + "/varn.cfg");
  Terminal term(home);
  ASSERT_TRUE(term.WaitForPrintedText("[Press ENTER to continue]"));
  EXPECT_NE(Squeezed(term.GetPrintedText()).find(c.message), std::string::npos)
      << term.GetPrintedText();
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  // The user's file is never touched by a failed start.
  EXPECT_EQ(ReadFileText(home.data() + "/varn.cfg"), cfg);
}

std::string BrokenFileName(const ::testing::TestParamInfo<BrokenFile>& file) {
  return file.param.name;
}

INSTANTIATE_TEST_SUITE_P(ConfigFiles, BrokenFiles, ::testing::ValuesIn(kBrokenFiles),
                         BrokenFileName);

// The text of the system-message window, read page by page: each page once
// its key line (drawn after the text) stands, the next asked for with '+'
// while one follows.
::testing::AssertionResult ReadSystemMessage(Terminal& term, std::string& text) {
  constexpr int kMostPages = 5;
  for (int page = 1; page <= kMostPages; ++page) {
    const std::string page_mark = std::to_string(page) + "/";
    auto shown = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return Contains(screen, kSystemMessageTitle) && Contains(screen, "[Z] Exit <") &&
                 (page == 1 || Contains(screen, page_mark));
        },
        "page " + page_mark + " of the system message");
    if (!shown) return shown;
    // The title's page mark is drawn before the page's text.
    if (auto quiet = term.WaitUntilAwaitingKey(); !quiet) return quiet;
    int pages = 1;
    for (int row = 0; row < term.rows(); ++row) {
      const std::string line = term.GetRowText(row);
      const size_t title = line.find(kSystemMessageTitle);
      const size_t slash = title == std::string::npos ? title : line.find('/', title);
      if (slash != std::string::npos) pages = std::atoi(line.c_str() + slash + 1);
    }
    text += FramedText(term.GetScreenText()) + " ";
    if (page >= pages) return ::testing::AssertionSuccess();
    term.SendText("+");
  }
  return ::testing::AssertionFailure() << "the system message has more than " << kMostPages
                                       << " pages";
}

// A number that the options menu would not store is never kept: the start
// tells each such line in its system message, with the value the game plays
// by instead. The file stays as it is until the game next saves it.
TEST(ConfigFiles, NumbersOutOfRangeAreToldByLineAtTheStart) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string path = home.data() + "/varn.cfg";
  ReplaceLine(path, "Auto_Save_Interval", "Auto_Save_Interval = 99999999999999999999");
  WriteFileText(path, ReadFileText(path) + "Message_Buffer_Size = 49\nRecovery = +5\n");
  const std::string cfg = ReadFileText(path);
  Terminal term(home);
  ASSERT_TRUE(term.WaitForText("Play the Game"));
  term.SendText(" ");
  std::string told;
  ASSERT_TRUE(ReadSystemMessage(term, told));
  told = Squeezed(told);
  for (const char* line :
       {"not allowed for their options",
        "'Auto_Save_Interval' cannot be '99999999999999999999' (allowed: 0 or 50-10000); VARN "
        "uses 10000.",
        "'Message_Buffer_Size' cannot be '49' (allowed: 50-10000); VARN uses 50.",
        "'Recovery' cannot be '+5' (allowed: 10-500); VARN uses 10."}) {
    EXPECT_TRUE(Contains(told, line)) << told;
  }
  ASSERT_TRUE(ContinueToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  EXPECT_EQ(ReadFileText(path), cfg);
}

TEST(ConfigFiles, KeymapReferenceUsesTheStandardKeys) {
  TempHome home;
  Terminal term(home, {.arguments = {"-k", "-r"}});
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_NE(Squeezed(term.GetPrintedText()).find("Creating 'keyref.kbd'... done."),
            std::string::npos)
      << term.GetPrintedText();
  std::string reference = ReadFileText(home.start() + "/keyref.kbd");
  EXPECT_TRUE(reference.starts_with("Keymap reference for VARN (version " VARN_VERSION "):\n" +
                                    std::string(40, '-') + "\n"))
      << reference.substr(0, 200);
  // -k reads no keymap file, so none is created.
  EXPECT_FALSE(fs::exists(home.data() + "/varn.kbd"));
}

}  // namespace
}  // namespace varn::test
