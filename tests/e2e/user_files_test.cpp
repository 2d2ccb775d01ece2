// The user's files and the environment as a careless or unlucky player
// meets them: files that cannot be read, files from another system, huge or
// damaged files, a missing HOME, a relative -c, a full disk, folders left by
// ended processes. No user file is lost, every file is read in bounded time
// and memory, and a fault of the environment is reported as such.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/message_colors.h"
#include "tests/support/game_screens.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExternalProblem = "VARN session aborted due to an external problem.";
constexpr const char* kPressEnter = "[Press ENTER to continue]";
// What the program may take beyond an ordinary start while it refuses a
// huge file (reading it would take more than the file's size).
constexpr long long kResidentMarginKb = 10 * 1024;

// A start that reaches the main menu and quits there.
ExitStatus RunOnce(const TempHome& home, TerminalOptions options = {},
                   std::chrono::milliseconds start_wait = kDefaultWait) {
  Terminal term(home, options);
  EXPECT_TRUE(ReachMainMenu(term, start_wait));
  term.SendText("q");
  return term.WaitForExit();
}

// Waits for the external-problem box, checks that it names `message`, and
// answers its one question.
void ExpectExternalProblem(Terminal& term, const std::string& message) {
  ASSERT_TRUE(term.WaitForPrintedText(kPressEnter));
  const std::string printed = term.GetPrintedText();
  EXPECT_TRUE(ContainsWrapped(printed, kExternalProblem)) << printed;
  // The message names a folder, which may wrap anywhere.
  EXPECT_TRUE(ContainsWrapped(printed, message)) << printed;
  // Not an internal error: no bug report is asked for.
  EXPECT_FALSE(ContainsWrapped(printed, "Fatal error")) << printed;
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  EXPECT_FALSE(Contains(term.GetPrintedText(), "Sanitizer")) << term.GetPrintedText();
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// ---- The three user files ----------------------------------------------------

struct UserFile {
  const char* name;
  const char* what;  // as messages name it
  // A line that the program reports when it reads the file, which proves
  // that the file is read.
  const char* bad_line;
  const char* report;
};

const UserFile kUserFiles[] = {
    {"varn.cfg", "configuration file", "Fast_More true", "Missing '=' in line"},
    {"varn.kbd", "keymap file", "MSW:8", "Duplicate keycode (8) for MSW"},
    {"varn.msg", "colored messages file", ":no such colour",
     "Invalid command/color 'no such colour'"},
};

std::string FileName(const testing::TestParamInfo<UserFile>& info) {
  std::string name = info.param.name;
  return name.substr(name.find('.') + 1);
}

// Reaches the report of the bad line: the start stops for the configuration
// and the keymap, the system message lists it for the message colours.
void ExpectBadLineReported(Terminal& term, const UserFile& file) {
  if (std::string(file.name) != "varn.msg") {
    ASSERT_TRUE(term.WaitForPrintedText(kPressEnter));
    EXPECT_TRUE(Contains(Squeezed(term.GetPrintedText()), file.report)) << term.GetPrintedText();
    term.SendKey(Key::kEnter);
    EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
    return;
  }
  ASSERT_TRUE(term.WaitForText("Play the Game"));
  term.SendText(" ");
  // The window's key line is drawn after its text.
  ASSERT_TRUE(term.WaitForTexts({">>  System Message  <<", "[Z] Exit <"}));
  EXPECT_TRUE(term.WaitForText(file.report));
  EXPECT_FALSE(Contains(term.GetScreenText(), "has updated your"));
  ASSERT_TRUE(ContinueToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

class UserFiles : public testing::TestWithParam<UserFile> {};

INSTANTIATE_TEST_SUITE_P(EachFile, UserFiles, testing::ValuesIn(kUserFiles), FileName);

TEST_P(UserFiles, UnreadableFileStopsTheStartAndIsNeverReplaced) {
  if (!CanRunAsOrdinaryUser()) GTEST_SKIP() << "needs " << kSetPriv;
  const UserFile& file = GetParam();
  for (mode_t mode : {0200, 0000}) {
    SCOPED_TRACE(mode);
    TempHome home;
    EXPECT_EQ(RunOnce(home, AsOrdinaryUser(home)), ExitedWith(2));
    const std::string path = home.data() + "/" + file.name;
    const std::string mine = ReadFileText(path) + "# my own settings\n";
    WriteFileText(path, mine);
    TerminalOptions options = AsOrdinaryUser(home);
    chmod(path.c_str(), mode);
    {
      Terminal term(home, options);
      ExpectExternalProblem(term, std::string("Could not open the ") + file.what + " '" +
                                      file.name + "' in '" + home.data() + "' (Permission denied).");
    }
    chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadFileText(path), mine);
    EXPECT_FALSE(fs::exists(path + ".0"));
  }
}

TEST_P(UserFiles, FileFromAnotherSystemIsReadAndKept) {
  const UserFile& file = GetParam();
  struct Form {
    const char* name;
    std::string (*make)(const std::string& text);
  };
  const Form forms[] = {
      {"CR before every line end",
       [](const std::string& text) {
         std::string converted;
         for (char c : text) converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return converted;
       }},
      {"byte-order mark", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    TempHome home;
    RunOnce(home);
    const std::string path = home.data() + "/" + file.name;
    const std::string text = form.make(ReadFileText(path) + file.bad_line + "\n");
    WriteFileText(path, text);
    Terminal term(home);
    ExpectBadLineReported(term, file);
    EXPECT_EQ(ReadFileText(path), text);
    EXPECT_FALSE(fs::exists(path + ".0"));
  }
}

TEST(UserFileLimits, HugeMessageFileIsRefusedAtOnceWithItsSize) {
  TempHome home;
  long long ordinary_kb = -1;
  {
    Terminal term(home);
    ASSERT_TRUE(ReachMainMenu(term));
    ordinary_kb = term.PeakResidentKb();
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  const std::string path = home.data() + "/varn.msg";
  WriteFileText(path, kMessageColorsVersionLine);
  fs::resize_file(path, 50 * 1024 * 1024);  // empty lines to the eye; no disk is used
  Terminal term(home);
  ASSERT_TRUE(term.WaitForPrintedText(kPressEnter));
  // Refused before it is read: the program stays small while it says so.
  long long refusing_kb = term.PeakResidentKb();
  ExpectExternalProblem(term, "The colored messages file 'varn.msg' in '" + home.data() +
                                  "' is 52428800 bytes long; VARN reads such files only up to "
                                  "1048576 bytes.");
  EXPECT_GT(ordinary_kb, 0);
  EXPECT_LT(refusing_kb, ordinary_kb + kResidentMarginKb);
  EXPECT_EQ(fs::file_size(path), 50u * 1024 * 1024);
  EXPECT_FALSE(fs::exists(path + ".0"));
}

TEST(UserFileLimits, ConfigurationWithAHundredThousandKeysLoads) {
  constexpr int kKeys = 100000;
  // The sanitizer build reads these keys for 2 to 6.4 s before the start
  // menu shows, and a machine loaded several times over its cores takes
  // several times as long: the wait allows half a millisecond a key on top
  // of an ordinary start's.
  constexpr std::chrono::milliseconds kStartWait = kDefaultWait + std::chrono::milliseconds(kKeys / 2);
  TempHome home;
  RunOnce(home);
  const std::string path = home.data() + "/varn.cfg";
  std::string text = ReadFileText(path);
  // Short keys, so that the file stays within the bound of user files.
  for (int i = 0; i < kKeys; ++i) text += "k" + std::to_string(i) + "=1\n";
  ASSERT_LT(text.size(), 1024u * 1024);
  WriteFileText(path, text);
  EXPECT_EQ(RunOnce(home, {}, kStartWait), ExitedWith(2));
  EXPECT_EQ(ReadFileText(path), text);
}

TEST(UserFileLimits, ExpensiveRegularExpressionsShareOneBudget) {
  TempHome home;
  RunOnce(home);
  // Each line is short, but stands for a huge expression: a group of 780
  // characters, 255 times.
  std::string heavy = "\\(";
  for (int i = 0; i < 30; ++i) heavy += "abcdefghijklmnopqrstuvwxyz";
  heavy += "\\)\\{255\\}";
  std::string text = std::string(kMessageColorsVersionLine) + ":regex\n";
  for (int i = 0; i < 20; ++i) text += heavy + std::to_string(i) + "\n";
  WriteFileText(home.data() + "/varn.msg", text);
  Terminal term(home);
  ASSERT_TRUE(term.WaitForText("Play the Game"));
  term.SendText(" ");
  // The window's key line is drawn after its text.
  ASSERT_TRUE(term.WaitForTexts({">>  System Message  <<", "[Z] Exit <"}));
  EXPECT_TRUE(term.WaitForText("From line 3 of file 'varn.msg' on"));
  EXPECT_FALSE(Contains(term.GetScreenText(), "From line 4"));
  ASSERT_TRUE(ContinueToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(UserFileLimits, BadMessageLinesAreListedInOneWindow) {
  TempHome home;
  RunOnce(home);
  // A file full of junk: one bad line after another, with bytes a terminal
  // would take for commands.
  std::string text = kMessageColorsVersionLine;
  uint32_t noise = 12345;
  for (int line = 0; line < 300; ++line) {
    text += ':';
    for (int i = 0; i < 30; ++i) {
      noise = noise * 1103515245 + 12345;
      char c = static_cast<char>((noise >> 16) & 0xff);
      text += c == '\n' ? 'x' : c;
    }
    text += '\n';
  }
  WriteFileText(home.data() + "/varn.msg", text);
  Terminal term(home);
  ASSERT_TRUE(term.WaitForText("Play the Game"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText(">>  System Message  <<"));
  EXPECT_TRUE(term.WaitForText("Some lines of your colored messages file"));
  // One window for all of them, then the menu.
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(">>  System Message  <<"));
  ASSERT_TRUE(ContinueToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(UserFileLimits, DefaultMessageFileIsNeverLeftCutOnAFullDisk) {
  TempHome home;
  RunOnce(home);
  const std::string path = home.data() + "/varn.msg";
  fs::remove(path);
  {
    // Files may grow to 4 blocks of 512 bytes, as on a disk that is full.
    Terminal term(home, Through("/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\""}));
    ExpectExternalProblem(term, "Could not close the initial colored messages file 'varn.msg'");
  }
  EXPECT_FALSE(fs::exists(path));
  for (const std::string& name : FilesIn(home.data())) {
    EXPECT_FALSE(name.starts_with("varn.msg.")) << name << " left behind";
  }
  EXPECT_EQ(RunOnce(home), ExitedWith(2));
  EXPECT_TRUE(ReadFileText(path).starts_with(kMessageColorsVersionLine));
}

// ---- The command line and the folders ----------------------------------------

class RelativeConfigurationName : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Spellings, RelativeConfigurationName,
                         testing::Values("my.cfg", "./my.cfg", "sub/../my.cfg"));

TEST_P(RelativeConfigurationName, CountsFromTheStartFolder) {
  TempHome home;
  fs::create_directories(home.start() + "/sub");
  const std::string path = home.start() + "/my.cfg";
  WriteFileText(path, "Fast_More = true\n");
  EXPECT_EQ(RunOnce(home, {.arguments = {"-c", GetParam()}}), ExitedWith(2));
  EXPECT_EQ(ReadFileText(path), "Fast_More = true\n");
  EXPECT_FALSE(fs::exists(home.data() + "/my.cfg"));
  // The file in the start folder is the one read.
  WriteFileText(path, "Fast_More true\n");
  Terminal term(home, {.arguments = {"-c", GetParam()}});
  ExpectExternalProblem(term, std::string("Missing '=' in line 1 of file '") + GetParam() + "'.");
}

struct HomeCase {
  const char* name;
  std::vector<std::string> env_arguments;
};

class MissingHome : public testing::TestWithParam<HomeCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingHome,
    testing::Values(HomeCase{"unset", {"-u", "HOME"}}, HomeCase{"empty", {"HOME="}}),
    [](const testing::TestParamInfo<HomeCase>& param) { return std::string(param.param.name); });

TEST_P(MissingHome, FirstStartMakesTheDataFolderInTheStartFolder) {
  TempHome home;
  const std::string data = home.start() + "/.varn.data";
  EXPECT_EQ(RunOnce(home, Through("/usr/bin/env", GetParam().env_arguments)), ExitedWith(2));
  EXPECT_TRUE(fs::exists(data + "/varn.cfg"));
  EXPECT_TRUE(fs::exists(data + "/varn.kbd"));
  EXPECT_TRUE(fs::is_empty(data + "/tmpdat"));
  EXPECT_FALSE(fs::exists(home.data()));
  EXPECT_EQ(RunOnce(home, Through("/usr/bin/env", GetParam().env_arguments)), ExitedWith(2));
}

// ---- Faults of the environment ---------------------------------------------------

struct EnvironmentFault {
  const char* name;
  bool ordinary_user;  // needs a user whom a file mode can stop
  // Prepares the home (after a first start) and the options of the start.
  void (*prepare)(const TempHome& home, TerminalOptions& options);
  bool after_start_menu;  // the fault is met once the start menu is answered
  std::string (*message)(const TempHome& home);
};

const EnvironmentFault kEnvironmentFaults[] = {
    {"ReadOnlyDataFolderWithOldLogs", true,
     [](const TempHome& home, TerminalOptions&) {
       for (int n = 1; n <= 3; ++n) WriteFileText(home.data() + "/varn.log." + std::to_string(n), "");
       chmod(home.data().c_str(), 0500);
     },
     false,
     [](const TempHome& home) {
       return "Can't delete log file 'varn.log.3' in '" + home.data() + "' (Permission denied).";
     }},
    {"VersionFileIsAFolder", false,
     [](const TempHome& home, TerminalOptions&) {
       fs::remove(home.data() + "/varn.ver");
       fs::create_directory(home.data() + "/varn.ver");
     },
     true,
     [](const TempHome& home) {
       return "The version file 'varn.ver' in '" + home.data() + "' is not a plain file.";
     }},
    {"VersionFileUnreadable", true,
     [](const TempHome& home, TerminalOptions&) {
       chmod((home.data() + "/varn.ver").c_str(), 0000);
     },
     true,
     [](const TempHome& home) {
       return "Could not read the version file 'varn.ver' in '" + home.data() +
              "' (Permission denied).";
     }},
    {"StartFolderRemoved", false,
     [](const TempHome&, TerminalOptions& options) {
       options = Through("/bin/sh", {"-c", "mkdir gone && cd gone && rmdir ../gone && exec \"$0\""},
                         options);
     },
     false,
     [](const TempHome&) {
       return std::string("Can't determine current directory (No such file or directory).");
     }},
    {"TermUnset", false,
     [](const TempHome&, TerminalOptions& options) {
       options = Through("/usr/bin/env", {"-u", "TERM"}, options);
     },
     false,
     [](const TempHome&) {
       return std::string("the variable TERM does not name the type of your terminal");
     }},
    {"TermUnknown", false,
     [](const TempHome&, TerminalOptions& options) { options.term = "no-such-terminal"; }, false,
     [](const TempHome&) {
       return std::string("Could not install ncurses for the terminal type 'no-such-terminal'.");
     }},
};

class EnvironmentFaults : public testing::TestWithParam<EnvironmentFault> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentFaults, testing::ValuesIn(kEnvironmentFaults),
    [](const testing::TestParamInfo<EnvironmentFault>& param) {
      return std::string(param.param.name);
    });

TEST_P(EnvironmentFaults, AreReportedAsExternalProblems) {
  const EnvironmentFault& fault = GetParam();
  if (fault.ordinary_user && !CanRunAsOrdinaryUser()) GTEST_SKIP() << "needs " << kSetPriv;
  TempHome home;
  EXPECT_EQ(RunOnce(home, fault.ordinary_user ? AsOrdinaryUser(home) : TerminalOptions{}),
            ExitedWith(2));
  TerminalOptions options;
  fault.prepare(home, options);
  if (fault.ordinary_user) options = AsOrdinaryUser(home, options);
  Terminal term(home, options);
  if (fault.after_start_menu) {
    ASSERT_TRUE(term.WaitForText("Play the Game"));
    term.SendText(" ");
  }
  ExpectExternalProblem(term, fault.message(home));
  chmod(home.data().c_str(), 0700);
  EXPECT_FALSE(fs::exists(home.data() + "/varn.err"));
  // Nothing of the failed start stays behind.
  EXPECT_TRUE(FilesIn(home.data() + "/tmpdat").empty());
}

// ---- Folders of processes that ended -----------------------------------------------

// The id of a process that has ended.
pid_t EndedProcessId() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

struct ProcessEnd {
  const char* name;
  int signal_number;  // at the main menu; 0: a folder made by hand
};

class ProcessFolders : public testing::TestWithParam<ProcessEnd> {};

INSTANTIATE_TEST_SUITE_P(
    Ends, ProcessFolders,
    testing::Values(ProcessEnd{"Killed", SIGKILL}, ProcessEnd{"UserSignal", SIGUSR1},
                    ProcessEnd{"Alarm", SIGALRM}, ProcessEnd{"LeftByAnEndedProcess", 0}),
    [](const testing::TestParamInfo<ProcessEnd>& param) { return std::string(param.param.name); });

TEST_P(ProcessFolders, LeftBehindAreRemovedByTheNextStart) {
  TempHome home;
  RunOnce(home);
  const std::string temporary = home.data() + "/tmpdat";
  std::string left;
  if (GetParam().signal_number == 0) {
    left = temporary + "/" + std::to_string(EndedProcessId());
    fs::create_directories(left);
  } else {
    Terminal term(home);
    ASSERT_TRUE(ReachMainMenu(term));
    left = temporary + "/" + std::to_string(term.pid());
    term.SendSignal(GetParam().signal_number);
    EXPECT_EQ(term.WaitForExit(), KilledBy(GetParam().signal_number));
  }
  WriteFileText(left + "/level.tmp", "a level of the ended game");
  ASSERT_TRUE(fs::exists(left));
  // And the temporary files of the rewrites of varn.cfg and varn.kbd it was
  // stopped in; one of a process that runs stays.
  const std::string ended = left.substr(temporary.size() + 1);
  const std::string rewrite = home.data() + "/varn.cfg." + ended + ".tmp";
  const std::string keymap_rewrite = home.data() + "/varn.kbd." + ended + ".tmp";
  const std::string running = home.data() + "/varn.cfg." + std::to_string(getppid()) + ".tmp";
  WriteFileText(rewrite, "half a configuration");
  WriteFileText(keymap_rewrite, "half a keymap");
  WriteFileText(running, "a configuration being written");
  // Files of that shape that are not the game's stay: a player's, and the
  // configuration file the start is asked to read with -c.
  const std::string notes = home.data() + "/notes.txt." + ended + ".tmp";
  const std::string settings = home.data() + "/mine." + ended + ".tmp";
  WriteFileText(notes, "a player's notes");
  WriteFileText(settings, ReadFileText(home.data() + "/varn.cfg"));
  EXPECT_EQ(RunOnce(home, {.arguments = {"-c", settings}}), ExitedWith(2));
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(FilesIn(temporary).empty());
  EXPECT_FALSE(fs::exists(rewrite));
  EXPECT_FALSE(fs::exists(keymap_rewrite));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(notes));
  EXPECT_TRUE(fs::exists(settings));
}

TEST(ProcessFolder, GoesAtTheEndWithWhatItHolds) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  const std::string own = home.data() + "/tmpdat/" + std::to_string(term.pid());
  ASSERT_TRUE(fs::is_directory(own));
  WriteFileText(own + "/level.tmp", "still here at the end");
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  EXPECT_FALSE(Contains(term.GetPrintedText(), "Could not remove directory"));
  EXPECT_FALSE(fs::exists(own));
}

}  // namespace
}  // namespace varn::test
