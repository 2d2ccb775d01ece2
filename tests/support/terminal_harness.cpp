#include "tests/support/terminal_harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/temp_home.h"
#include "tests/support/text_checks.h"

namespace varn::test {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long the program may stay silent after its end before its output
// counts as complete even though the terminal is still held open (by a
// process it left behind).
constexpr milliseconds kDrainAfterExit{150};
// The longest single sleep of a wait, so that an ended child is noticed.
constexpr milliseconds kPollSlice{20};
// The longest pause between two looks at whether the program waits for a
// key: a look costs a few reads of /proc, and a read waits this long at
// most after the program is done.
constexpr milliseconds kSettleLookPause{4};
// How long sending keys may block on a program that does not read them.
constexpr milliseconds kSendTimeout{5000};

// The sequences that switch to the alternate screen: the normal screen has
// to be copied just before, as libvterm offers no look at it afterwards.
constexpr std::string_view kAlternateScreenSwitches[] = {"\x1b[?1049h", "\x1b[?1047h",
                                                         "\x1b[?47h"};

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The right half of a double-width character carries this marker.
constexpr uint32_t kWideContinuation = 0xFFFFFFFF;

std::string CellText(const VTermScreenCell& cell) {
  if (cell.chars[0] == 0) return " ";
  std::string text;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    AppendUtf8(text, cell.chars[i]);
  }
  return text;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string LineFromCells(int columns, const VTermScreenCell* cells) {
  std::string line;
  for (int column = 0; column < columns; ++column) {
    if (cells[column].chars[0] == kWideContinuation) continue;
    line += CellText(cells[column]);
  }
  return TrimRight(std::move(line));
}

int ColourNumber(const VTermColor& colour, bool is_foreground) {
  if (is_foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return kDefaultColour;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return kRgbColour;
}

VTermKey ToVTermKey(Key key) {
  switch (key) {
    case Key::kEnter: return VTERM_KEY_ENTER;
    case Key::kEscape: return VTERM_KEY_ESCAPE;
    case Key::kTab: return VTERM_KEY_TAB;
    case Key::kBackspace: return VTERM_KEY_BACKSPACE;
    case Key::kUp: return VTERM_KEY_UP;
    case Key::kDown: return VTERM_KEY_DOWN;
    case Key::kLeft: return VTERM_KEY_LEFT;
    case Key::kRight: return VTERM_KEY_RIGHT;
    case Key::kHome: return VTERM_KEY_HOME;
    case Key::kEnd: return VTERM_KEY_END;
    case Key::kPageUp: return VTERM_KEY_PAGEUP;
    case Key::kPageDown: return VTERM_KEY_PAGEDOWN;
    case Key::kInsert: return VTERM_KEY_INS;
    case Key::kDelete: return VTERM_KEY_DEL;
    default: break;
  }
  if (key >= Key::kF1 && key <= Key::kF12) {
    return static_cast<VTermKey>(VTERM_KEY_FUNCTION(1 + static_cast<int>(key) -
                                                    static_cast<int>(Key::kF1)));
  }
  return static_cast<VTermKey>(VTERM_KEY_KP_0 + static_cast<int>(key) -
                               static_cast<int>(Key::kKeypad0));
}

std::string MakeEnvironmentEntry(const std::string& name, const std::string& value) {
  return name + "=" + value;
}

void WriteAll(int fd, const std::string& text) {
  // Only async-signal-safe calls: this runs in the child between fork and exec.
  size_t done = 0;
  while (done < text.size()) {
    ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written <= 0) return;
    done += static_cast<size_t>(written);
  }
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t line = 0; line < lines.size(); ++line) {
    if (line > 0) text += '\n';
    text += lines[line];
  }
  return text;
}

std::string ShowText(std::string_view text) {
  std::string shown = "\"";
  for (char c : text) {
    if (c == '\n') {
      shown += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      shown += "\\x";
      constexpr std::string_view kHex = "0123456789abcdef";
      shown += kHex[(c >> 4) & 0xF];
      shown += kHex[c & 0xF];
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

// --- Whether the program waits for a key, read from /proc.

// A small /proc file whole; empty when it cannot be read (the process has
// gone).
std::string ReadProcFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  std::string text;
  char buffer[1024];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<size_t>(count));
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    break;
  }
  close(fd);
  return text;
}

struct Task {
  pid_t process;
  pid_t thread;
  std::string Path(std::string_view file) const {
    return "/proc/" + std::to_string(process) + "/task/" + std::to_string(thread) + "/" +
           std::string(file);
  }
};

// Every thread of `leader` and of the processes it started (a shell's
// commands), found through the kernel's lists of children.
std::vector<Task> ListProcessTree(pid_t leader) {
  std::vector<Task> tasks;
  std::vector<pid_t> processes{leader};
  for (size_t next = 0; next < processes.size(); ++next) {
    const pid_t process = processes[next];
    DIR* folder = opendir(("/proc/" + std::to_string(process) + "/task").c_str());
    if (folder == nullptr) continue;
    while (const dirent* entry = readdir(folder)) {
      if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
      const Task task{process, static_cast<pid_t>(std::atoi(entry->d_name))};
      tasks.push_back(task);
      std::istringstream children(ReadProcFile(task.Path("children")));
      for (pid_t child; children >> child;) processes.push_back(child);
    }
    closedir(folder);
  }
  return tasks;
}

enum class Blocked { kNot, kOnKeys, kOnChild };

// From a thread's /proc syscall line: the call it is blocked in and its
// arguments, or "running". The game waits for a key in a ppoll of standard
// input without a time limit (with the screen open) or a read of it (a
// plain prompt); ncurses' wait for the rest of an escape sequence has a
// time limit and does not count. A shell waits for its command in wait4.
Blocked ClassifySystemCall(const std::string& line) {
  std::istringstream in(line);
  std::string number;
  if (!(in >> number) || number.empty() || number[0] < '0' || number[0] > '9') {
    return Blocked::kNot;
  }
  const long call = std::strtol(number.c_str(), nullptr, 10);
  unsigned long long arguments[3] = {1, 1, 1};
  for (unsigned long long& argument : arguments) {
    std::string word;
    if (!(in >> word)) return Blocked::kNot;
    argument = std::strtoull(word.c_str(), nullptr, 16);
  }
  if (call == SYS_ppoll && arguments[2] == 0) return Blocked::kOnKeys;
  if (call == SYS_read && arguments[0] == STDIN_FILENO) return Blocked::kOnKeys;
  if (call == SYS_wait4 || call == SYS_waitid) return Blocked::kOnChild;
  return Blocked::kNot;
}

// Voluntary and involuntary switches: a thread that runs at all between two
// readings has left the processor in between (or is running at the second).
long long ReadSwitches(const Task& task) {
  std::istringstream status(ReadProcFile(task.Path("status")));
  long long total = 0;
  bool found = false;
  for (std::string line; std::getline(status, line);) {
    if (line.find("ctxt_switches:") == std::string::npos) continue;
    total += std::atoll(line.c_str() + line.find(':') + 1);
    found = true;
  }
  return found ? total : -1;
}

}  // namespace

void WriteToTerminalModel(VTerm* terminal, int columns, std::string& partial,
                          std::string_view bytes) {
  // libvterm (0.1) takes a repeat of the last character (CSI n b) that
  // ends one column short of the row's end as if it had filled the row, so
  // that the next character goes to the next row. ncurses repeats a run of
  // one character so (the x's of a long folder name, say): after such a
  // repeat the cursor steps back and forth, which ends that state where the
  // repeat left it.
  const std::string data = std::exchange(partial, "") + std::string(bytes);
  auto feed = [&](size_t from, size_t to) {
    if (to > from) vterm_input_write(terminal, data.data() + from, to - from);
  };
  size_t done = 0;
  for (size_t at = data.find('\x1b'); at != std::string::npos; at = data.find('\x1b', at + 1)) {
    size_t end = at + 1;
    if (end < data.size() && data[end] == '[') {
      ++end;
      while (end < data.size() && data[end] >= '0' && data[end] <= '9') ++end;
    }
    if (end == data.size()) {
      feed(done, at);
      partial = data.substr(at);
      return;
    }
    if (data[end] != 'b' || data[at + 1] != '[') continue;
    feed(done, at);
    VTermPos before{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal), &before);
    const int count = std::max(1, std::atoi(data.c_str() + at + 2));
    feed(at, end + 1);
    if (before.col + count == columns - 1) {
      constexpr std::string_view kBackAndForth = "\x1b[D\x1b[C";
      vterm_input_write(terminal, kBackAndForth.data(), kBackAndForth.size());
    }
    done = end + 1;
  }
  feed(done, data.size());
}

ExitStatus ExitedWith(int code) { return {ExitStatus::Kind::kExited, code}; }
ExitStatus KilledBy(int signal_number) { return {ExitStatus::Kind::kSignalled, signal_number}; }

std::string DescribeExitStatus(const ExitStatus& status) {
  switch (status.kind) {
    case ExitStatus::Kind::kRunning:
      return "still running";
    case ExitStatus::Kind::kExited:
      return "exited with code " + std::to_string(status.value);
    case ExitStatus::Kind::kSignalled: {
      const char* name = sigabbrev_np(status.value);
      return "killed by signal " + std::to_string(status.value) +
             (name != nullptr ? std::string(" (SIG") + name + ")" : std::string());
    }
  }
  return "unknown";
}

void PrintTo(const ExitStatus& status, std::ostream* out) { *out << DescribeExitStatus(status); }

// Marks the reads of a wait's condition: they see the screen as it stands.
class Terminal::ConditionScope {
 public:
  explicit ConditionScope(Terminal& terminal) : terminal_(terminal) { ++terminal_.conditions_running_; }
  ~ConditionScope() { --terminal_.conditions_running_; }
  ConditionScope(const ConditionScope&) = delete;
  ConditionScope& operator=(const ConditionScope&) = delete;

 private:
  Terminal& terminal_;
};

// libvterm calls back into plain functions; these forward to the terminal.
struct Terminal::Callbacks {
  static void Output(const char* bytes, size_t length, void* user) {
    static_cast<Terminal*>(user)->to_child_.append(bytes, length);
  }
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* terminal = static_cast<Terminal*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) terminal->on_alternate_screen_ = value->boolean != 0;
    if (prop == VTERM_PROP_CURSORVISIBLE) terminal->cursor_visible_ = value->boolean != 0;
    return 1;
  }
  static int PushLine(int columns, const VTermScreenCell* cells, void* user) {
    static_cast<Terminal*>(user)->scrolled_lines_.push_back(LineFromCells(columns, cells));
    return 1;
  }
};

Terminal::Terminal(const TempHome& home, TerminalOptions options) {
  if (options.home.empty()) options.home = home.home();
  if (options.directory.empty()) options.directory = home.start();
  Start(std::move(options));
}

Terminal::Terminal(TerminalOptions options) {
  if (options.home.empty()) throw std::invalid_argument("Terminal needs a HOME folder");
  if (options.directory.empty()) options.directory = options.home;
  Start(std::move(options));
}

Terminal::~Terminal() {
  if (pid_ > 0 && status_.kind == ExitStatus::Kind::kRunning) {
    // The child leads its own session and process group; a shell's helpers
    // (sleep and the like) go with it.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    ReapChild(true);
  }
  if (master_ >= 0) close(master_);
  if (vterm_ != nullptr) vterm_free(vterm_);
}

void Terminal::Start(TerminalOptions options) {
  options_ = std::move(options);
  rows_ = options_.rows;
  columns_ = options_.columns;
  if (rows_ < 1 || columns_ < 1) throw std::invalid_argument("Terminal size must be positive");

  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, &Callbacks::Output, this);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_enable_altscreen(screen_, 1);
  static const VTermScreenCallbacks kScreenCallbacks = {
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop = &Callbacks::SetTermProp,
      .bell = nullptr,
      .resize = nullptr,
      .sb_pushline = &Callbacks::PushLine,
      .sb_popline = nullptr,
  };
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_screen_reset(screen_, 1);
  read_buffer_.resize(16384);

  // A clean environment: nothing of the test's own terminal (LINES,
  // COLUMNS, locale) may leak into what the program draws.
  std::vector<std::string> environment_text;
  environment_text.push_back(MakeEnvironmentEntry("HOME", options_.home));
  environment_text.push_back(MakeEnvironmentEntry("TERM", options_.term));
  const char* path = std::getenv("PATH");
  environment_text.push_back(MakeEnvironmentEntry("PATH", path != nullptr ? path : "/usr/bin:/bin"));
  for (const char* kept : {"VARN_TEST_SEED", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    // A value the test sets itself replaces the inherited one.
    const bool replaced = std::any_of(options_.environment.begin(), options_.environment.end(),
                                      [&](const auto& entry) { return entry.first == kept; });
    const char* value = std::getenv(kept);
    if (value != nullptr && !replaced) environment_text.push_back(MakeEnvironmentEntry(kept, value));
  }
  // The game greets some real dates with gifts and plagues: unless a test
  // picks its own, every run meets the same plain Wednesday (11 March 2026
  // at noon, universal time).
  const bool dated = std::any_of(options_.environment.begin(), options_.environment.end(),
                                 [](const auto& entry) { return entry.first == "VARN_TEST_TIME"; });
  if (!dated) environment_text.push_back(MakeEnvironmentEntry("VARN_TEST_TIME", "1773230400"));
  for (const auto& [name, value] : options_.environment) {
    environment_text.push_back(MakeEnvironmentEntry(name, value));
  }
  std::vector<std::string> argument_text;
  argument_text.push_back(options_.program);
  argument_text.insert(argument_text.end(), options_.arguments.begin(), options_.arguments.end());

  // Everything the child touches is built before the fork: between fork and
  // exec only async-signal-safe calls are allowed.
  std::vector<char*> argv;
  for (std::string& text : argument_text) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& text : environment_text) envp.push_back(text.data());
  envp.push_back(nullptr);
  const std::string directory_failure = "terminal harness: cannot enter " + options_.directory + "\n";
  const std::string exec_failure = "terminal harness: cannot start " + options_.program + "\n";
  const bool close_stdin = options_.close_stdin;
  const char* directory = options_.directory.c_str();

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    const std::string reason = std::strerror(errno);
    vterm_free(vterm_);  // the destructor does not run for a failed constructor
    vterm_ = nullptr;
    throw std::runtime_error("forkpty failed: " + reason);
  }
  if (pid == 0) {
    // Ignored signals and a blocked mask survive exec; the program must
    // start as it would from a fresh shell.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int number = 1; number < NSIG; ++number) sigaction(number, &default_action, nullptr);
    sigset_t nothing;
    sigemptyset(&nothing);
    sigprocmask(SIG_SETMASK, &nothing, nullptr);
    if (chdir(directory) != 0) {
      WriteAll(2, directory_failure);
      _exit(127);
    }
    if (close_stdin) close(0);
    execve(argv[0], argv.data(), envp.data());
    WriteAll(2, exec_failure);
    _exit(127);
  }
  pid_ = pid;
  master_ = master;
  fcntl(master_, F_SETFD, fcntl(master_, F_GETFD) | FD_CLOEXEC);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  last_output_ = Clock::now();
}

void Terminal::ReapChild(bool block) {
  if (pid_ <= 0 || status_.kind != ExitStatus::Kind::kRunning) return;
  int raw_status = 0;
  pid_t result;
  do {
    result = waitpid(pid_, &raw_status, block ? 0 : WNOHANG);
  } while (result < 0 && errno == EINTR);
  if (result != pid_) return;
  if (WIFEXITED(raw_status)) {
    status_ = ExitedWith(WEXITSTATUS(raw_status));
  } else if (WIFSIGNALED(raw_status)) {
    status_ = KilledBy(WTERMSIG(raw_status));
  } else {
    return;
  }
  exited_at_ = Clock::now();
}

void Terminal::ReadAvailable() {
  while (master_ >= 0 && !output_closed_) {
    ssize_t count = read(master_, read_buffer_.data(), read_buffer_.size());
    if (count > 0) {
      raw_output_.append(read_buffer_.data(), static_cast<size_t>(count));
      FeedScreen(std::string_view(read_buffer_.data(), static_cast<size_t>(count)));
      last_output_ = Clock::now();
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // EIO (or end of file): every holder of the terminal's other side has
    // closed it. Whatever was held back can be shown now.
    output_closed_ = true;
    WriteToScreen(held_output_);
    held_output_.clear();
  }
}

void Terminal::FeedScreen(std::string_view bytes) {
  held_output_.append(bytes);
  std::string_view data = held_output_;
  std::string pending;
  for (;;) {
    size_t first = std::string_view::npos;
    size_t length = 0;
    for (std::string_view sequence : kAlternateScreenSwitches) {
      size_t at = data.find(sequence);
      if (at < first) {
        first = at;
        length = sequence.size();
      }
    }
    if (first == std::string_view::npos) break;
    WriteToScreen(data.substr(0, first));
    if (!on_alternate_screen_) primary_snapshot_ = ReadScreenRows();
    WriteToScreen(data.substr(first, length));
    data.remove_prefix(first + length);
  }
  // Hold back a tail that may be the start of a switch split across reads.
  size_t keep = 0;
  for (std::string_view sequence : kAlternateScreenSwitches) {
    for (size_t size = std::min(sequence.size() - 1, data.size()); size > keep; --size) {
      if (data.substr(data.size() - size) == sequence.substr(0, size)) {
        keep = size;
        break;
      }
    }
  }
  WriteToScreen(data.substr(0, data.size() - keep));
  std::string rest(data.substr(data.size() - keep));
  held_output_ = std::move(rest);
}

void Terminal::WriteToScreen(std::string_view bytes) {
  WriteToTerminalModel(vterm_, columns_, partial_repeat_, bytes);
}

void Terminal::FlushToChild() {
  const Clock::time_point deadline = Clock::now() + kSendTimeout;
  while (!to_child_.empty()) {
    if (master_ < 0 || output_closed_) {
      to_child_.clear();  // nobody left to read it
      return;
    }
    ssize_t written = write(master_, to_child_.data(), to_child_.size());
    if (written > 0) {
      to_child_.erase(0, static_cast<size_t>(written));
      settled_ = false;
      read_gave_up_ = false;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      to_child_.clear();
      return;
    }
    // The program is not reading: keep taking its output so that it cannot
    // block on a full terminal while we block on it.
    if (Clock::now() >= deadline) {
      ADD_FAILURE() << "The program did not read " << to_child_.size()
                    << " bytes of input within " << kSendTimeout.count() << " ms.\n"
                    << DescribeScreen();
      to_child_.clear();
      return;
    }
    pollfd poll_fd{master_, POLLIN | POLLOUT, 0};
    poll(&poll_fd, 1, static_cast<int>(kPollSlice.count()));
    ReadAvailable();
    ReapChild(false);
  }
}

void Terminal::Pump(milliseconds wait) {
  if (master_ >= 0 && !output_closed_) {
    pollfd poll_fd{master_, POLLIN, 0};
    int result = poll(&poll_fd, 1, static_cast<int>(std::max<milliseconds>(wait, milliseconds(0)).count()));
    if (result > 0) ReadAvailable();
  } else if (wait.count() > 0) {
    poll(nullptr, 0, static_cast<int>(wait.count()));
  }
  FlushToChild();  // the program may have asked the terminal something
  ReapChild(false);
}

bool Terminal::IsFinished() const {
  if (status_.kind == ExitStatus::Kind::kRunning) return false;
  if (master_ < 0 || output_closed_) return true;
  const Clock::time_point now = Clock::now();
  return now - exited_at_ >= kDrainAfterExit && now - last_output_ >= kDrainAfterExit;
}

::testing::AssertionResult Terminal::Wait(const std::function<bool()>& ready, std::string_view what,
                                          milliseconds timeout, bool show_transcript) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + timeout;
  for (;;) {
    Pump(milliseconds(0));
    {
      ConditionScope condition(*this);
      if (ready()) return ::testing::AssertionSuccess();
    }
    const bool finished = IsFinished();
    const Clock::time_point now = Clock::now();
    if (finished || now >= deadline) {
      auto waited = std::chrono::duration_cast<milliseconds>(now - start).count();
      auto failure = ::testing::AssertionFailure();
      if (finished) {
        failure << "The program " << DescribeExitStatus(status_) << " after " << waited
                << " ms, before " << what << ".\n";
      } else {
        failure << "Timed out after " << waited << " ms waiting for " << what << ".\n";
      }
      if (show_transcript) {
        failure << "Printed text:\n" << JoinLines(ReadTranscriptLines())
                << "\n(end of printed text)\n";
      }
      return failure << DescribeScreen();
    }
    Pump(std::min<milliseconds>(kPollSlice, std::chrono::duration_cast<milliseconds>(deadline - now)));
  }
}

::testing::AssertionResult Terminal::WaitForText(std::string_view text, milliseconds timeout) {
  return Wait([&] { return GetScreenText().find(text) != std::string::npos; },
              ShowText(text) + " on the screen", timeout, false);
}

::testing::AssertionResult Terminal::WaitForTextGone(std::string_view text, milliseconds timeout) {
  return Wait([&] { return GetScreenText().find(text) == std::string::npos; },
              ShowText(text) + " to leave the screen", timeout, false);
}

::testing::AssertionResult Terminal::WaitForTexts(const std::vector<std::string>& shown,
                                               const std::vector<std::string>& gone,
                                               milliseconds timeout) {
  std::string what;
  for (const std::string& text : shown) what += (what.empty() ? "" : " and ") + ShowText(text);
  if (!shown.empty()) what += " on the screen";
  for (size_t i = 0; i < gone.size(); ++i) {
    what += (i == 0 ? (shown.empty() ? "" : ", with ") : " and ") + ShowText(gone[i]);
  }
  if (!gone.empty()) what += " gone";
  return Wait(
      [&] {
        const std::string screen = GetScreenText();
        for (const std::string& text : shown) {
          if (screen.find(text) == std::string::npos) return false;
        }
        for (const std::string& text : gone) {
          if (screen.find(text) != std::string::npos) return false;
        }
        return true;
      },
      what, timeout, false);
}

::testing::AssertionResult Terminal::WaitForRow(int row, std::string_view text, milliseconds timeout) {
  return Wait([&] { return GetRowText(row).find(text) != std::string::npos; },
              "row " + std::to_string(row) + " to show " + ShowText(text), timeout, false);
}

::testing::AssertionResult Terminal::WaitForRowText(int row, std::string_view text,
                                                    milliseconds timeout) {
  return Wait([&] { return GetRowText(row) == text; },
              "row " + std::to_string(row) + " to read exactly " + ShowText(text), timeout, false);
}

::testing::AssertionResult Terminal::WaitForPrintedText(std::string_view text, milliseconds timeout) {
  return Wait([&] { return GetPrintedText().find(text) != std::string::npos; },
              ShowText(text) + " in the printed text", timeout, true);
}

::testing::AssertionResult Terminal::WaitForWrappedPrintedText(std::string_view text,
                                                               milliseconds timeout) {
  const std::string wanted(text);
  return Wait([&] { return ContainsWrapped(GetPrintedText(), wanted); },
              ShowText(text) + " in the printed text, wrapped anywhere", timeout, true);
}

::testing::AssertionResult Terminal::WaitFor(const std::function<bool()>& ready, std::string_view what,
                                             milliseconds timeout) {
  return Wait(ready, what, timeout, false);
}

::testing::AssertionResult Terminal::WaitForQuiet(milliseconds quiet, milliseconds timeout) {
  return Wait([&] { return IsFinished() || Clock::now() - last_output_ >= quiet; },
              "the output to pause for " + std::to_string(quiet.count()) + " ms", timeout, false);
}

bool Terminal::IsAwaitingKey() {
  // Each thread's switches are read before and after the rest: a thread
  // found blocked in a key wait at both ends with its switches unchanged
  // slept throughout, so it wrote nothing in between, and what it wrote
  // before blocking is in the kernel's buffers by the first look. Between
  // the looks, a poll of the program's side of the terminal hands on the
  // keys the kernel still holds (its buffer work, which wakes the program,
  // runs late on a loaded machine) and says whether any is unread; then a
  // read of this side, which runs its pending buffer work first, takes all
  // the program wrote. So nothing is left to draw, and nothing can wake the
  // program but what is sent next. This read is the only one while the
  // screen settles: output read anywhere else could slip in after it.
  const std::vector<Task> tasks = ListProcessTree(pid_);
  std::vector<long long> switches;
  switches.reserve(tasks.size());
  for (const Task& task : tasks) switches.push_back(ReadSwitches(task));
  auto all_wait_for_keys = [&] {
    bool on_keys = false;
    for (const Task& task : tasks) {
      const Blocked blocked = ClassifySystemCall(ReadProcFile(task.Path("syscall")));
      if (blocked == Blocked::kNot) return false;
      on_keys = on_keys || blocked == Blocked::kOnKeys;
    }
    return on_keys;
  };
  const bool waiting = all_wait_for_keys() && !HasUnreadKeys();
  const size_t read_before = raw_output_.size();
  ReadAvailable();
  if (!waiting || raw_output_.size() != read_before || output_closed_ || !to_child_.empty()) {
    return false;
  }
  if (!all_wait_for_keys()) return false;
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (switches[i] < 0 || ReadSwitches(tasks[i]) != switches[i]) return false;
  }
  return true;
}

bool Terminal::HasUnreadKeys() const {
  int peer = ioctl(master_, TIOCGPTPEER, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (peer < 0) {
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) return true;
    peer = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (peer < 0) return true;
  }
  // Not kept open: the program's end shows as the end of the terminal only
  // once nobody holds its side.
  pollfd poll_fd{peer, POLLIN, 0};
  const int ready = poll(&poll_fd, 1, 0);
  close(peer);
  return ready > 0 && (poll_fd.revents & POLLIN) != 0;
}

std::string Terminal::DescribeProcesses() const {
  std::string text;
  for (const Task& task : ListProcessTree(pid_)) {
    std::string name = ReadProcFile("/proc/" + std::to_string(task.process) + "/comm");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    std::string call = ReadProcFile(task.Path("syscall"));
    // The call's number and its first three arguments are enough to tell.
    std::istringstream words(call);
    call.clear();
    std::string word;
    for (int i = 0; i < 4 && words >> word; ++i) call += (i == 0 ? "" : " ") + word;
    text += "  process " + std::to_string(task.process) + " (" + name + ")";
    if (task.thread != task.process) text += " thread " + std::to_string(task.thread);
    text += call == "running" ? ": running\n" : ": in system call " + call + "\n";
  }
  return text.empty() ? "  (no process found)\n" : text;
}

::testing::AssertionResult Terminal::Settle(milliseconds timeout) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + timeout;
  // The program usually blocks just after its last write: look again soon,
  // then less often while it works.
  milliseconds pause{1};
  for (;;) {
    if (settled_) return ::testing::AssertionSuccess();
    FlushToChild();  // keys not yet taken
    ReapChild(false);
    if (status_.kind != ExitStatus::Kind::kRunning) ReadAvailable();
    if (master_ < 0 || output_closed_ || IsFinished() ||
        (status_.kind == ExitStatus::Kind::kRunning && to_child_.empty() && IsAwaitingKey())) {
      // Nothing changes the screen now until something is sent.
      settled_ = true;
      return ::testing::AssertionSuccess();
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      return ::testing::AssertionFailure()
             << "Timed out after "
             << std::chrono::duration_cast<milliseconds>(now - start).count()
             << " ms waiting for the program to wait for a key with all it drew on the screen."
             << "\nIts processes:\n"
             << DescribeProcesses() << DescribeScreen();
    }
    // Only a sleep until output comes: the look above reads it.
    pollfd poll_fd{master_, POLLIN, 0};
    const milliseconds left = std::chrono::duration_cast<milliseconds>(deadline - now);
    const bool output = poll(&poll_fd, 1, static_cast<int>(std::min(pause, left).count())) > 0;
    pause = output ? milliseconds(1) : std::min(pause * 2, kSettleLookPause);
  }
}

void Terminal::SettleForRead() const {
  if (conditions_running_ > 0 || settled_ || read_gave_up_) return;
  // Reading brings the decoded screen up to date with the program; a
  // Terminal is never const itself, only the view some helpers take of it.
  auto* self = const_cast<Terminal*>(this);
  const ::testing::AssertionResult settled = self->Settle(options_.read_wait);
  if (!settled) {
    self->read_gave_up_ = true;
    ADD_FAILURE() << "A read of the screen found the program still at work.\n"
                  << settled.message();
  }
}

::testing::AssertionResult Terminal::WaitUntilAwaitingKey(milliseconds timeout) {
  return Settle(timeout);
}

::testing::AssertionResult Terminal::CheckTextAbsent(std::string_view text) const {
  if (conditions_running_ == 0) {
    const ::testing::AssertionResult settled =
        const_cast<Terminal*>(this)->Settle(options_.read_wait);
    if (!settled) {
      return ::testing::AssertionFailure()
             << "Cannot tell whether " << ShowText(text) << " stays off the screen.\n"
             << settled.message();
    }
  }
  if (JoinLines(ReadScreenRows()).find(text) == std::string::npos) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ShowText(text) << " is on the screen.\n"
                                       << DescribeScreen();
}

ExitStatus Terminal::AnswerPromptsUntilExit(std::string_view prompt, milliseconds timeout) {
  auto prompts_shown = [&] {
    const std::string printed = GetPrintedText();
    size_t count = 0;
    for (size_t at = printed.find(prompt); at != std::string::npos; at = printed.find(prompt, at + 1)) {
      ++count;
    }
    return count;
  };
  for (size_t answered = 0;; ++answered) {
    ::testing::AssertionResult ready =
        Wait([&] { return IsFinished() || prompts_shown() > answered; },
             "the program to end or to show " + ShowText(prompt), timeout, true);
    if (!ready) {
      ADD_FAILURE() << ready.message();
      return status_;
    }
    if (IsFinished()) return status_;
    SendKey(Key::kEnter);
  }
}

ExitStatus Terminal::WaitForExit(milliseconds timeout) {
  ::testing::AssertionResult ended = Wait([&] { return IsFinished(); }, "the program to end", timeout, false);
  if (!ended) ADD_FAILURE() << ended.message();
  return status_;
}

void Terminal::SendText(std::string_view bytes) {
  to_child_.append(bytes);
  FlushToChild();
}

void Terminal::SendKey(Key key) {
  // libvterm knows the modes the program has set (cursor keys, keypad) and
  // encodes the key as an xterm would in them. What it encodes reaches
  // to_child_ through the output callback.
  vterm_keyboard_key(vterm_, ToVTermKey(key), VTERM_MOD_NONE);
  FlushToChild();
}

void Terminal::Resize(int rows, int columns) {
  if (rows < 1 || columns < 1) {
    ADD_FAILURE() << "Resize to " << rows << "x" << columns << " is not a terminal size";
    return;
  }
  settled_ = false;
  read_gave_up_ = false;
  Pump(milliseconds(0));  // what was drawn at the old size lands at the old size
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vterm_, rows, columns);
  if (master_ >= 0) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
  }
}

void Terminal::SendSignal(int signal_number) {
  settled_ = false;
  read_gave_up_ = false;
  if (pid_ > 0 && status_.kind == ExitStatus::Kind::kRunning) kill(pid_, signal_number);
}

void Terminal::HangUp() {
  if (master_ < 0) return;
  Pump(milliseconds(0));
  WriteToScreen(held_output_);
  held_output_.clear();
  close(master_);
  master_ = -1;
  hung_up_ = true;
  to_child_.clear();
}

std::vector<std::string> Terminal::ReadScreenRows() const {
  std::vector<std::string> rows;
  rows.reserve(static_cast<size_t>(rows_));
  std::vector<VTermScreenCell> cells(static_cast<size_t>(columns_));
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      vterm_screen_get_cell(screen_, VTermPos{row, column}, &cells[static_cast<size_t>(column)]);
    }
    rows.push_back(LineFromCells(columns_, cells.data()));
  }
  return rows;
}

std::string Terminal::ReadRowText(int row) const {
  if (row < 0 || row >= rows_) return "";
  std::vector<VTermScreenCell> cells(static_cast<size_t>(columns_));
  for (int column = 0; column < columns_; ++column) {
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cells[static_cast<size_t>(column)]);
  }
  return LineFromCells(columns_, cells.data());
}

std::string Terminal::GetRowText(int row) const {
  SettleForRead();
  return ReadRowText(row);
}

std::string Terminal::GetScreenText() const {
  SettleForRead();
  return JoinLines(ReadScreenRows());
}

bool Terminal::IsOnAlternateScreen() const {
  SettleForRead();
  return on_alternate_screen_;
}

bool Terminal::IsCursorVisible() const {
  SettleForRead();
  return cursor_visible_;
}

ScreenCell Terminal::GetCell(int row, int column) const {
  SettleForRead();
  ScreenCell result;
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return result;
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
  result.text = cell.chars[0] == kWideContinuation ? "" : CellText(cell);
  result.foreground = ColourNumber(cell.fg, true);
  result.background = ColourNumber(cell.bg, false);
  result.bold = cell.attrs.bold != 0;
  result.reverse = cell.attrs.reverse != 0;
  return result;
}

bool Terminal::GetTerminalModes(termios* modes) const {
  SettleForRead();
  return master_ >= 0 && tcgetattr(master_, modes) == 0;
}

long long Terminal::PeakResidentKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  }
  return -1;
}

ScreenPosition Terminal::ReadCursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return {position.row, position.col};
}

ScreenPosition Terminal::GetCursor() const {
  SettleForRead();
  return ReadCursor();
}

std::string Terminal::DescribeScreen() const {
  std::ostringstream out;
  const ScreenPosition cursor = ReadCursor();
  out << "Screen " << rows_ << "x" << columns_ << (on_alternate_screen_ ? " (alternate)" : "")
      << ", cursor at row " << cursor.row << " column " << cursor.column << ", program "
      << DescribeExitStatus(status_) << (hung_up_ ? ", terminal hung up" : "") << ":\n";
  const std::string border(static_cast<size_t>(columns_), '-');
  out << "    +" << border << "+\n";
  int row_number = 0;
  for (const std::string& row : ReadScreenRows()) {
    std::string number = std::to_string(row_number++);
    out << std::string(3 - std::min<size_t>(3, number.size()), ' ') << number << " |" << row
        << "\n";
  }
  out << "    +" << border << "+\n";
  return out.str();
}

std::vector<std::string> Terminal::ReadTranscriptLines() const {
  std::vector<std::string> lines = scrolled_lines_;
  std::vector<std::string> screen = on_alternate_screen_ ? primary_snapshot_ : ReadScreenRows();
  lines.insert(lines.end(), screen.begin(), screen.end());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> Terminal::GetTranscriptLines() const {
  SettleForRead();
  return ReadTranscriptLines();
}

std::string Terminal::GetPrintedText() const {
  SettleForRead();
  return JoinLines(ReadTranscriptLines());
}

const std::string& Terminal::GetRawOutput() const {
  SettleForRead();
  return raw_output_;
}

}  // namespace varn::test
