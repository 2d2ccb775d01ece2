// Saves and loads that are cut short, through the saved-games driver: a
// process killed at seeded moments while it saves, while it loads and while
// it recovers at start-up always leaves a game that loads, old or new; the
// crash save writes only its own file and only when it may; the auto-save
// writes its slots in turn and goes on with the same game.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

using Clock = std::chrono::steady_clock;

TerminalOptions Driver(const char* scene) {
  return TerminalOptions{.program = DriverProgram("saved_games"), .arguments = {scene}};
}

std::string SavePath(const TempHome& home, const std::string& name) {
  return home.data() + "/savedg/" + name;
}

// The number after `word` on row 0, or -1.
int NumberAfter(const Terminal& term, const std::string& word) {
  const std::string row = term.GetRowText(0);
  if (row.rfind(word, 0) != 0) return -1;
  return std::atoi(row.c_str() + word.size());
}

// The last save the resave scene told of, or -1. The next save clears the
// row at once, so the row's whole history is read.
int LastSaved(const Terminal& term) {
  int last = -1;
  for (const std::string& row : RowHistory(term.GetRawOutput(), term.rows(), term.columns(), 0)) {
    if (row.rfind("saved ", 0) == 0) last = std::max(last, std::atoi(row.c_str() + 6));
  }
  return last;
}

void KillAfter(Terminal& term, Clock::duration delay) {
  // live: the kill comes at a chosen moment of the program's work
  std::this_thread::sleep_for(delay);
  term.SendSignal(SIGKILL);
  const ExitStatus status = term.WaitForExit();
  // The program may have finished its step and be waiting for its key.
  EXPECT_TRUE(status == KilledBy(SIGKILL)) << DescribeExitStatus(status);
}

class KilledSaves : public testing::TestWithParam<int> {};

TEST_P(KilledSaves, LeaveTheOldOrTheNewGameNeverNeither) {
  std::mt19937 moments(static_cast<unsigned>(GetParam()) * 7919u + 17u);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  TempHome home;
  int last_saved = -1;
  Clock::duration start_to_save{};
  {
    // Killed while it saves (it saves back to back, so any moment is one).
    const Clock::time_point started = Clock::now();
    Terminal term(home, Driver("resave"));
    // The program never waits for a key: what it told is read as the wait
    // sees it.
    int before = -1;
    ASSERT_TRUE(term.WaitFor([&] { return (before = LastSaved(term)) >= 1; }, "the first save"));
    const Clock::time_point first = Clock::now();
    start_to_save = first - started;
    ASSERT_TRUE(term.WaitFor([&] { return LastSaved(term) > before; }, "the next save"));
    const auto one_save = Clock::now() - first;
    KillAfter(term, std::chrono::duration_cast<Clock::duration>(one_save * fraction(moments)));
    // The save after the last one told of may have been written before the
    // kill, but not told.
    last_saved = LastSaved(term);
  }
  // Killed while a start-up loads it (consuming the save), then while the
  // next start-up recovers it.
  for (int step = 0; step < 2; ++step) {
    Terminal term(home, Driver("load"));
    KillAfter(term, std::chrono::duration_cast<Clock::duration>(start_to_save * 1.5 * fraction(moments)));
  }
  Terminal term(home, Driver("load"));
  ASSERT_TRUE(term.WaitFor(
      [&] { return NumberAfter(term, "loaded ") >= 0 || term.GetRowText(0) == "refused"; },
      "the game loaded or refused"));
  const int loaded = NumberAfter(term, "loaded ");
  EXPECT_GE(loaded, last_saved);
  EXPECT_LE(loaded, last_saved + 1);
  // What the killed processes left half-written is gone, and only the game's
  // own files remain (and the lock of the game in play).
  for (const std::string& name : SaveFolderNames(home)) {
    EXPECT_TRUE(name == "Old_Grum.svg" || name == "Old_Grum.bak" || name == "Old_Grum.lck") << name;
  }
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

// 30 moments; the soak run (`make soak`) takes VARN_KILL_MOMENTS of them.
int KillMoments() {
  const char* text = std::getenv("VARN_KILL_MOMENTS");
  const int moments = text != nullptr ? std::atoi(text) : 0;
  return moments > 0 ? moments : 30;
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledSaves, testing::Range(0, KillMoments()));

// ---- The crash save -------------------------------------------------------------------------

struct Crash {
  const char* name;
  const char* key;
  bool saves;
  const char* told;    // what the failure path prints
  const char* prompt;  // its pauses
};

void PrintTo(const Crash& crash, std::ostream* out) { *out << crash.name; }

class CrashSaves : public testing::TestWithParam<Crash> {};

TEST_P(CrashSaves, WriteOnlyTheirOwnFileAndOnlyInPlay) {
  const Crash& crash = GetParam();
  TempHome home;
  Terminal term(home, Driver("crash"));
  ASSERT_TRUE(term.WaitForRowText(0, "ready"));
  const std::string save = ReadFileText(SavePath(home, "Old_Grum.svg"));
  const std::string backup = ReadFileText(SavePath(home, "Old_Grum.bak"));
  term.SendText(crash.key);
  EXPECT_EQ(term.AnswerPromptsUntilExit(crash.prompt), ExitedWith(1));
  EXPECT_TRUE(Contains(Squeezed(term.GetPrintedText()), crash.told)) << term.GetPrintedText();
  EXPECT_EQ(ReadFileText(SavePath(home, "Old_Grum.svg")), save);
  EXPECT_EQ(ReadFileText(SavePath(home, "Old_Grum.bak")), backup);
  const std::string emergency = ReadFileText(SavePath(home, "Old_Grum.emg"));
  EXPECT_EQ(emergency.substr(0, 4), crash.saves ? "VARN" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CrashSaves,
    testing::Values(Crash{"InPlay", "x", true, "The test asks for a fatal error in play.",
                          "[PRESS ENTER TO CONTINUE]"},
                    Crash{"DuringASave", "s", false, "The test asks for a fatal error during a save.",
                          "[PRESS ENTER TO CONTINUE]"},
                    Crash{"AfterAFailedLevelCheck", "v", false,
                          "Could not verify the temporary level data for 'varn_tdl04_1' [TLL].",
                          "[Press ENTER to continue]"}),
    [](const testing::TestParamInfo<Crash>& case_info) { return case_info.param.name; });

// ---- The auto-save -------------------------------------------------------------------------

TEST(AutoSaves, TakeTheSlotsInTurnAndGoOnWithTheSameGame) {
  TempHome home;
  Terminal term(home, Driver("autosave"));
  std::string square;
  const struct {
    const char* file;
    const char* after;
  } saves[] = {{"Old_Grum.au1", "turn 100 slot 1 at "}, {"Old_Grum.au2", "turn 151 slot 2 at "}};
  for (const auto& save : saves) {
    SCOPED_TRACE(save.file);
    ASSERT_TRUE(term.WaitForText(std::string("[Saving backup copy '") + save.file +
                                 "'. Please stand by.] (more)"));
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor(
        [&] { return MatchesWhole(term.GetRowText(0), std::string(save.after) + "[0-9]+,[0-9]+"); },
        std::string("the whole row of ") + save.file));
    // The game goes on from the file on the same square.
    const std::string now = term.GetRowText(0).substr(std::string(save.after).size());
    if (square.empty()) square = now;
    EXPECT_EQ(now, square);
    EXPECT_EQ(ReadFileText(SavePath(home, save.file)).substr(0, 4), "VARN");
    term.SendText(" ");
  }
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_TRUE(ReadFileText(SavePath(home, "Old_Grum.au3")).empty());
}

}  // namespace
}  // namespace varn::test
