/*
 * Provokes fatal errors, external problems and a termination signal in child processes, then
 * checks the printed text, the exit code and what is left on disk. The fixture gives each of its
 * tests a temporary home, clears the flags and sets up the user folders; the installed hooks read
 * those flags when a failure occurs. What a child changes in memory is lost to the test, but the
 * files it writes or removes can be seen afterwards, so the bug report is read once the child has
 * ended.
 */
#include "core/failure.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/folders.h"
#include "core/platform.h"
#include "core/version.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::TempHome;

using test::QuietFailure;

// The hooks read these flags at the moment of the failure, so a test may set them after
// InstallHooks, but has to do so before the child is started.
bool playing = false;
bool saving = false;
bool lock_held = false;
int crash_saves = 0;

// A crash save that fails itself. The flag is set before the second FatalError, so that the hook
// already tells of a save in progress when that error is handled.
void SecondFailureDuringSave() {
  ++crash_saves;
  saving = true;
  FatalError("The save file could not be written.");
}

// Passing nullptr installs no crash save; the tests that do so leave playing false.
void InstallHooks(void (*crash_save)()) {
  FailureHooks hooks;
  hooks.game_in_progress = [] { return playing; };
  hooks.save_operation_in_progress = [] { return saving; };
  hooks.highscore_lock_held = [] { return lock_held; };
  hooks.crash_save = crash_save;
  SetFailureHooks(hooks);
}

class FailureDeathTest : public testing::Test {
 protected:
  // The flags are globals and outlive a test, so a value left by one would change the next.
  void SetUp() override {
    playing = false;
    saving = false;
    lock_held = false;
    SetUpUserFolders();
  }
  std::string BugReport() const { return ReadFileText(home_.data() + "/varn.err"); }
  std::string ProcessFolder() const {
    return home_.data() + "/tmpdat/" + std::to_string(GetProcessId());
  }
  TempHome home_;
};

TEST_F(FailureDeathTest, FatalErrorReportsQuotesAndWritesTheBugReport) {
  InstallHooks(nullptr);
  // A long data folder puts the report's path on the line below.
  EXPECT_EXIT((QuietFailure(), FatalError("Illegal direction (%d) while modifying position.", 9)),
              testing::ExitedWithCode(1),
              "Fatal error:\n\"Illegal direction \\(9\\) while modifying position\\.\"(.|\n)*"
              "Trying to dump\\s'.*/\\.varn\\.data/varn\\.err.\\.\\.\\.\\s+successful\\.\\s+:-\\)");
  std::string report = BugReport();
  EXPECT_NE(report.find("Version " VARN_VERSION " (Linux ELF)\n"), std::string::npos);
  EXPECT_NE(report.find("Error: Illegal direction (9) while modifying position.\n"),
            std::string::npos);
  EXPECT_EQ(report.find("Chained"), std::string::npos);
  EXPECT_NE(report.find("Partial Game State Dump"), std::string::npos);
}

TEST_F(FailureDeathTest, BeforeTheDataFolderIsKnownNoReportFileIsWritten) {
  InstallHooks(nullptr);
  // An empty slot turns the report's path into '/varn.err', at the root of the file system.
  SetPathSlot(DataFolder, "");
  // Another program's file of that name may stand there: it must stay as it is.
  std::error_code error;
  // With an error code passed in, a missing file is reported through it instead of thrown, and
  // existed becomes false.
  auto before = fs::last_write_time("/varn.err", error);
  bool existed = !error;
  EXPECT_EXIT((QuietFailure(), FatalError("Too early.")), testing::ExitedWithCode(1),
              "Trying to dump '/varn\\.err'\\.\\.\\.\\s*failed");
  if (existed) {
    EXPECT_EQ(fs::last_write_time("/varn.err"), before);
  } else {
    EXPECT_FALSE(fs::exists("/varn.err"));
  }
}

TEST_F(FailureDeathTest, AFatalErrorDuringTheCrashSaveGivesAChainedReport) {
  InstallHooks(SecondFailureDuringSave);
  // With a game in progress the first FatalError runs the crash save, which raises the second.
  playing = true;
  EXPECT_EXIT((QuietFailure(), FatalError("Items out of place.")), testing::ExitedWithCode(1),
              "Original fatal error:\n\"Items out of place\\.\"(.|\n)*"
              "Fatal error:\n\"The save file could not be written\\.\"");
  std::string report = BugReport();
  EXPECT_NE(report.find("Chained error report:\nError 1: Items out of place.\n"
                        "Error 2: The save file could not be written.\n"),
            std::string::npos);
}

TEST_F(FailureDeathTest, FatalErrorRemindsOfAHeldHighscoreLock) {
  InstallHooks(nullptr);
  lock_held = true;
  EXPECT_EXIT((QuietFailure(), FatalError("x")), testing::ExitedWithCode(1),
              "remove the file 'VARN_HS\\.LCK' in the directory\\s+'.*\\.varn\\.data'");
}

TEST_F(FailureDeathTest, ExternalProblemShowsTheBoxAndRemovesTheProcessFolder) {
  InstallHooks(nullptr);
  EXPECT_EXIT((QuietFailure(), AbortForExternalProblem("Unknown option: '%s' (try 'varn -h').", "-x")),
              testing::ExitedWithCode(1),
              "/\\*\n \\* VARN session aborted due to an external problem\\.\n"
              " \\* Problem Description: Unknown option: '-x' \\(try 'varn -h'\\)\\.\n \\*/\n"
              "(.|\n)*\\[Press ENTER to continue\\]");
  EXPECT_FALSE(fs::exists(ProcessFolder()));
  EXPECT_FALSE(fs::exists(home_.data() + "/varn.err"));
}

TEST_F(FailureDeathTest, TerminationSignalEndsTheSessionInOrder) {
  InstallHooks([] { std::fprintf(stderr, "crash save\n"); });
  playing = true;
  InstallSignalHandlers();
  // The child has to leave with exit code 1; death by the signal itself would not match
  // ExitedWithCode. The pattern also fixes the order: the crash save comes before the closing
  // message.
  EXPECT_EXIT(
      {
        QuietFailure();
        raise(SIGTERM);
        EndProgramIfTerminationRequested();
        std::fprintf(stderr, "still running\n");
      },
      testing::ExitedWithCode(1), "crash save\n(.|\n)*The session was ended by signal 15\\.");
  EXPECT_FALSE(fs::exists(ProcessFolder()));
}

TEST_F(FailureDeathTest, FailuresInsideTheFailurePathCannotLoop) {
  // A fatal error from the directory stack itself, reported while the stack
  // is full: the report must neither recurse nor lose its file.
  InstallHooks(nullptr);
  // Filling the stack out here leaves a single further save in the child to overflow it.
  for (int i = 0; i < kDirectoryStackDepth; ++i) SaveCurrentDirectory();
  EXPECT_EXIT((QuietFailure(), SaveCurrentDirectory()), testing::ExitedWithCode(1),
              "Directory stack overflow");
  // The overflow happened in the child; this process still holds its entries and takes them off
  // for the tests that follow.
  for (int i = 0; i < kDirectoryStackDepth; ++i) RestoreCurrentDirectory();
  EXPECT_NE(BugReport().find("Error: Directory stack overflow in 'SaveCurrentDirectory'."),
            std::string::npos);
}

TEST(Failure, MinorErrorsGoOnAndOnlyInternalOnesAskForAReport) {
  TempHome home;
  testing::internal::CaptureStdout();
  ReportMinorError(0, "Missing '='.");
  ReportMinorError(1, "Items out of synch (%d:%d -> %d).", 1, 2, 3);
  std::string text = testing::internal::GetCapturedStdout();
  size_t user_error = text.find("[ERROR: Missing '='.]");
  // find gives the first match, so a notice printed ahead of the user's error would fail the
  // comparison below.
  size_t notice = text.find("[A minor internal error has occurred.]");
  ASSERT_NE(user_error, std::string::npos);
  ASSERT_NE(notice, std::string::npos);
  EXPECT_GT(notice, user_error);  // a user's file error asks for no report
  EXPECT_LT(notice, text.find("[ERROR: Items out of synch (1:2 -> 3).]"));
}

}  // namespace
}  // namespace varn
