/*
 * Checks the folder setup, the sweeps of leftover files, whole-file replacement, bounded reads and
 * the version files against a real file system below a temporary home. A test arranges files
 * first, then calls SetUpUserFolders or the function in question, and compares what is left on
 * disk. Which leftovers may go depends on whether the process named in them still runs, so the
 * tests use the id of a reaped child for an ended process and the parent's id for a running one.
 * The current folder, HOME, the umask, the directory stack and the configuration file name belong
 * to the whole process, which is why the order of changing and resetting them matters. Failures
 * that end the program are run in death-test children.
 */
#include "core/folders.h"

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <iterator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_colors.h"
#include "core/platform.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::TempHome;
using test::WriteFileText;

using test::QuietFailure;

// The system-call numbers a seccomp filter compares are those of this
// machine's architecture.
constexpr uint32_t AuditArchitecture() {
#if defined(__aarch64__)
  return AUDIT_ARCH_AARCH64;
#else
  // Any target but aarch64 is taken for x86-64. On a third architecture the filter below would let
  // every call through, and the child would run to its end.
  return AUDIT_ARCH_X86_64;
#endif
}

// The mask drops the file type, so a private folder gives 0700 and not 040700. A link is followed
// to its target, and a path that cannot be examined gives 0, because the structure starts zeroed.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

TEST(Folders, SetUpCreatesPrivateFoldersAndCleanUpRemovesTheProcessFolder) {
  TempHome home;
  SetUpUserFolders();
  std::string process = home.data() + "/tmpdat/" + std::to_string(GetProcessId());
  EXPECT_EQ(GetPathSlot(DataFolder), home.data());
  EXPECT_EQ(GetPathSlot(BaseFolder), home.data());
  EXPECT_EQ(GetPathSlot(ProcessFolder), process);
  // The temporary home may itself be reached through a link, while the current folder is reported
  // with links resolved, hence the canonical form.
  EXPECT_EQ(GetPathSlot(StartFolder), fs::canonical(home.start()).string());
  for (const std::string& path : {home.data(), home.data() + "/tmpdat", process,
                                  home.data() + "/savedg"}) {
    EXPECT_TRUE(fs::is_directory(path)) << path;
    EXPECT_EQ(ModeOf(path), 0700u) << path;
  }
  CleanUpFolders();
  EXPECT_FALSE(fs::exists(process));
  // The folder above is shared by all running processes, so only the part of this one goes.
  EXPECT_TRUE(fs::exists(home.data() + "/tmpdat"));
}

TEST(Folders, OldFileNamesAreRenamedAtSetUp) {
  TempHome home;
  // The data folder has to exist with the old file in it before the setup runs, since the renaming
  // is part of the setup.
  fs::create_directories(home.data());
  WriteFileText(home.data() + "/.varn.cfg", "old");
  SetUpUserFolders();
  EXPECT_EQ(ReadFileText(home.data() + "/varn.cfg"), "old");
  EXPECT_FALSE(fs::exists(home.data() + "/.varn.cfg"));
}

TEST(Folders, WithoutHomeTheDataFolderLiesBelowTheStartFolder) {
  TempHome home;
  // Every path is absolute, so that changing folders never loses one.
  const std::string start = fs::canonical(home.start()).string();
  struct Case {
    const char* name;
    const char* home;  // nullptr: unset
    std::string data;
  };
  const Case cases[] = {
      {"unset", nullptr, start + "/.varn.data"},
      {"empty", "", start + "/.varn.data"},
      {"relative", "sub", start + "/sub/.varn.data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Step out of the start folder before deleting it; otherwise the process would stand in a
    // folder that no longer exists. It is then made anew, so that no case finds the data folder of
    // the one before.
    fs::current_path(home.root());
    fs::remove_all(home.start());
    // The relative case sets HOME to 'sub', which has to exist, as the setup does not create
    // missing parents of the data folder.
    fs::create_directories(home.start() + "/sub");
    fs::current_path(home.start());
    // Unset and empty are different states of the variable, and both have to lead to the start
    // folder.
    if (c.home == nullptr) {
      unsetenv("HOME");
    } else {
      setenv("HOME", c.home, 1);
    }
    SetUpUserFolders();
    EXPECT_EQ(GetPathSlot(DataFolder), c.data);
    EXPECT_EQ(GetPathSlot(TemporaryFolder), c.data + "/tmpdat");
    EXPECT_TRUE(fs::is_directory(c.data + "/savedg"));
    // The folder changes of a start must not lose the way.
    SaveCurrentDirectory();
    // With relative slots the second change would be looked up below the folder entered by the
    // first, and fail.
    ChangeToPathSlot(DataFolder);
    ChangeToPathSlot(SaveFolder);
    ChangeToPathSlot(DataFolder);
    RestoreCurrentDirectory();
    CleanUpFolders();
    EXPECT_FALSE(fs::exists(GetPathSlot(ProcessFolder)));
  }
}

// The id of a process that has ended (and been reaped).
int EndedProcessId() {
  pid_t child = fork();
  // _exit skips the exit handlers and the flushing of buffers copied from the test program, which
  // would otherwise run twice.
  if (child == 0) _exit(0);
  // Until it is reaped, an ended child keeps its id as a zombie and would still count as existing.
  waitpid(child, nullptr, 0);
  return static_cast<int>(child);
}

TEST(Folders, FoldersOfEndedProcessesAreRemovedAndOursWithWhatItHolds) {
  TempHome home;
  const std::string temporary = home.data() + "/tmpdat";
  const std::string ended = temporary + "/" + std::to_string(EndedProcessId());
  // The parent of the test program is still alive while the test runs, so its folder stands for
  // that of another running game.
  const std::string running = temporary + "/" + std::to_string(getppid());
  const std::string other = temporary + "/notes";
  // The nested folder makes the removal go down more than one level; 'notes' is no process id and
  // has to stay.
  for (const std::string& folder : {ended + "/deeper", running, other}) {
    fs::create_directories(folder);
  }
  WriteFileText(ended + "/level.tmp", "left behind");
  WriteFileText(ended + "/deeper/more.tmp", "left behind");
  // A link in a folder that goes is removed, not followed.
  WriteFileText(home.root() + "/precious", "kept");
  fs::create_symlink(home.root() + "/precious", ended + "/link");

  SetUpUserFolders();
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(ReadFileText(home.root() + "/precious"), "kept");

  // At the end our own folder goes with whatever is still in it.
  const std::string own = GetPathSlot(ProcessFolder);
  fs::create_directories(own + "/sub");
  WriteFileText(own + "/level.tmp", "ours");
  WriteFileText(own + "/sub/level.tmp", "ours");
  CleanUpFolders();
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(fs::exists(temporary));
}

// A program killed while it replaced a file leaves "<file>.<pid>.tmp"
// beside it; only such plain files of processes that ended go, and from
// the whole folder only those of the files the game replaces there: a
// player's file of that shape, and the configuration file named with -c
// whatever its name, stay.
TEST(Folders, TemporaryFilesOfEndedProcessesAreRemovedAndNothingElse) {
  TempHome home;
  const std::string ended = std::to_string(EndedProcessId());
  const std::string running = std::to_string(getppid());
  const std::string own = std::to_string(getpid());  // an earlier process of our number
  // Relative names resolve in the start folder of the temporary home, so this is the same folder
  // as home.start() + "/folder" in the loop below.
  fs::create_directories("folder");
  // Removed by the sweep for varn.cfg, and by the sweep of the whole folder.
  const struct {
    std::string name;
    bool removed;
    bool removed_from_folder;
  } cases[] = {
      {"varn.cfg." + ended + ".tmp", true, true},
      {"varn.cfg." + own + ".tmp", true, true},
      {"varn.cfg." + running + ".tmp", false, false},
      {"varn.cfg." + ended + ".tmp.bak", false, false},
      {"varn.cfg.0" + ended + ".tmp", false, false},
      {"varn.cfg.x" + ended + ".tmp", false, false},
      {"varn.cfg." + ended + ".txt", false, false},
      {"varn.cfg..tmp", false, false},
      {"varn.cfg" + ended + ".tmp", false, false},
      {"my.cfg." + ended + ".tmp", false, false},
      {"xvarn.cfg." + ended + ".tmp", false, false},
      {"notes.txt." + ended + ".tmp", false, false},
      {"mine." + ended + ".tmp", false, false},
      {"varn.kbd." + running + ".tmp", false, false},
      {"varn.kbd." + ended + ".tmp", false, true},
      {"varn.msg." + ended + ".tmp", false, true},
      {"varn.cnt." + ended + ".tmp", false, true},
      {"crypt.dat." + ended + ".tmp", false, true},
      {"HISCORE." + ended + ".tmp", false, true},
      {"ACHVMNTS." + own + ".tmp", false, true},
      {"." + ended + ".tmp", false, false},
  };
  // Each place goes through both sweeps, the narrow one first. With an ended id of 4711,
  // 'varn.cfg.4711.tmp' goes in the first sweep; 'HISCORE.4711.tmp' survives that one and goes in
  // the second; 'varn.cfg.04711.tmp' survives both, because an id is not written with a leading
  // zero.
  for (const std::string& place : {std::string("."), home.start() + "/folder"}) {
    SCOPED_TRACE(place);
    for (const auto& c : cases) WriteFileText(place + "/" + c.name, "a part of a file");
    // Only plain files: a link or a folder of that name is not the game's.
    const std::string link = place + "/varn.cfg." + std::to_string(EndedProcessId()) + ".tmp";
    // A fresh id for each of these names keeps them from colliding with the cases or with each
    // other.
    const std::string folder = place + "/varn.cfg." + std::to_string(EndedProcessId()) + ".tmp";
    fs::create_symlink("varn.cfg", link);
    fs::create_directory(folder);
    // Nor the configuration file named with -c.
    const std::string in_use = place + "/varn.cfg." + std::to_string(EndedProcessId()) + ".tmp";
    WriteFileText(in_use, "the player's settings");
    // The name is made absolute because the first place is '.'. It stays set during both sweeps
    // and is cleared at the end of the round.
    SetConfigurationFileName(fs::absolute(in_use).string());

    // For the current folder the bare file name is passed, so that a path without any folder part
    // is covered too.
    RemoveTemporaryFilesOfEndedProcesses(place == "." ? "varn.cfg" : place + "/varn.cfg");
    for (const auto& c : cases) {
      // Exactly one of the two has to hold: the file exists, or it was to be removed.
      EXPECT_NE(fs::exists(place + "/" + c.name), c.removed) << c.name;
    }
    // is_symlink looks at the link itself; exists would follow it to a 'varn.cfg' that this test
    // does not create.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::exists(in_use));

    // Works on what the first sweep left. A file already gone stays gone, so a case marked removed
    // has to be marked removed_from_folder as well.
    RemoveTemporaryFilesOfEndedProcessesIn(place);
    for (const auto& c : cases) {
      EXPECT_NE(fs::exists(place + "/" + c.name), c.removed_from_folder) << c.name;
      fs::remove(place + "/" + c.name);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::exists(in_use));
    SetConfigurationFileName("");
  }
}

// Every file the game replaces whole in the data folder, by its writer's
// name: what a killed rewrite of any of them left there goes at the next
// start, whatever else the folder holds.
TEST(Folders, TheStartSweepsTheLeftoversOfEveryFileReplacedWhole) {
  TempHome home;
  fs::create_directories(home.data());
  const std::string ended = std::to_string(EndedProcessId());
  // The names are listed here on their own instead of being taken from the sweep, so that one
  // dropped from the sweep shows up as a leftover. A new file replaced whole in the data folder
  // belongs in this list too.
  const char* const kReplacedWhole[] = {
      kDefaultConfigurationFileName, kKeymapFileName,
      kMessageColorsFileName,        kVersionFileName,
      kErrorReportFileName,          kGameCounterFileName,
      kGameSetupFileName,            kAccountFileName,
      kLessonLedgerFileName,         kQuickHintFileName,
      kChallengeLogFileName,         kCryptFileName,
      kAchievementsFileName,         kRoguelikeHighscoreFileName,
      kCustomHighscoreFileName,      kExplorationHighscoreFileName,
      kNetworkHighscoreFileName,     kChallengeHighscoreFileName,
      kStandardHighscoreFileName,
  };
  for (const char* name : kReplacedWhole) {
    WriteFileText(home.data() + "/" + name + "." + ended + ".tmp", "a part of a file");
  }
  // The counterpart: the same shape and the same ended process, but a name the game does not
  // write.
  WriteFileText(home.data() + "/mine." + ended + ".tmp", "the player's");
  SetUpUserFolders();
  for (const char* name : kReplacedWhole) {
    EXPECT_FALSE(fs::exists(home.data() + "/" + name + "." + ended + ".tmp")) << name;
  }
  EXPECT_TRUE(fs::exists(home.data() + "/mine." + ended + ".tmp"));
  CleanUpFolders();
}

// A file written whole in the data folder under a name the start's sweep
// does not know stops the test build, so that no new writer leaves its
// leftovers there unseen; a listed name and the configuration file named
// with -c, whatever its name, are written.
TEST(Folders, ReplacingAFileTheSweepDoesNotKnowStopsTheTestBuild) {
  TempHome home;
  SetUpUserFolders();
  const std::string in_use = home.data() + "/mine.cfg";
  WriteFileText(in_use, "the player's settings");
  SetConfigurationFileName(in_use);
  // 'mine.cfg' is accepted only because it is the configuration file in use at this moment; its
  // name is not among the listed ones.
  EXPECT_EQ(ReplaceWholeFile(in_use, "settings", 0644, false), FileWriteResult::Done);
  SetConfigurationFileName("");
  EXPECT_EQ(ReplaceWholeFile(home.data() + "/" + kLessonLedgerFileName, "ledger", 0644, false),
            FileWriteResult::Done);
  // Beside the data folder, any name.
  EXPECT_EQ(ReplaceWholeFile(home.start() + "/notes", "notes", 0644, false),
            FileWriteResult::Done);
  // EXPECT_DEATH accepts a signal as well as a non-zero exit code, so the test does not depend on
  // how the program is stopped.
  EXPECT_DEATH(
      {
        QuietFailure();
        ReplaceWholeFile(home.data() + "/varn.new", "new", 0644, false);
      },
      "'varn\\.new' is replaced whole in the data folder, but the start's sweep does not know "
      "its name");
  CleanUpFolders();
}

// A replaced file keeps the permissions it had, whatever mode its writer
// gives a new one; a new file takes that mode, less the umask.
TEST(Folders, AReplacedFileKeepsItsPermissions) {
  TempHome home;
  // The umask can be read only by setting it, so it is changed for a moment and put back at once.
  const mode_t umask_bits = umask(022);
  umask(umask_bits);
  const struct {
    int writer_mode;  // the user text files' and the records' modes
    int old_mode;     // 0: no file stood there
    int link_to_mode;  // a link stands there, to a file of this mode
    mode_t expected;
  } cases[] = {
      {0666, 0600, 0, 0600},
      {0666, 0640, 0, 0640},
      {0644, 0600, 0, 0600},
      {0644, 0640, 0, 0640},
      {0644, 0664, 0, 0664},
      {0666, 0, 0600, 0600},
      {0666, 0, 0, static_cast<mode_t>(0666 & ~umask_bits)},
      {0644, 0, 0, static_cast<mode_t>(0644 & ~umask_bits)},
  };
  // Two cases in numbers: with an old file of 0664 and a writer's mode of 0644 the result is 0664,
  // so the old mode wins even where it allows more. With no old file, a writer's mode of 0666 and
  // a umask of 022, it is 0666 & ~022 = 0644.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << "writer " << c.writer_mode << ", old "
                                    << c.old_mode << ", link to " << c.link_to_mode);
    // Clears what the previous case left. For a link, remove deletes the link and not its target,
    // so both names are removed.
    fs::remove("file");
    fs::remove("target");
    if (c.old_mode != 0) {
      WriteFileText("file", "old");
      // chmod sets the exact mode, whereas the mode of a newly created file would pass through the
      // umask.
      chmod("file", static_cast<mode_t>(c.old_mode));
    }
    if (c.link_to_mode != 0) {
      WriteFileText("target", "old");
      chmod("target", static_cast<mode_t>(c.link_to_mode));
      // A link counts as an old file with the mode of its target: the replacement takes over that
      // mode, but becomes a plain file itself.
      fs::create_symlink("target", "file");
    }
    ASSERT_EQ(ReplaceWholeFile("file", "new", c.writer_mode, false), FileWriteResult::Done);
    EXPECT_EQ(ReadFileText("file"), "new");
    EXPECT_FALSE(fs::is_symlink("file"));
    EXPECT_EQ(ModeOf("file"), c.expected);
  }
}

// Replaces `path` in a child process that is stopped the moment the
// temporary file's mode is set (fchmod), as a program killed there would
// be; returns the child's id, 0 when it ran to an end instead.
pid_t ReplaceStoppedBeforeTheModeIsSet(const std::string& path, int writer_mode) {
  const pid_t child = fork();
  if (child == 0) {
    // No core file: the stop is the test's.
    const rlimit no_core{0, 0};
    // A kill by the filter raises SIGSYS, whose default action dumps core.
    setrlimit(RLIMIT_CORE, &no_core);
    // The filter first loads the architecture. If it matches, the jump skips the ALLOW that
    // follows; if not, the call is let through, as its number would mean something else. Then the
    // call number is loaded: fchmod falls through to KILL_PROCESS, while any other number skips
    // that to the last ALLOW.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AuditArchitecture(), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmod, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // The kernel accepts a filter from an unprivileged process only after no_new_privs is set, so
    // this order is fixed.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
      _exit(2);
    }
    // Reaching the line after this call means that no fchmod was made. Both ways out through _exit
    // give the parent 0.
    ReplaceWholeFile(path, "new", writer_mode, false);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Only SIGSYS proves that the filter stopped the child; a crash of another kind gives 0 as well.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS ? child : 0;
}

// Not even for a moment does the temporary file allow more than the file it
// replaces: a program stopped before it set the temporary file's mode
// leaves it no more readable than the old file.
TEST(Folders, AReplacedFilesTemporaryNeverAllowsMoreThanTheOldFile) {
  TempHome home;
  // A fixed umask keeps the result independent of the caller's. With a strict one such as 077, a
  // temporary file created too openly would go unnoticed.
  const mode_t umask_bits = umask(022);
  for (const int old_mode : {0600, 0640, 0400}) {
    for (const int writer_mode : {0644, 0666}) {
      SCOPED_TRACE(testing::Message() << std::oct << "old " << old_mode << ", writer "
                                      << writer_mode);
      WriteFileText("file", "old");
      chmod("file", static_cast<mode_t>(old_mode));
      const pid_t stopped = ReplaceStoppedBeforeTheModeIsSet("file", writer_mode);
      ASSERT_NE(stopped, 0) << "the writer was not stopped at its fchmod";
      // The temporary file carries the id of the process that wrote it, here the child's, not that
      // of the test program.
      const std::string temporary = "file." + std::to_string(stopped) + ".tmp";
      ASSERT_TRUE(fs::exists(temporary));
      // Keeps the bits the temporary file has beyond the old one. For an old mode of 0640, a
      // temporary file of 0644 would leave 0004 and fail, while 0600 leaves 0.
      EXPECT_EQ(ModeOf(temporary) & ~static_cast<mode_t>(old_mode), 0u)
          << std::oct << "the temporary file's mode " << ModeOf(temporary);
      // The child was stopped before the new file took the old one's place, so the old content has
      // to be whole.
      EXPECT_EQ(ReadFileText("file"), "old");
      fs::remove(temporary);
    }
  }
  umask(umask_bits);
}

TEST(Folders, BoundedReadTakesOnlyPlainFilesUpToTheLimit) {
  TempHome home;
  WriteFileText("small", "0123456789");
  WriteFileText("empty", "");
  mkfifo("pipe", 0600);  // opening it to read would wait for a writer
  fs::create_directory("folder");
  // Reading this device never comes to an end, so the check for a plain file has to look through
  // the link at its target.
  fs::create_symlink("/dev/zero", "endless");
  // A link to itself cannot be resolved; opening it fails with ELOOP, which is checked at the end.
  fs::create_symlink("loop", "loop");
  struct Case {
    const char* path;
    long long limit;
    FileReadResult result;
    std::string text;
    // The file's real size, expected only with kTooLarge; the other results leave it 0.
    long long size;
  };
  // The limit is inclusive: ten bytes with a limit of 10 are read, while with a limit of 9 the
  // text stays empty and the size tells 10. An empty file with a limit of 0 is still a successful
  // read.
  const Case cases[] = {
      {"small", 10, FileReadResult::kRead, "0123456789", 0},
      {"small", 9, FileReadResult::kTooLarge, "", 10},
      {"empty", 0, FileReadResult::kRead, "", 0},
      {"missing", 10, FileReadResult::kMissing, "", 0},
      {"pipe", 10, FileReadResult::kNotPlain, "", 0},
      {"folder", 10, FileReadResult::kNotPlain, "", 0},
      {"endless", 10, FileReadResult::kNotPlain, "", 0},
      {"loop", 10, FileReadResult::kUnreadable, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    BoundedFile file = ReadBoundedFile(c.path, c.limit);
    EXPECT_EQ(file.result, c.result);
    EXPECT_EQ(file.text, c.text);
    EXPECT_EQ(file.size, c.size);
  }
  EXPECT_EQ(ReadBoundedFile("loop", 10).error_number, ELOOP);
}

// One way to make the setup fail: prepare spoils the temporary home or HOME before the setup runs,
// and message is the pattern the output has to match. The name becomes part of the test's name.
struct UnusableFolder {
  const char* name;
  void (*prepare)(const TempHome&);
  const char* message;
};

const UnusableFolder kUnusableFolders[] = {
      {"FileWhereTheDataFolderBelongs",
       [](const TempHome& h) { WriteFileText(h.data(), "not a folder"); },
       "Couldn't create data file directory '.*/home/.varn.data' \\[IS\\]\\.\\s+\\(File\\s+exists\\)"},
      {"FileWhereTheSaveFolderBelongs",
       [](const TempHome& h) {
         // The data folder has to be there already, so that the setup gets past it and fails at
         // the save folder.
         fs::create_directories(h.data());
         WriteFileText(h.data() + "/savedg", "");
       },
       "Couldn't create save file directory '.*/savedg' \\[IS\\]\\.\\s+\\(File\\s+exists\\)"},
      {"MissingParentOfTheHomeFolder",
       [](const TempHome& h) { setenv("HOME", (h.root() + "/no/such/home").c_str(), 1); },
       "Couldn't create data file directory '.*/no/such/home/.varn.data' \\[IS\\]\\.\\s+\\(No\\s+such\\s+file\\s+"
       "or\\s+directory\\)"},
      {"AVeryLongHomeFolder",
       [](const TempHome& h) {
         // Adds four names of 200 characters, 804 characters with the slashes. Each name stays
         // below the usual limit of 255, and since none of the folders exists, creating the data
         // folder fails. The pattern checks that the end of the long path is still printed.
         std::string deep = h.root();
         for (int i = 0; i < 4; ++i) deep += "/" + std::string(200, 'h');
         setenv("HOME", deep.c_str(), 1);
       },
       "Couldn't create data file directory '.*hhhhhhhh/.varn.data' \\[IS\\]"},
};

// GoogleTest runs suites whose names end in DeathTest before the others.
class UnusableFoldersDeathTest : public testing::TestWithParam<UnusableFolder> {};

TEST_P(UnusableFoldersDeathTest, StopWithAClearMessage) {
  TempHome home;
  // Runs in the test process before the child is started, so the child finds both the files and
  // the changed HOME.
  GetParam().prepare(home);
  EXPECT_EXIT((QuietFailure(), SetUpUserFolders()), testing::ExitedWithCode(1), GetParam().message);
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique, so
// the entries of the table have to keep to that.
std::string UnusableFolderName(const testing::TestParamInfo<UnusableFolder>& folder) {
  return folder.param.name;
}

INSTANTIATE_TEST_SUITE_P(FoldersDeathTest, UnusableFoldersDeathTest,
                         testing::ValuesIn(kUnusableFolders), UnusableFolderName);

TEST(FoldersDeathTest, StartingInsideTheTemporaryFolderIsRefused) {
  TempHome home;
  fs::create_directories(home.data() + "/tmpdat");
  fs::current_path(home.data() + "/tmpdat");
  EXPECT_EXIT((QuietFailure(), SetUpUserFolders()), testing::ExitedWithCode(1),
              "VARN must be started from a directory other than '.*/tmpdat'\\.");
}

TEST(FoldersDeathTest, DirectoryStackHoldsSixFolders) {
  TempHome home;
  SetUpUserFolders();
  // These saves just fit; the next one, made in the child, is one too many. The entries of this
  // process remain and are taken off at the end.
  for (int i = 0; i < kDirectoryStackDepth; ++i) SaveCurrentDirectory();
  EXPECT_EXIT((QuietFailure(), SaveCurrentDirectory()), testing::ExitedWithCode(1),
              "Directory stack overflow in 'SaveCurrentDirectory'\\.");
  for (int i = 0; i < kDirectoryStackDepth; ++i) RestoreCurrentDirectory();
}

TEST(FoldersDeathTest, RestoringFromAnEmptyDirectoryStackStops) {
  TempHome home;
  SetUpUserFolders();
  // Relies on an empty stack: the tests above that save folders restore them just as often.
  EXPECT_EXIT((QuietFailure(), RestoreCurrentDirectory()), testing::ExitedWithCode(1),
              "Directory stack empty in 'RestoreCurrentDirectory'\\.");
}

TEST(Folders, FindFreeFileNameNumbersTheStem) {
  TempHome home;
  // A name that is free comes back unchanged. Otherwise a number counting from 1 is put before the
  // first dot, so 'a.b.c' gives 'a1.b.c' and not 'a.b1.c'; a name without a dot gets it at the
  // end.
  EXPECT_EQ(FindFreeFileName("abc.flg"), "abc.flg");
  WriteFileText("abc.flg", "");
  EXPECT_EQ(FindFreeFileName("abc.flg"), "abc1.flg");
  WriteFileText("abc1.flg", "");
  EXPECT_EQ(FindFreeFileName("abc.flg"), "abc2.flg");
  WriteFileText("a.b.c", "");
  EXPECT_EQ(FindFreeFileName("a.b.c"), "a1.b.c");
  WriteFileText("plain", "");
  EXPECT_EQ(FindFreeFileName("plain"), "plain1");
}

TEST(Folders, OutdatedVersionedFileIsKeptUnderTheFirstFreeNumber) {
  const std::string version = "# DO NOT CHANGE: [Test file version 2]\n";
  struct Case {
    const char* name;
    const char* content;
    bool renamed;
  };
  // The version line has to match including its line end, so the line alone without one counts as
  // outdated. A byte-order mark and CR LF line ends are overlooked.
  const Case cases[] = {
      {"current", "# DO NOT CHANGE: [Test file version 2]\nkey=1\n", false},
      // Files saved on another system are current as well.
      {"CR before the line ends", "# DO NOT CHANGE: [Test file version 2]\r\nkey=1\r\n", false},
      {"byte-order mark", "\xEF\xBB\xBF# DO NOT CHANGE: [Test file version 2]\nkey=1\n", false},
      {"version line alone, without its end", "# DO NOT CHANGE: [Test file version 2]", true},
      {"older", "# DO NOT CHANGE: [Test file version 1]\nkey=1\n", true},
      {"empty", "", true},
      {"binary junk", "\x7f\x01\xff\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new home for each case, so that a backup made by the case before does not take the number
    // 2.
    TempHome home;
    // Empties the queue of messages, so that the count below covers this case alone.
    TakeSystemMessages();
    // With the numbers 0 and 1 taken, the first free one is 2.
    WriteFileText("test.cfg.0", "first backup");
    WriteFileText("test.cfg.1", "second backup");
    WriteFileText("test.cfg", c.content);
    UpdateVersionedFile("test.cfg", version, "'%s' in '%s' was outdated and is now '%s'.");
    EXPECT_EQ(fs::exists("test.cfg"), !c.renamed);
    if (c.renamed) {
      EXPECT_EQ(ReadFileText("test.cfg.2"), c.content);
      auto notices = TakeSystemMessages();
      ASSERT_EQ(notices.size(), 1u);
      EXPECT_NE(notices[0].find("is now 'test.cfg.2'"), std::string::npos);
    } else {
      EXPECT_TRUE(TakeSystemMessages().empty());
    }
    // A backup that was there before must not be overwritten.
    EXPECT_EQ(ReadFileText("test.cfg.0"), "first backup");
  }
}

TEST(Folders, VersionFileIsWrittenOnceWithTheFirstStartNotice) {
  struct Case {
    const char* name;
    std::string existing;  // "-" for no file
    bool notice;
  };
  // The strings with zero bytes are built with an explicit length, since a plain literal would end
  // at the first zero. Only the exact four bytes count as current: three of them, or a longer
  // file, lead to a rewrite and a notice.
  const Case cases[] = {
      {"missing", "-", true},
      {"three bytes", std::string("\x01\x00\x00", 3), true},
      {"other version", std::string("\x01\x01\x00\x00", 4), true},
      {"current", std::string("\x01\x00\x00\x00", 4), false},
      {"much too long", std::string(100, '\x01'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempHome home;
    SetUpUserFolders();
    // Done after the setup, so that messages of the setup itself are not counted as the notice.
    TakeSystemMessages();
    if (c.existing != "-") WriteFileText(home.data() + "/varn.ver", c.existing);
    CheckVersionFile();
    EXPECT_EQ(ReadFileText(home.data() + "/varn.ver"), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(TakeSystemMessages().size(), c.notice ? 1u : 0u);
  }
}

TEST(FoldersDeathTest, AVersionFileThatCannotBeUsedIsAnExternalProblem) {
  TempHome home;
  SetUpUserFolders();
  // A folder in the file's place is rejected for its kind; the link to itself further down cannot
  // be opened at all and gives the other message.
  fs::create_directory(home.data() + "/varn.ver");
  // An external problem is logged as a warning; an internal one as an error.
  EXPECT_EXIT((QuietFailure(), CheckVersionFile()), testing::ExitedWithCode(1),
              "WARN  : The version file 'varn.ver' in '.*/home/.varn.data' is not a plain file. "
              "Please move it out of the way.");
  // The folder has to go first, as a link cannot be created under a name that is taken.
  fs::remove(home.data() + "/varn.ver");
  fs::create_symlink("varn.ver", home.data() + "/varn.ver");
  EXPECT_EXIT((QuietFailure(), CheckVersionFile()), testing::ExitedWithCode(1),
              "WARN  : Could not read the version file 'varn.ver'");
  // Neither of the two children may have left a bug report.
  EXPECT_FALSE(fs::exists(home.data() + "/varn.err"));
}

TEST(FoldersDeathTest, AStartFolderThatIsGoneIsAnExternalProblem) {
  TempHome home;
  fs::create_directories(home.root() + "/gone");
  fs::current_path(home.root() + "/gone");
  // Linux lets a process stay in a folder that has been removed, but asking for the current path
  // then fails. The folder is therefore entered first and removed afterwards.
  fs::remove(home.root() + "/gone");
  EXPECT_EXIT((QuietFailure(), SetUpUserFolders()), testing::ExitedWithCode(1),
              "WARN  : Can't determine current directory");
  EXPECT_FALSE(fs::exists(home.data() + "/varn.err"));
}

TEST(Folders, SaveFolderScanMatchesTheWholeExtension) {
  TempHome home;
  SetUpUserFolders();
  // 'hero.svg.bak' contains the extension without ending in it, and 'noext' has none; both have to
  // be passed over.
  for (const char* name : {"hero.svg", "hero.svg.bak", "other.bak", "noext", "x.svg"}) {
    WriteFileText(home.data() + "/savedg/" + name, "");
  }
  // The scan is opened once, then each call gives the next match until an empty string marks the
  // end, and it is closed last.
  OpenSaveFolderScan();
  std::vector<std::string> found;
  for (std::string name = NextFileWithExtension(".svg"); !name.empty();
       name = NextFileWithExtension(".svg")) {
    found.push_back(name);
  }
  CloseSaveFolderScan();
  // A folder is read in no particular order, so the names are sorted before the comparison.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"hero.svg", "x.svg"}));
}

}  // namespace
}  // namespace varn
