// The command line as a player meets it: information options print and end
// the run with status 0 before anything is set up, bad options stop with a
// message box and status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/version.h"
#include "data/content_counts.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "data/spell_table.h"
#include "items/item_affixes.h"
#include "records/hints.h"
#include "state/pc_record.h"
#include "world/rooms.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// What a finished run leaves behind. `printed` still contains the text of the page pauses that
// were answered on the way.
struct RunResult {
  ExitStatus status;
  std::string printed;
};

// The search moves on by one character after a match, so overlapping matches count as well: "aa"
// is found twice in "aaa".
size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

constexpr const char* kPagePause = "[PRESS ENTER TO CONTINUE]";

// Runs to the end, answering every page pause of the plain output.
RunResult RunVarn(const TempHome& home, std::vector<std::string> arguments) {
  const std::string pause = kPagePause;
  Terminal term(home, {.arguments = std::move(arguments)});
  // Answered pauses stay in the printed text, so a new one shows only as a higher count: after two
  // answers the loop waits for a third pause or the end of the run. Looking for the pause text
  // alone would match an old pause and send Enter too early.
  for (size_t answered = 0;; ++answered) {
    bool ready = term.WaitFor(
        [&] { return !term.IsRunning() || CountOf(term.GetPrintedText(), pause) > answered; },
        "the end of the run or a page pause");
    // A wait that times out leaves the loop too; the caller then judges the run by its exit
    // status.
    if (!ready || !term.IsRunning()) break;
    term.SendKey(Key::kEnter);
  }
  RunResult run;
  run.status = term.WaitForExit();
  run.printed = term.GetPrintedText();
  // Checked for every caller: plain output must not leave the terminal on the full-screen display.
  EXPECT_FALSE(term.IsOnAlternateScreen());
  return run;
}

TEST(CommandLine, VersionPrintsBannerAndBuildTime) {
  TempHome home;
  RunResult run = RunVarn(home, {"-v"});
  EXPECT_EQ(run.status, ExitedWith(0));
  EXPECT_TRUE(Contains(run.printed, "Halvane -- Version " VARN_VERSION)) << run.printed;
  EXPECT_TRUE(Contains(run.printed, "Copyright (c) 2026 the Halvane team."));
  EXPECT_TRUE(Contains(run.printed, "\nHalvane Version " VARN_VERSION "\n")) << run.printed;
  // The day may be padded with a space instead of a zero, as the compiler's __DATE__ does, so its
  // first place allows both.
  EXPECT_TRUE(FindsMatch(run.printed,
                         "Build: [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"))
      << run.printed;
  // An information option sets nothing up.
  EXPECT_FALSE(fs::exists(home.data()));
}

// A line of the -D option.
std::string Count(const char* what, int count) {
  return "Number of " + std::string(what) + ": " + std::to_string(count);
}

// `name` becomes part of the test's name and must be unique. `expected` holds pieces of the
// output, not whole lines, and other text may stand between them.
struct InformationCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> expected;  // in this order
};

class InformationOptions : public ::testing::TestWithParam<InformationCase> {};

TEST_P(InformationOptions, PrintTheirTexts) {
  const InformationCase& c = GetParam();
  TempHome home;
  RunResult run = RunVarn(home, c.arguments);
  EXPECT_EQ(run.status, ExitedWith(0));
  // Each search starts behind the last match, so a text that comes too early counts as missing.
  // After a miss the position stays where it was, and the remaining texts are still checked.
  size_t position = 0;
  for (const std::string& line : c.expected) {
    size_t found = run.printed.find(line, position);
    EXPECT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.printed;
    if (found != std::string::npos) position = found + line.size();
  }
}

std::string InformationName(const ::testing::TestParamInfo<InformationCase>& c) {
  return c.param.name;
}

// The counts and the version come from the game's own constants, so new monsters or items need no
// change here. The help texts are literal and must follow any change of the options.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, InformationOptions,
    ::testing::Values(
        InformationCase{"Help",
                        {"-h"},
                        {"Syntax: varn [-b] [-c <file>] [-d] [-D] [-h] [--help] [-k] [-l <name>] [-m]\n",
                         "             [-n] [-o] [-r] [-s] [-S][-t<maxnum>] [-T<maxnum>] [-v]", "Semantics:",
                         "        -b: display the license for the game binary",
                         "        -T<maxnum>: save RNG series test in 'rngstest.txt'",
                         "        -v: display the current version"}},
        InformationCase{"LongHelp", {"--help"}, {"Semantics:", "        -k: use the standard keymap"}},
        InformationCase{"CompileTimeOptions",
                        {"-o"},
                        {"VARN uses the following compile time options:", "PROC_OFF ALL_MONSTERS_MOVE"}},
        InformationCase{"Licence",
                        {"-b"},
                        {"Halvane is free to download, to play and to copy", "delete all your copies."}},
        InformationCase{"VersionAndCounts",
                        {"-v", "-D"},
                        {"Halvane Version " VARN_VERSION, Count("monsters", kMonsterKindCount),
                         Count("base items", kItemKindCount), Count("item prefixes", kPrefixCount),
                         Count("item suffixes", kSuffixCount), Count("spells", kSpellCount),
                         Count("talents", kTalentCount),
                         Count("specifically designed levels", kDesignedLevelCount),
                         Count("one-shot room events", kRoomEventCount),
                         Count("permanent room features", kRoomFeatureCount),
                         Count("hints", kHintCount)}}),
    InformationName);

TEST(CommandLine, FoldersAreListedInTheirOrder) {
  TempHome home;
  RunResult run = RunVarn(home, {"-d"});
  EXPECT_EQ(run.status, ExitedWith(0));
  const std::string data = home.home() + "/.varn.data";
  // The starting directory is expected with its symbolic links resolved, the other folders just as
  // the home gives them. Data and high scores share one folder.
  const std::vector<std::string> lines = {
      "Directories used during the game:",
      "---------------------------------",
      "Starting directory    : " + fs::canonical(home.start()).string(),
      "Home directory        : " + home.home(),
      "Data directory        : " + data,
      "Highscore directory   : " + data,
      "Savefile directory    : " + data + "/savedg",
      "Temporary directory   : " + data + "/tmpdat",
      "Temporary subdirectory: " + data + "/tmpdat/",
  };
  // A path too long for the rest of its label's row goes on in the next
  // one and wraps wherever the row ends; a page pause may stand between.
  std::string printed = run.printed;
  // A pause can fall in the middle of a wrapped path and would break the match. Only the copy is
  // cut, so failure messages still show the full output.
  for (size_t at = printed.find(kPagePause); at != std::string::npos; at = printed.find(kPagePause)) {
    printed.erase(at, std::string(kPagePause).size());
  }
  size_t position = 0;
  for (const std::string& line : lines) {
    size_t found = FindWrapped(printed, line, position);
    // Stops at the first missing line, because npos would be no useful start for the next search.
    ASSERT_NE(found, std::string::npos) << line << "\n" << run.printed;
    position = found;
  }
  // The listing sets the folders up and removes its own process folder.
  EXPECT_TRUE(fs::is_directory(data + "/savedg"));
  // The folder itself must remain, as is_empty() throws for a path that does not exist.
  EXPECT_TRUE(fs::is_empty(data + "/tmpdat"));
}

TEST(CommandLine, RandomNumberHistogramIsWrittenToItsFile) {
  TempHome home;
  RunResult histogram = RunVarn(home, {"-t10"});
  EXPECT_EQ(histogram.status, ExitedWith(0));
  // Squeezed text matches wherever the terminal broke the line.
  EXPECT_TRUE(Contains(Squeezed(histogram.printed),
                       "Testing the RNG... [highest number: 10] "
                       "[be patient -- 25000000 numbers are generated.] done."))
      << histogram.printed;
  EXPECT_TRUE(Contains(histogram.printed, "Results written to 'rngtest.txt'."));
  std::string text = ReadFileText(home.start() + "/rngtest.txt");
  // Limit 10 gives the eleven numbers 0 to 10, four to a row: two full rows hold 0 to 7, and the
  // last row holds 8, 9 and 10. Each cell of that short row ends with the separator, and no line
  // break follows. The 10 has one space less before it, hence four or five.
  EXPECT_TRUE(MatchesWhole(text,
                           "(( {5}[0-9]: [0-9 ]{8}  \\|  ){3} {5}[0-9]: [0-9 ]{8}\n){2}"
                           "( {4,5}[0-9]+: [0-9 ]{8}  \\|  ){3}"))
      << text;
}

TEST(CommandLine, RandomNumberSeriesIsWrittenToItsFile) {
  TempHome home;
  RunResult series = RunVarn(home, {"-T5"});
  EXPECT_EQ(series.status, ExitedWith(0));
  EXPECT_TRUE(Contains(series.printed, "Results written to 'rngstest.txt'."));
  // A million lines of one number from 0 to 5 each, every number drawn.
  const std::string numbers = ReadFileText(home.start() + "/rngstest.txt");
  // A million lines of one digit and a line break make 2000000 bytes. The check also keeps
  // numbers[at + 1] in range below. A limit of 10 or more would break this two-byte step.
  ASSERT_EQ(numbers.size(), 2000000u);
  std::set<char> drawn;
  for (size_t at = 0; at < numbers.size(); at += 2) {
    ASSERT_TRUE(numbers[at] >= '0' && numbers[at] <= '5' && numbers[at + 1] == '\n')
        << "line " << at / 2 + 1;
    drawn.insert(numbers[at]);
  }
  // Six different digits, 0 to 5. Over a million draws, a digit left out by chance is practically
  // impossible.
  EXPECT_EQ(drawn.size(), 6u);
}

TEST(CommandLine, TheTestSeedFixesTheRandomNumbers) {
  // Only a build with test seams reads the seed; the tests run such a build.
  auto series_with_seed = [](const std::string& seed) {
    // A fresh home for each call means that the file read is the one this run wrote. The Terminal
    // is used directly because RunVarn passes no environment on.
    TempHome home;
    Terminal term(home, {.arguments = {"-T10"}, .environment = {{"VARN_TEST_SEED", seed}}});
    EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
    return ReadFileText(home.start() + "/rngstest.txt");
  };
  const std::string first = series_with_seed("5");
  // Two empty texts would be equal and prove nothing about the seed.
  EXPECT_FALSE(first.empty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing both long series.
  EXPECT_TRUE(series_with_seed("5") == first) << "the same seed gave other numbers";
  EXPECT_FALSE(series_with_seed("6") == first) << "another seed gave the same numbers";
}

class OutOfRangeTestLimits : public ::testing::TestWithParam<const char*> {};

// The parameter is written as a -t option, but its first two characters are replaced: "-t-5" runs
// as "-T-5" and a bare "-t" as "-T".
TEST_P(OutOfRangeTestLimits, BecomeTheLargest) {
  // Only the announced limit matters here; the series test is the quick one.
  const std::string series = std::string("-T") + (GetParam() + 2);
  TempHome home;
  RunResult run = RunVarn(home, {series});
  EXPECT_EQ(run.status, ExitedWith(0));
  EXPECT_TRUE(Contains(run.printed, "[highest number: 250001]")) << run.printed;
}

// Test names may not contain '-', so "-t-5" becomes "Minus5", "-tx" becomes "Limitx" and a bare
// "-t" becomes "None". The empty text is handled before text[0] is looked at.
std::string LimitName(const ::testing::TestParamInfo<const char*>& limit) {
  const std::string text = limit.param + 2;
  if (text.empty()) return "None";
  return text[0] == '-' ? "Minus" + text.substr(1) : "Limit" + text;
}

// No number, a word, a number too small, a negative one and one too big for 64 bits: all of them
// are announced as 250001.
INSTANTIATE_TEST_SUITE_P(CommandLine, OutOfRangeTestLimits,
                         ::testing::Values("-t", "-tx", "-t1", "-t-5", "-t99999999999999999999"),
                         LimitName);

// `message` is written on one line, since it is compared with squeezed output.
struct BadOption {
  std::vector<std::string> arguments;
  std::string message;
};

// The cases have no name function, so the test names carry their index; a case inserted in the
// middle renumbers those after it.
class BadOptions : public ::testing::TestWithParam<BadOption> {};

TEST_P(BadOptions, StopWithTheAbortBox) {
  const BadOption& c = GetParam();
  TempHome home;
  Terminal term(home, {.arguments = c.arguments});
  // The prompt is awaited before the text is read, and the program must then still be running
  // until Enter is sent.
  ASSERT_TRUE(term.WaitForPrintedText("[Press ENTER to continue]"));
  std::string printed = term.GetPrintedText();
  EXPECT_TRUE(Contains(printed, "/*\n * VARN session aborted due to an external problem.\n"
                                " * Problem Description: "))
      << printed;
  EXPECT_TRUE(Contains(Squeezed(printed), "Problem Description: " + c.message + " */"))
      << printed;
  EXPECT_TRUE(Contains(printed, "\n */\n")) << printed;
  EXPECT_TRUE(term.IsRunning());  // waits for Enter before it ends
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
}

// Both orders of -c and -n must give the same message, and extra letters after a plain option such
// as -D make it unknown. The name of 255 characters is one longer than the limit of 254.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadOptions,
    ::testing::Values(BadOption{{"-x"}, "Unknown option: '-x' (try 'varn -h')."},
                      BadOption{{"game"}, "Unknown option: 'game' (try 'varn -h')."},
                      BadOption{{"-Dx"}, "Unknown option: '-Dx' (try 'varn -h')."},
                      // typed text keeps its '~'
                      BadOption{{"x~ y"}, "Unknown option: 'x~ y' (try 'varn -h')."},
                      BadOption{{"-c", "a", "-n"}, "Unable to use both '-c' and '-n' parameters."},
                      BadOption{{"-n", "-c", "a"}, "Unable to use both '-c' and '-n' parameters."},
                      BadOption{{"-c"}, "Missing configuration file name."},
                      BadOption{{"-l"}, "Missing file name for the saved game to be loaded."},
                      BadOption{{"-l", std::string(255, 'n')},
                                "Names for characters must be limited to 254 characters."}));

}  // namespace
}  // namespace varn::test
