/*
 * Wraps the operating system for the game: signals, terminal modes, user and process ids, time,
 * and hooks to a front end. The handlers for hang-up, termination and resizing only set flags,
 * which query functions report; crash signals close the screen, print a request for a report and
 * then take their default action. The two sleep functions share one helper that closes the gap
 * between testing a condition and going to sleep. Terminal modes are changed and restored as a
 * pair, with a flag telling whether saved settings exist. Under VARN_TEST_SEAMS the clock and the
 * front end can be replaced.
 */
#include "core/platform.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/failure.h"
#include "core/json.h"
#include "core/plain_output.h"
#include "core/terminal.h"

namespace varn {

namespace {

volatile sig_atomic_t pending_termination_signal = 0;
volatile sig_atomic_t terminal_resize_pending = 0;
// The terminal's settings before PassControlKeysThrough changed them.
termios original_terminal_modes{};
volatile sig_atomic_t terminal_modes_changed = 0;
// Both flags are set before the work they guard, so a second crash signal during that work skips
// it and moves on.
volatile sig_atomic_t fatal_signal_screen_closed = 0;
volatile sig_atomic_t fatal_signal_reported = 0;
void (*game_event_hook)(int id) = nullptr;
int64_t timer_start = 0;
bool timer_running = false;

// Hang-up and termination only leave a note; the game ends itself in order
// at its next safe point, where saving and cleaning up are allowed.
void TerminationSignalHandler(int signal_number) { pending_termination_signal = signal_number; }

void TerminalResizeHandler(int) { terminal_resize_pending = 1; }

// The last resort for crashes: nothing is saved, the player is asked to
// report, and the signal then ends the process as it demands.
void FatalSignalHandler(int signal_number) {
  if (!fatal_signal_screen_closed) {
    fatal_signal_screen_closed = 1;
    CloseScreen();
  }
  if (!fatal_signal_reported) {
    fatal_signal_reported = 1;
    ClearPlainScreen();
    PrintPlain("*** CRITICAL INTERNAL ERROR:\n");
    PrintPlain("*** Signal %d was raised.\n\n", signal_number);
    PrintPlain(
        "Please report this to the Halvane team at bugs@halvane.example and include "
        "the following information:\n");
    PrintPlain("* your operating system\n");
    PrintPlain("* the version of the VARN binary (see 'varn -v')\n");
    PrintPlain("* a description of what you did\n\n");
    PrintPlain("[Press ENTER to continue]");
    PlainWaitForEnter();
    PrintPlain(
        "Now VARN will exit with the default action for the given signal. Should your "
        "screen display some kind of register dump (as it e.g. does under DOS) please "
        "note it *completely* for your bug report.\n");
    PrintPlain("[Press ENTER to continue]");
    PlainWaitForEnter();
  }
  // The signal stays blocked while its own handler runs, so the raised one takes effect, by then
  // with the default action, when this handler returns.
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void Install(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking key read returns, so the loop sees the note.
  action.sa_flags = 0;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers() {
  Install(SIGINT, SIG_IGN);
  Install(SIGQUIT, SIG_IGN);
  // A limit on the size of files makes a write past it fail, which the
  // saves report, instead of ending the program with the game unsaved.
  Install(SIGXFSZ, SIG_IGN);
  Install(SIGHUP, TerminationSignalHandler);
  Install(SIGTERM, TerminationSignalHandler);
  for (int signal_number : {SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGBUS}) {
    Install(signal_number, FatalSignalHandler);
  }
}

namespace {

enum class Wake { kReady, kSignal, kInput };

// `events` 0 waits for a signal or a standard input that has gone only.
Wake SleepUnless(const std::function<bool()>& ready, short events) {
  sigset_t held;
  sigset_t previous;
  sigemptyset(&held);
  for (int signal_number : {SIGHUP, SIGTERM, SIGWINCH}) sigaddset(&held, signal_number);
  // Blocked before ready() is asked: a signal that comes between the answer and the sleep stays
  // pending and wakes ppoll at once, instead of being handled too early and slept through.
  sigprocmask(SIG_BLOCK, &held, &previous);
  Wake wake = Wake::kReady;
  if (!ready()) {
    // The held signals are let in only while ppoll sleeps.
    pollfd standard_input{STDIN_FILENO, events, 0};
    // There is no time limit. A handled signal makes ppoll return -1, which counts as kSignal, as
    // does any other failure. A hang-up or error on standard input is reported even with events 0.
    wake = ppoll(&standard_input, 1, nullptr, &previous) > 0 ? Wake::kInput : Wake::kSignal;
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return wake;
}

}  // namespace

bool SleepUntilInputUnless(const std::function<bool()>& ready) {
  // True when ready() held or input came; false means a signal ended the sleep.
  return SleepUnless(ready, POLLIN) != Wake::kSignal;
}

bool SleepUntilSignalUnless(const std::function<bool()>& ready) {
  // Here a ready condition gives false just as a signal does; true means standard input has hung
  // up or failed.
  return SleepUnless(ready, 0) == Wake::kInput;
}

void CatchTerminalResizes() { Install(SIGWINCH, TerminalResizeHandler); }

bool IsTerminalResizePending() { return terminal_resize_pending != 0; }

bool TakeTerminalResize() {
  if (terminal_resize_pending == 0) return false;
  // Cleared before the caller acts, so a resize that arrives meanwhile is noted again; several
  // before this call count as one.
  terminal_resize_pending = 0;
  return true;
}

bool ReadTerminalSize(int& rows, int& columns) {
  winsize size{};
  // Standard input is tried second, so the size is still found when the output goes to a file. On
  // failure rows and columns keep their old values.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 && ioctl(STDIN_FILENO, TIOCGWINSZ, &size) != 0) {
    return false;
  }
  if (size.ws_row == 0 || size.ws_col == 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

void PassControlKeysThrough() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  // Saved on the first change only; a repeated call would otherwise store the already changed
  // modes as the original.
  if (terminal_modes_changed == 0) original_terminal_modes = modes;
  // Without IXON the terminal stops using Ctrl-S and Ctrl-Q for flow control, and with VINTR
  // disabled the interrupt key arrives as an ordinary character.
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  modes.c_cc[VINTR] = _POSIX_VDISABLE;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0) terminal_modes_changed = 1;
}

void RestoreTerminalControlKeys() {
  if (terminal_modes_changed == 0) return;
  terminal_modes_changed = 0;
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  // Only what PassControlKeysThrough changed: the rest is the curses
  // library's to put back.
  modes.c_iflag = (modes.c_iflag & ~static_cast<tcflag_t>(IXON)) |
                  (original_terminal_modes.c_iflag & IXON);
  modes.c_cc[VINTR] = original_terminal_modes.c_cc[VINTR];
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

int PendingTerminationSignal() { return pending_termination_signal; }

void RequestTermination(int signal_number) { pending_termination_signal = signal_number; }

int GetUserId() { return static_cast<int>(getuid()); }

int GetEffectiveUserId() { return static_cast<int>(geteuid()); }

void SetUserId(int id) {
  if (setuid(static_cast<uid_t>(id)) != 0) {
    AbortForExternalProblem("Could not drop the rights of user %d.", GetEffectiveUserId());
  }
}

int GetProcessId() { return static_cast<int>(getpid()); }

bool IsProcessRunning(int pid) {
  // kill() takes 0 and negative numbers for process groups, so they must not get there.
  if (pid <= 0) return false;
  // Signal 0 only tests for existence; EPERM means the process exists but may not be signalled by
  // this user.
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void SleepHundredths(int hundredths) {
  // One hundredth is 10000 microseconds, so 25 sleeps for 250000; zero and negative values return
  // at once.
  if (hundredths > 0) usleep(static_cast<useconds_t>(hundredths) * 10000);
}

int64_t CurrentTime() { return static_cast<int64_t>(std::time(nullptr)); }

#ifdef VARN_TEST_SEAMS
namespace {

// VARN_TEST_TIME (seconds since the epoch) puts the date and time the game
// reads at one moment for the whole run, so that a run replayed on another
// day meets the same dates; unset, or not such a number, the clock runs.
int64_t TimeFromEnvironment() {
  const char* text = std::getenv("VARN_TEST_TIME");
  if (text == nullptr || *text < '0' || *text > '9') return 0;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  // Trailing characters ("12x") and numbers out of range give 0, which PlatformTime takes as no
  // fixed time.
  return errno == 0 && *end == '\0' ? static_cast<int64_t>(value) : 0;
}

int64_t faked_platform_time = TimeFromEnvironment();

}  // namespace

void SetFakedPlatformTime(int64_t seconds) { faked_platform_time = seconds; }

int64_t PlatformTime() { return faked_platform_time != 0 ? faked_platform_time : CurrentTime(); }
#else
int64_t PlatformTime() { return CurrentTime(); }
#endif

void GetLocalDateTime(int& second, int& minute, int& hour, int& weekday, int& day,
                      int& day_of_year, int& month, int& year) {
  std::time_t now = static_cast<std::time_t>(PlatformTime());
  std::tm local{};
  localtime_r(&now, &local);
  second = local.tm_sec;
  minute = local.tm_min;
  hour = local.tm_hour;
  weekday = local.tm_wday;
  day = local.tm_mday;
  day_of_year = local.tm_yday;
  // std::tm counts months from 0 and years from 1900: 0 and 100 become 1 and 2000. The weekday (0
  // is Sunday) and the day of the year stay counted from 0.
  month = local.tm_mon + 1;
  year = local.tm_year + 1900;
}

void GetLocalDate(int& weekday, int& day, int& day_of_year, int& month, int& year) {
  int second, minute, hour;
  GetLocalDateTime(second, minute, hour, weekday, day, day_of_year, month, year);
}

void StartTimer() {
  if (timer_running) return;
  // Uses the real clock, so a fixed PlatformTime does not stop the timer.
  timer_start = CurrentTime();
  timer_running = true;
}

int StopTimer() {
  if (!timer_running) return 0;
  timer_running = false;
  return static_cast<int>(CurrentTime() - timer_start);
}

int OperatingSystemId() { return kOperatingSystemId; }

std::string PCNameWithLogin(const std::string& pc_name) {
  const char* login = getlogin();
  // getlogin() can fail without a controlling terminal; USER is the second choice, and without
  // either the name goes back unchanged.
  if (login == nullptr || login[0] == '\0') login = std::getenv("USER");
  if (login == nullptr || login[0] == '\0') return pc_name;
  return pc_name + " (" + login + ")";
}

void CheckBitOperations() {
  for (int bit = 0; bit < 64; ++bit) {
    // volatile makes each operation really happen, so the compiler cannot work out the answer
    // beforehand.
    volatile uint64_t word = 0;
    word = word | (uint64_t{1} << bit);
    for (int other = 0; other < 64; ++other) {
      if (other != bit && (word & (uint64_t{1} << other)) != 0) {
        AbortForExternalProblem("Found that bit %d is set after setting bit %d.", other, bit);
      }
    }
    word = word & ~(uint64_t{1} << bit);
    if (word != 0) AbortForExternalProblem("Resetting a bit for index %d did not work.", bit);
  }
}

#ifdef VARN_TEST_SEAMS
namespace {

std::function<std::unique_ptr<JsonNode>()> test_event_source;
std::function<void(std::unique_ptr<JsonNode>)> test_event_sink;

}  // namespace

void SetTestFrontEnd(std::function<std::unique_ptr<JsonNode>()> create,
                     std::function<void(std::unique_ptr<JsonNode>)> capture) {
  test_event_source = std::move(create);
  test_event_sink = std::move(capture);
}

// release() hands the node to the caller, who owns it from then on.
JsonNode* CreateFrontEndEvent() { return test_event_source ? test_event_source().release() : nullptr; }

void SendFrontEndEvent(JsonNode* event) {
  // Takes ownership at once, so the event is freed even when no sink is set.
  std::unique_ptr<JsonNode> owned(event);
  if (owned != nullptr && test_event_sink) test_event_sink(std::move(owned));
}
#else
JsonNode* CreateFrontEndEvent() { return nullptr; }

void SendFrontEndEvent(JsonNode* event) { std::unique_ptr<JsonNode> dropped(event); }
#endif

void NotifyGameEvent(int id) {
  if (game_event_hook != nullptr) game_event_hook(id);
}

void SetGameEventHook(void (*hook)(int id)) { game_event_hook = hook; }

GameEventHook GetGameEventHook() { return game_event_hook; }

bool IsPlatformOffline() { return true; }

int FriendsPlayingCount() { return 0; }

int FriendsCount() { return 0; }

}  // namespace varn
