// The configuration file named with -c is never removed by the start's
// sweeps, whatever its name, wherever it lies and whatever the order of the
// options: a file of the shape of a rewrite's leftover in the data folder,
// or one inside the folder of an ended process.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// A placeholder in the argument lists, because the real path holds the temporary home and a
// process id that exist only once the test runs.
constexpr const char* kFile = "<file>";
constexpr const char* kPagePause = "[PRESS ENTER TO CONTINUE]";

// Searches again one character after each hit, so overlapping hits count too: "aa" is found twice
// in "aaa".
size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The child ends at once and is waited for, so that its id is released; without the wait it would
// stay a zombie and its id would still belong to a process. _exit keeps the child from running the
// test program's exit handlers.
pid_t EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

enum class Place { kLeftoverInDataFolder, kEndedProcessFolder };

struct KeptCase {
  const char* name;
  std::vector<std::string> arguments;  // kFile stands for the file's path
  Place place;
};

class NamedConfigurationFile : public testing::TestWithParam<KeptCase> {};

// Runs the program to its end: the hall of fame is left, a page pause is
// answered, and the main menu is quit.
ExitStatus RunToTheEnd(Terminal& term) {
  // Counts the page pauses already answered. The printed text still holds their prompts, so only a
  // count above this number means a new one: after one answer, a second prompt makes it 2 > 1.
  for (size_t pauses = 0;;) {
    // The wait also succeeds when the program has ended, so runs that show no menu leave the loop
    // below.
    const bool ready = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return !term.IsRunning() || Contains(screen, "HALL OF FAME") ||
                 Contains(screen, kMainMenuPrompt) || Contains(screen, "Play the Game") ||
                 Contains(screen, kSystemMessageTitle) || Contains(screen, kNewsTitle) ||
                 CountOf(term.GetPrintedText(), kPagePause) > pauses;
        },
        "the end of the run, or a screen to pass");
    if (!ready || !term.IsRunning()) break;
    const std::string screen = term.GetScreenText();
    // A pause is looked for first, so that a title still on the screen does not draw its own key
    // while the program waits for Enter.
    if (CountOf(term.GetPrintedText(), kPagePause) > pauses) {
      ++pauses;
      term.SendKey(Key::kEnter);
    } else if (Contains(screen, "HALL OF FAME")) {
      term.SendText("z");
      // The old screen must be gone before the next round, which would otherwise recognise it
      // again and send its key twice.
      if (!term.WaitForTextGone("HALL OF FAME")) break;
    } else if (Contains(screen, "Play the Game") || Contains(screen, kSystemMessageTitle) ||
               Contains(screen, kNewsTitle)) {
      if (!ReachMainMenu(term)) break;
    } else {
      term.SendText("q");
      if (!term.WaitForTextGone(kMainMenuPrompt)) break;
    }
  }
  return term.WaitForExit();
}

TEST_P(NamedConfigurationFile, IsKeptWhateverTheOrderOfTheOptions) {
  const KeptCase& c = GetParam();
  TempHome home;
  // This first run leaves a varn.cfg, whose text then serves as the content of the named file.
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string settings = ReadFileText(home.data() + "/varn.cfg");
  const std::string ended = std::to_string(EndedProcessId());
  // With an ended id of 4242 the file is varn.cfg.4242.tmp in the data folder, or
  // tmpdat/4242/mine.cfg below it.
  const std::string file = c.place == Place::kLeftoverInDataFolder
                               ? home.data() + "/varn.cfg." + ended + ".tmp"
                               : home.data() + "/tmpdat/" + ended + "/mine.cfg";
  fs::create_directories(fs::path(file).parent_path());
  WriteFileText(file, settings);
  std::vector<std::string> arguments = c.arguments;
  for (std::string& argument : arguments) {
    if (argument == kFile) argument = file;
  }
  Terminal term(home, {.arguments = arguments});
  const ExitStatus status = RunToTheEnd(term);
  EXPECT_TRUE(fs::exists(file)) << term.GetPrintedText();
  // The file could be opened too late or not at all, so its existence alone does not prove that
  // the option worked.
  EXPECT_FALSE(ContainsWrapped(term.GetPrintedText(), "Could not open the specified configuration"))
      << term.GetPrintedText();
  // Quitting at the main menu gives 2, as in the first run; 0 is accepted for argument lists whose
  // run ends otherwise.
  EXPECT_TRUE(status == ExitedWith(0) || status == ExitedWith(2)) << term.GetPrintedText();
}

// Most options stand once before and once after -c, since the file must be spared whether or not
// its name has been read when the other option is met.
INSTANTIATE_TEST_SUITE_P(
    Orders, NamedConfigurationFile,
    testing::Values(
        KeptCase{"FoldersBefore", {"-d", "-c", kFile}, Place::kLeftoverInDataFolder},
        KeptCase{"FoldersAfter", {"-c", kFile, "-d"}, Place::kLeftoverInDataFolder},
        KeptCase{"HighscoreBefore", {"-s", "-c", kFile}, Place::kLeftoverInDataFolder},
        KeptCase{"HighscoreAfter", {"-c", kFile, "-s"}, Place::kLeftoverInDataFolder},
        KeptCase{"HighscoreDumpBefore", {"-S", "-c", kFile}, Place::kLeftoverInDataFolder},
        KeptCase{"HighscoreDumpAfter", {"-c", kFile, "-S"}, Place::kLeftoverInDataFolder},
        KeptCase{"KeymapReferenceBefore", {"-r", "-c", kFile}, Place::kLeftoverInDataFolder},
        KeptCase{"KeymapReferenceAfter", {"-c", kFile, "-r"}, Place::kLeftoverInDataFolder},
        KeptCase{"AfterALoadName", {"-l", "Nobody", "-d", "-c", kFile},
                 Place::kLeftoverInDataFolder},
        KeptCase{"GameInAnEndedProcessFolder", {"-c", kFile}, Place::kEndedProcessFolder},
        KeptCase{"FoldersBeforeInAnEndedProcessFolder", {"-d", "-c", kFile},
                 Place::kEndedProcessFolder}),
    [](const testing::TestParamInfo<KeptCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varn::test
