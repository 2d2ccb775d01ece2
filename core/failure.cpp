#include "core/failure.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/plain_output.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"

#if defined(VARN_TEST_SEAMS) && defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace varn {

namespace {

// Every failure message is cut to this length, as the bug report expects.
constexpr int kFailureMessageLimit = 1999;

FailureHooks hooks;
std::string stored_fatal_message;
bool fatal_output_done = false;
bool bug_report_shown = false;
bool crash_save_running = false;
// A failure while the failure path reports another is expected once (during
// the crash save); anything deeper only says what happened and leaves.
int failure_depth = 0;
constexpr int kDeepestFailure = 2;

bool Ask(bool (*hook)()) { return hook != nullptr && hook(); }

// The '~' rule reaches the message's own text only: what it quotes (an
// option, a file's line) is shown as the player wrote it.
std::string FormatFailure(const char* format, va_list arguments) {
  return FormatOwnTildesV(kFailureMessageLimit, format, arguments);
}

void CrashSaveIfPlaying(const std::string& message) {
  if (crash_save_running || Ask(hooks.save_operation_in_progress) || !Ask(hooks.game_in_progress)) {
    return;
  }
  stored_fatal_message = message;
  crash_save_running = true;
  if (hooks.crash_save != nullptr) hooks.crash_save();
  crash_save_running = false;
}

void CloseScreenOnce() {
  if (IsScreenOpen() && !fatal_output_done) {
    SetCursorVisible(true);
    CloseScreen();
  }
}

void DeleteLevelFilesIfSafe() {
  if (Ask(hooks.save_operation_in_progress) || Ask(hooks.startup_in_progress)) return;
  if (hooks.delete_temporary_level_files != nullptr) hooks.delete_temporary_level_files();
}

// A message in double quotes whose continuation lines stand one column in;
// '#' is shown as it is.
void PrintQuotedMessage(const std::string& message) {
  SetPlainLiteral(true);
  SetPlainIndent(1);
  PrintPlain("\"%s\"", message.c_str());
  SetPlainIndent(0);
  SetPlainLiteral(false);
}

void ShowBugReportInstructions(const std::string& first, const std::string& current) {
  PrintPlain("Please report this problem to the Halvane team at %s and "
             "note down the following things:\n",
             kBugReportAddress);
  PrintPlain("* the version number of this game,\n");
  PrintPlain("* the exact and detailed error message,\n");
  PrintPlain("* the operating system you are using to play VARN,\n");
  PrintPlain("* what you did when the bug happened.\n\n");
  PrintPlain(
      "Please do not send saved games, screenshots of the whole desktop or core "
      "dumps unless we ask for them: they rarely help and often do not reach us.\n\n");
  PrintPlain(
      "Please do not report a problem that comes from a modified binary or from "
      "hand-edited data files; we cannot reproduce what we did not build.\n\n");
  PlainPressEnter();
  PrintPlain("----------------------------------------------------------\n");
  PrintPlain("To simplify this procedure VARN will now try to create a\n");
  PrintPlain("file called 'varn.err' in the data directory. It will\n");
  PrintPlain("contain some of the information required in a bug report.\n\n");
  PrintPlain("Find the file and include it in emails you might submit.\n");
  PrintPlain(
      "If you would like to be named in the credits for your report, please give "
      "your full name in your mail.\n\n");
  PrintPlain("Trying to dump '%s%cvarn.err'...", GetPathSlot(DataFolder).c_str(), '/');
  if (WriteBugReportFile(first, current) == 0) {
    PrintPlain("successful. :-)\n\n");
  } else {
    PrintPlain("failed :-(\n\n");
  }
  PrintPlain("----------------------------------------------------------\n");
  PlainPressEnter();
  PrintPlain(
      "Before you write, you may want to look at the known problems on the Halvane "
      "web site (https://halvane.example/known-problems); your problem may already "
      "be known and even have a workaround.\n");
  PlainPressEnter();
  PrintPlain("\n\n");
  bug_report_shown = true;
}

[[noreturn]] void LeaveProgram();

// Counts one more failure in progress; past the expected depth it leaves.
void EnterFailure(const std::string& message) {
  if (++failure_depth <= kDeepestFailure) return;
  std::fprintf(stderr, "\nVARN stopped after a further error: %s\n", message.c_str());
  LeaveProgram();
}

// A lock on the shared high-score files must not outlive its holder.
void ReleaseHighscoreLockIfHeld() {
  if (Ask(hooks.highscore_lock_held) && hooks.release_highscore_lock != nullptr) {
    hooks.release_highscore_lock();
  }
}

[[noreturn]] void LeaveProgram() {
  ReleaseHighscoreLockIfHeld();
  CleanUpFolders();
  std::fflush(stdout);
  std::exit(1);
}

}  // namespace

void SetFailureHooks(const FailureHooks& new_hooks) { hooks = new_hooks; }

const FailureHooks& GetFailureHooks() { return hooks; }

const std::string& StoredFatalMessage() { return stored_fatal_message; }

void ReportMinorError(int internal, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string message = FormatFailure(format, arguments);
  va_end(arguments);
  SetFlushInput(true);
  LogWarning("%s", message.c_str());
  if (!IsScreenOpen()) {
    if (internal == 1) {
      PrintPlain("[A minor internal error has occurred.]\n");
      PrintPlain("[Please report it to the Halvane team at %s.]\n", kBugReportAddress);
      PrintPlain("[Please note down the error message completely before doing that.]\n");
    }
    PrintPlain("[ERROR: %s]\n", message.c_str());
    return;
  }
  // On the screen every line waits until the player has read it.
  ForceMoreForNextMessage();
  FlushMessageLine();
  Beep();
  if (internal == 1) {
    PrintMessage("[A minor internal error has occurred.]");
    ForceMoreNow();
    PrintMessage("[Please report it to the Halvane team at %s.]", kBugReportAddress);
    ForceMoreNow();
    PrintMessage("[Please note down the error message completely before doing that.]");
    ForceMoreNow();
  }
  PrintMessage("[ERROR: %s]", message.c_str());
  ForceMoreNow();
}

void AbortForExternalProblem(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string message = FormatFailure(format, arguments);
  va_end(arguments);
  EnterFailure(message);
  LogWarning("%s", message.c_str());
  CrashSaveIfPlaying(message);
  CloseScreenOnce();
  DeleteLevelFilesIfSafe();

  PrintPlain("/*\n");
  PrintPlain("#* VARN session aborted due to an external problem.\n");
  PrintPlain("#* Problem Description:#");
  SetPlainIndent(24);
  PrintPlain("%s", message.c_str());
  SetPlainIndent(0);
  PrintPlain("\n#*/\n\n\n");
  PrintPlain("[Press ENTER to continue]");
  // The terminal is back in line mode, so this waits for Enter; a closed
  // input simply goes on.
  PlainWaitForEnter();
  LeaveProgram();
}

void FatalError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string current = FormatFailure(format, arguments);
  va_end(arguments);
  std::string first;
  EnterFailure(current);
  LogError("%s", current.c_str());
  CrashSaveIfPlaying(current);
  CloseScreenOnce();
  fatal_output_done = true;

  if (!stored_fatal_message.empty() && stored_fatal_message != current) {
    PrintPlain("\n\nOriginal fatal error:\n");
    PrintQuotedMessage(stored_fatal_message);
    PrintPlain("\n");
    first = stored_fatal_message;
    stored_fatal_message.clear();
  }
  PrintPlain("\n\nFatal error:\n");
  PrintQuotedMessage(current);
  PrintPlain("\n\n");
  ReleaseHighscoreLockIfHeld();
  if (Ask(hooks.highscore_lock_held)) {
    PrintPlain(
        "Please make sure that you remove the file 'VARN_HS.LCK' in the directory '%s' "
        "before you start your next game!\n\n",
        GetPathSlot(BaseFolder).c_str());
  }
  PlainPressEnter();
  PrintPlain("\n\n");
  if (!bug_report_shown) ShowBugReportInstructions(first, current);
  DeleteLevelFilesIfSafe();
  LeaveProgram();
}

int WriteBugReportFile(const std::string& first, const std::string& second) {
  // The full path, not the directory stack: the failure being reported may
  // be the stack's own.
  // Before the data folder is known there is no place of ours to write to
  // (an empty slot would put the file at the root of the file system).
  if (GetPathSlot(DataFolder).empty()) return 1;
  std::string report = "\nBasic VARN Bug Report Data\n";
  report += "--------------------------\n\n";
  report += "Version " VARN_VERSION " (Linux ELF)\n";
  if (!first.empty() && !second.empty()) {
    report += "Chained error report:\n";
    report += "Error 1: " + first + "\n";
    report += "Error 2: " + second + "\n";
  } else if (!first.empty() || !second.empty()) {
    report += "Error: " + (first.empty() ? second : first) + "\n";
  }
  report += "\n\nPartial Game State Dump\n";
  report += "-----------------------\n";
  if (hooks.game_state_dump != nullptr) report += hooks.game_state_dump();
  // Written beside the old report and renamed over it, never through a
  // link standing at either name.
  const std::string path = GetPathSlot(DataFolder) + "/" + kErrorReportFileName;
  return ReplaceWholeFile(path, report, 0644, false) == FileWriteResult::Done ? 0 : 1;
}

void EndProgramIfTerminationRequested() {
  int signal_number = PendingTerminationSignal();
  if (signal_number == 0) return;
  std::string message = Format("The session was ended by signal %d.", signal_number);
  LogWarning("%s", message.c_str());
  CrashSaveIfPlaying(message);
  CloseScreenOnce();
  DeleteLevelFilesIfSafe();
  PrintPlain("%s\n", message.c_str());
  LeaveProgram();
}

#ifdef VARN_TEST_SEAMS
void EndProgramAtEndOfKeys() {
  const std::string message = "The key file has ended.";
  LogInfo("%s", message.c_str());
  CrashSaveIfPlaying(message);
  CloseScreenOnce();
  DeleteLevelFilesIfSafe();
  PrintPlain("%s\n", message.c_str());
  CleanUpFolders();
  std::fflush(stdout);
#ifdef __SANITIZE_ADDRESS__
  // The leak check runs now, while the game's containers still hold what
  // they own; at exit the static destructors would have freed them first,
  // and whatever they held would count as leaked.
  __lsan_do_leak_check();
#endif
  std::exit(0);
}
#endif

}  // namespace varn
