// The three levels on which the game reports a failure. FatalError is for
// impossible states and misuse of an interface, AbortForExternalProblem for
// files, folders, memory and the terminal, ReportMinorError for problems
// that play survives. Both fatal levels save a running game first.
#pragma once

#include <string>

namespace varn {

// Where players report problems; every bug-report line names it.
inline constexpr const char* kBugReportAddress = "bugs@halvane.example";

[[noreturn]] void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void AbortForExternalProblem(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
// internal = 1 for an inconsistency inside the game, 0 for a user's file.
void ReportMinorError(int internal, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes varn.err into the data folder; 0 on success, 1 on failure.
int WriteBugReportFile(const std::string& first_message, const std::string& second_message);

// Core cannot see the game, so the game tells it how to reach the state the
// failure path needs. Every hook may be left empty.
struct FailureHooks {
  bool (*game_in_progress)() = nullptr;            // a session has started
  bool (*save_operation_in_progress)() = nullptr;  // a save or level file operation runs
  bool (*startup_in_progress)() = nullptr;         // the keymap is not set up yet
  bool (*highscore_lock_held)() = nullptr;         // we hold VARN_HS.LCK
  void (*release_highscore_lock)() = nullptr;      // removes it on the way out
  void (*crash_save)() = nullptr;                  // save the running game
  void (*delete_temporary_level_files)() = nullptr;
  std::string (*game_state_dump)() = nullptr;      // the state lines of varn.err
};
void SetFailureHooks(const FailureHooks& hooks);
const FailureHooks& GetFailureHooks();

// The message of the first fatal error whose crash save is under way.
const std::string& StoredFatalMessage();

// Where termination signals meet the failure path: a handler only records
// the signal, and the next safe point (key input, the outer loop) calls this,
// which ends the program in order (crash save, screen, log, folders).
void EndProgramIfTerminationRequested();

#ifdef VARN_TEST_SEAMS
// The end of a file of scripted keys (core/key_file.h): the program ends in
// order, as at a hang-up (a game in play is crash-saved), but with status 0,
// since nothing went wrong.
[[noreturn]] void EndProgramAtEndOfKeys();
#endif

}  // namespace varn
