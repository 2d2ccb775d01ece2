// The save folder at the two edges of a game: a program ended while a new
// character's first message waits leaves a crash save that loads with the
// character on the square he arrived on; and a finished character leaves
// no file behind from the moment his end is decided, so that neither a
// program ended during his summary nor the end menu's load brings him back,
// while his hall-of-fame entry stands.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/configuration.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kChooserTitle = "Available Saved Games";
constexpr const char* kNoSavedGames = "Sorry, but there are no saved games available.";
constexpr int kEnterCode = 13;  // what the terminal hands over for Enter

std::string SaveFile(const TempHome& home, const std::string& name) {
  return home.data() + "/savedg/" + name;
}

// ---- A crash save at the first "(more)" -----------------------------------------------------

// Types into the terminal and keeps the key codes, for a file of keys that
// replays the same run.
class Typist {
 public:
  explicit Typist(Terminal& term) : term_(term) {}
  void Type(const std::string& text) {
    term_.SendText(text);
    for (char c : text) codes_.push_back(static_cast<unsigned char>(c));
  }
  void Enter() {
    term_.SendKey(Key::kEnter);
    codes_.push_back(kEnterCode);
  }
  const std::vector<int>& codes() const { return codes_; }

 private:
  Terminal& term_;
  std::vector<int> codes_;
};

// A fresh start to the first "(more)" of a new tutorial Gorm, which the
// tutorial's hint about it covers: the arrival message waits there.
::testing::AssertionResult ReachTheFirstMore(Terminal& term, Typist& typist) {
  if (auto started = term.WaitForText("Play the Game"); !started) return started;
  typist.Type(" ");
  for (const char* title : {kSystemMessageTitle, kNewsTitle}) {
    if (auto shown = term.WaitForText(title); !shown) return shown;
    typist.Type("z");
    if (auto gone = term.WaitForTextGone(title); !gone) return gone;
  }
  if (auto menu = term.WaitForTexts({kMainMenuText, kMainMenuPrompt}); !menu) return menu;
  typist.Type("t");
  if (auto gender = term.WaitForTexts({"Choose a gender"}, {kMainMenuText}); !gender) return gender;
  typist.Type("m");
  if (auto born = term.WaitForText("You are born "); !born) return born;
  while (!Contains(term.GetScreenText(), kNamePrompt)) {
    const std::string page = term.GetScreenText();
    typist.Type(" ");
    if (auto next = term.WaitFor([&] { return term.GetScreenText() != page; }, "the next page");
        !next) {
      return next;
    }
    if (auto drawn = term.WaitFor(
            [&] {
              return Contains(term.GetScreenText(), kNamePrompt) ||
                     Contains(term.GetScreenText(), "[Press SPACE to continue]");
            },
            "the name or the next page");
        !drawn) {
      return drawn;
    }
  }
  typist.Type("Gorm");
  typist.Enter();
  if (auto prologue = term.WaitForText(kProloguePrompt); !prologue) return prologue;
  typist.Enter();
  return term.WaitFor(
      [&] {
        return Contains(term.GetScreenText(), kArrivalText) &&
               Contains(term.GetRowText(1), "(more)") && ShowsHintWindow(term) &&
               GlyphSquare(term, '@').first >= 0;
      },
      "the arrival waiting at its first (more)");
}

enum class Ending { kHangUp, kTerminate, kEndOfKeys };

struct FirstMoreEnding {
  const char* name;
  Ending ending;
};

void PrintTo(const FirstMoreEnding& ending, std::ostream* out) { *out << ending.name; }

class CrashSaveAtTheFirstMore : public testing::TestWithParam<FirstMoreEnding> {};

TEST_P(CrashSaveAtTheFirstMore, LoadsWithTheCharacterOnHisArrivalSquare) {
  const Ending ending = GetParam().ending;
  TempHome home;
  std::pair<int, int> arrival;
  if (ending == Ending::kEndOfKeys) {
    // The keys of a run to that moment, and where it puts Gorm; the same
    // keys from a file then end there.
    std::vector<int> codes;
    {
      TempHome reference;
      Terminal term(reference);
      Typist typist(term);
      ASSERT_TRUE(ReachTheFirstMore(term, typist));
      arrival = GlyphSquare(term, '@');
      codes = typist.codes();
    }
    const std::string key_file = home.root() + "/keys";
    {
      std::ofstream file(key_file);
      for (int code : codes) file << code << '\n';
    }
    Terminal term(home, {.environment = {{"VARN_TEST_KEYS", key_file}}});
    EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  } else {
    Terminal term(home);
    Typist typist(term);
    ASSERT_TRUE(ReachTheFirstMore(term, typist));
    arrival = GlyphSquare(term, '@');
    if (ending == Ending::kHangUp) {
      term.HangUp();
    } else {
      term.SendSignal(SIGTERM);
    }
    EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  }
  ASSERT_EQ(SaveFolderNames(home), std::vector<std::string>{"Gorm.emg"});

  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts(
      {kChooserTitle, "[A] - Gorm, a male level 1 human Fighter, crash save, turn 0 (Tut, Gorm.emg)"}));
  term.SendText("a");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return !Contains(term.GetScreenText(), kChooserTitle) &&
               Contains(term.GetRowText(term.rows() - 3), "Gorm") &&
               GlyphSquare(term, '@').first >= 0;
      },
      "Gorm on the map"));
  EXPECT_FALSE(Contains(term.GetScreenText(), "Couldn't load the game!"));
  EXPECT_EQ(GlyphSquare(term, '@'), arrival);
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CrashSaveAtTheFirstMore,
    testing::Values(FirstMoreEnding{"HangUp", Ending::kHangUp},
                    FirstMoreEnding{"Terminate", Ending::kTerminate},
                    FirstMoreEnding{"EndOfKeys", Ending::kEndOfKeys}),
    [](const testing::TestParamInfo<FirstMoreEnding>& ending_info) {
      return std::string(ending_info.param.name);
    });

// ---- A finished character -------------------------------------------------------------------

// Gorm, a new tutorial character, saved at once; quits enter the hall of
// fame.
void SaveGorm(const TempHome& home) {
  std::filesystem::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg",
                std::string(kConfigurationVersionLine) + "Quitters_Allowed = true\n");
  SaveNewTutorialCharacter(home, "Gorm");
}

// A program ended while the summary of a loaded character who quit is shown
// has his hall-of-fame entry written and no file of his left, so the next
// start has nothing to bring back; another character's backup stays as it
// was until that start recovers it.
TEST(FinishedGames, AHangUpAtTheSummaryKeepsTheScoreAndBringsNothingBack) {
  TempHome home;
  SaveGorm(home);
  const std::string other = ReadFileText(SaveFile(home, "Gorm.svg"));
  {
    Terminal term(home);
    ASSERT_TRUE(ReachMainMenu(term));
    term.SendText("l");
    ASSERT_TRUE(term.WaitForText("(Tut, Gorm.svg)"));
    const std::string screen = term.GetScreenText();
    const size_t line = screen.rfind('[', screen.find("(Tut, Gorm.svg)"));
    term.SendText(screen.substr(line + 1, 1));
    ASSERT_TRUE(term.WaitForTexts({"@", "Gorm"}, {kChooserTitle}));
    ASSERT_TRUE(PassMessagesUntilACommand(term));
    // Another character's backup, left by a program that ended meanwhile.
    WriteFileText(SaveFile(home, "Other.bak"), other);
    term.SendText("Q");
    ASSERT_TRUE(term.WaitForText("Really quit the game? [y/N]"));
    term.SendText("y");
    ASSERT_TRUE(term.WaitForTexts({"Game Summary for 'Gorm'", "quit prematurely."}));
    term.HangUp();
    EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  }
  EXPECT_EQ(SaveFolderNames(home), std::vector<std::string>{"Other.bak"});
  EXPECT_TRUE(ReadFileText(SaveFile(home, "Other.bak")) == other);
  {
    // The tutorial's entry went into the standard games' list; the dump
    // of the command line's -S reads it under the ordinary game's name.
    ASSERT_TRUE(std::filesystem::exists(home.data() + "/HISCORES"));
    std::filesystem::copy_file(home.data() + "/HISCORES", home.data() + "/HISCORE");
    Terminal dump(home, {.arguments = {"-S"}});
    ASSERT_TRUE(dump.WaitForText("Highscore dumped to file 'hiscore.doc' in directory"));
    EXPECT_EQ(dump.WaitForExit(), ExitedWith(0));
    EXPECT_TRUE(Contains(ReadFileText(home.start() + "/hiscore.doc"), "Gorm"));
  }

  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({kChooserTitle, "(Tut, Other.svg)"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "Gorm.")) << term.GetScreenText();
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kChooserTitle}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// With the game going on after each save, a load leaves the save in place;
// a death must still take it, or the end menu's load would offer the dead
// character alive.
TEST(FinishedGames, ADeathWithTheGameGoingOnAfterSavesLeavesNoSaveToLoad) {
  TempHome home;
  Terminal writer(home, {.program = DriverProgram("saved_games"), .arguments = {"doomed"}});
  ASSERT_TRUE(writer.WaitForRowText(0, "saved"));
  writer.SendText("q");
  ASSERT_EQ(writer.WaitForExit(), ExitedWith(0));
  ASSERT_EQ(SaveFolderNames(home), std::vector<std::string>{"Old_Grum.svg"});

  Terminal term(home, {.arguments = {"-l", "Old Grum"}});
  ASSERT_TRUE(ReachLoadedGame(term, "Old Grum"));
  term.SendText(".");
  std::string messages;
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(term.GetScreenText(), kSummaryTitle); }, "the summary",
      &messages));
  EXPECT_TRUE(Contains(messages, "You die...")) << messages;
  EXPECT_EQ(SaveFolderNames(home), std::vector<std::string>{"Old_Grum.lck"});
  term.SendText("z");
  ASSERT_TRUE(PassHighscoreScreens(term));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForText(kNoSavedGames));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  EXPECT_TRUE(SaveFolderNames(home).empty());
}

}  // namespace
}  // namespace varn::test
