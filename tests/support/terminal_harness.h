// A pseudo-terminal for end-to-end tests: starts a program (the real game
// by default) under forkpty, decodes everything it draws with libvterm, and
// lets a test type keys, resize the window, send signals and wait for what a
// player would see. Every wait has a timeout, and a failed wait reports the
// screen (or the printed text) as it stood.
//
// A read of the screen or of the printed text outside a wait's condition
// first waits until the program waits for a key and all it drew is on the
// screen (WaitUntilAwaitingKey), so a check never reads a half-drawn
// screen: what the keys sent so far draw is all there, and what they do not
// draw never will be. Inside a wait's condition the reads see the screen as
// it stands, since the wait itself keeps reading.
//
//   varn::test::TempHome home;
//   varn::test::Terminal term(home, {.arguments = {"-n"}});
//   ASSERT_TRUE(term.WaitForText("Halvane"));
//   term.SendKey(varn::test::Key::kDown);
//   term.SendText("q");
//   EXPECT_EQ(term.WaitForExit(), varn::test::ExitedWith(0));
//   EXPECT_NE(term.GetPrintedText().find("Goodbye"), std::string::npos);
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

struct VTerm;
struct VTermScreen;
struct termios;

namespace varn::test {

class TempHome;

// Long enough for a sanitizer build on a busy machine; a passing wait
// returns as soon as its condition holds.
inline constexpr std::chrono::milliseconds kDefaultWait{15000};

struct TerminalOptions {
  std::string program = VARN_BINARY;
  std::vector<std::string> arguments{};  // without the program name
  int rows = 25;
  int columns = 80;
  // The child's HOME and working directory. The TempHome constructor fills
  // empty ones with the TempHome's home and start folders.
  std::string home{};
  std::string directory{};
  // ncurses with this entry draws through sequences libvterm understands
  // (alternate screen, 8 colours plus bold, application cursor keys).
  std::string term = "xterm";
  // Added to the child's otherwise clean environment (HOME, TERM, PATH,
  // VARN_TEST_SEED and the sanitizer options of the test's own environment);
  // a name given here replaces the inherited value.
  std::vector<std::pair<std::string, std::string>> environment{};
  // Start the program with standard input closed.
  bool close_stdin = false;
  // How long a read of the screen waits for the program to wait for a key.
  std::chrono::milliseconds read_wait = kDefaultWait;
};

// How the child ended, or that it has not (a timed-out wait).
struct ExitStatus {
  enum class Kind { kRunning, kExited, kSignalled };
  Kind kind = Kind::kRunning;
  int value = 0;  // exit code or signal number
  bool operator==(const ExitStatus&) const = default;
};
ExitStatus ExitedWith(int code);
ExitStatus KilledBy(int signal_number);
std::string DescribeExitStatus(const ExitStatus& status);
void PrintTo(const ExitStatus& status, std::ostream* out);

// Colour numbers of a cell: 0..255 for an indexed colour (0..15 are the 16
// terminal colours), or one of these.
inline constexpr int kDefaultColour = -1;
inline constexpr int kRgbColour = -2;

struct ScreenCell {
  std::string text;  // UTF-8; " " for an empty cell
  int foreground = kDefaultColour;
  int background = kDefaultColour;
  bool bold = false;
  bool reverse = false;
};

struct ScreenPosition {
  int row = 0;
  int column = 0;
  bool operator==(const ScreenPosition&) const = default;
};

// Keys that do not stand for text. They are encoded as the terminal sends
// them in its current mode (an arrow is ESC [ A, or ESC O A once the
// program has switched on application cursor keys, as ncurses' keypad does).
enum class Key {
  kEnter, kEscape, kTab, kBackspace,
  kUp, kDown, kLeft, kRight,
  kHome, kEnd, kPageUp, kPageDown, kInsert, kDelete,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypad4,
  kKeypad5, kKeypad6, kKeypad7, kKeypad8, kKeypad9,
};

// Writes a program's output into a libvterm terminal of `columns` columns
// as the harness does, mending how libvterm takes a repeat (CSI n b) that
// ends one column short of the row's end. `partial` keeps the start of a
// sequence cut off at the end of `bytes` for the next call.
void WriteToTerminalModel(VTerm* terminal, int columns, std::string& partial,
                          std::string_view bytes);

class Terminal {
 public:
  // HOME and working directory come from `home` unless options set them.
  Terminal(const TempHome& home, TerminalOptions options = {});
  // For a given folder: options.home must be set; the working directory
  // defaults to it.
  explicit Terminal(TerminalOptions options);
  // Kills the child (and its process group) if it still runs, and reaps it.
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // --- Input to the program.
  void SendText(std::string_view bytes);  // raw bytes, as typed or pasted
  void SendKey(Key key);
  // Sets the window size and lets the program know (the kernel sends it
  // SIGWINCH).
  void Resize(int rows, int columns);
  void SendSignal(int signal_number);
  // Closes the terminal as a closed window would: the program gets SIGHUP
  // and its reads and writes fail. The screen keeps its last contents.
  void HangUp();

  // --- Waiting. Each reads the program's output while it waits.
  ::testing::AssertionResult WaitForText(std::string_view text,
                                         std::chrono::milliseconds timeout = kDefaultWait);
  ::testing::AssertionResult WaitForTextGone(std::string_view text,
                                             std::chrono::milliseconds timeout = kDefaultWait);
  ::testing::AssertionResult WaitForPrintedText(std::string_view text,
                                                std::chrono::milliseconds timeout = kDefaultWait);
  // The same for a text that the program may wrap anywhere (one that names
  // a folder, whose path may be of any length, or one printed a word at a
  // time): read as FindWrapped (tests/support/text_checks.h) reads the rows.
  ::testing::AssertionResult WaitForWrappedPrintedText(std::string_view text,
                                                       std::chrono::milliseconds timeout = kDefaultWait);
  // Until every text of `shown` stands on the screen and none of `gone`, at
  // once: a screen that has replaced the one before it.
  ::testing::AssertionResult WaitForTexts(const std::vector<std::string>& shown,
                                          const std::vector<std::string>& gone = {},
                                          std::chrono::milliseconds timeout = kDefaultWait);
  // Until the row holds `text` somewhere / is exactly `text` (without
  // trailing blanks).
  ::testing::AssertionResult WaitForRow(int row, std::string_view text,
                                        std::chrono::milliseconds timeout = kDefaultWait);
  ::testing::AssertionResult WaitForRowText(int row, std::string_view text,
                                            std::chrono::milliseconds timeout = kDefaultWait);
  // Any condition on the decoded screen; `what` names it in the failure.
  ::testing::AssertionResult WaitFor(const std::function<bool()>& ready, std::string_view what,
                                     std::chrono::milliseconds timeout = kDefaultWait);
  // Until the program has written nothing for `quiet`: only for a program
  // that reads no keys (a shell loop), never to pace the next step. That a
  // program waits for its key with nothing more to draw is
  // WaitUntilAwaitingKey.
  ::testing::AssertionResult WaitForQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                                          std::chrono::milliseconds timeout = kDefaultWait);
  // Until the program waits for a key, and all it drew before is read and
  // on the screen: the end of what the keys sent so far draw (the turn's
  // end, the next prompt). Waiting for a key means the program, and every
  // process it started, blocked in a read of its keys (a poll of standard
  // input without a time limit, a read of it) or in a wait for a child that
  // does, with no key left unread; or the program has ended and all its
  // output is read. A program busy on purpose (an animation, a wait for a
  // lock, a pause) does not settle until it is done.
  ::testing::AssertionResult WaitUntilAwaitingKey(std::chrono::milliseconds timeout = kDefaultWait);
  // That `text` is not on the screen once the program waits for a key: the
  // settled screen is drawn after the place where it would stand. A text
  // that would come only after a "(more)" or on a later page is not drawn
  // yet at such a wait: pass those first.
  ::testing::AssertionResult CheckTextAbsent(std::string_view text) const;
  // Answers every `prompt` of the printed text with Enter as it appears (a
  // paging report), until the program ends; returns as WaitForExit.
  ExitStatus AnswerPromptsUntilExit(std::string_view prompt,
                                    std::chrono::milliseconds timeout = kDefaultWait);
  // Until the program has ended and all it wrote has been read. On timeout
  // the test fails (showing the screen) and the result is of kind kRunning.
  ExitStatus WaitForExit(std::chrono::milliseconds timeout = kDefaultWait);

  // --- The screen. Outside a wait's condition each read first waits, up to
  // the options' read_wait, for the program to wait for a key (the test
  // fails, showing the screen, if it does not, and reads what stands); inside
  // one it reads the screen as decoded so far.
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  pid_t pid() const { return pid_; }
  bool IsRunning() const { return status_.kind == ExitStatus::Kind::kRunning; }
  bool IsOnAlternateScreen() const;
  std::string GetRowText(int row) const;  // without trailing blanks
  std::string GetScreenText() const;      // every row, joined by '\n'
  ScreenCell GetCell(int row, int column) const;
  ScreenPosition GetCursor() const;
  bool IsCursorVisible() const;
  // The pseudo-terminal's settings (flow control, signal keys and the like)
  // as the program set them, or left them when it ended; false once the
  // terminal is closed.
  bool GetTerminalModes(termios* modes) const;
  // The most memory the running program has held so far (VmHWM), in kB; -1
  // once it has ended.
  long long PeakResidentKb() const;
  // The screen framed with row numbers, the cursor and the program's state:
  // what a failed wait shows. It reads the screen as it stands (a failure
  // message must not wait): never a check's source.
  std::string DescribeScreen() const;

  // --- What the program printed outside the full-screen mode: every line
  // that scrolled off the top of the normal screen, then the normal screen
  // itself (while the alternate screen is up, as it was when that opened).
  std::vector<std::string> GetTranscriptLines() const;
  std::string GetPrintedText() const;  // the lines joined by '\n'
  // Every byte the program wrote so far, escape sequences included: for what
  // was drawn and overwritten before a wait could see it.
  const std::string& GetRawOutput() const;

 private:
  struct Callbacks;
  class ConditionScope;

  void Start(TerminalOptions options);
  void ReadAvailable();
  void FeedScreen(std::string_view bytes);
  void WriteToScreen(std::string_view bytes);
  void FlushToChild();
  void Pump(std::chrono::milliseconds wait);
  void ReapChild(bool block);
  bool IsFinished() const;
  ::testing::AssertionResult Wait(const std::function<bool()>& ready, std::string_view what,
                                  std::chrono::milliseconds timeout, bool show_transcript);
  std::vector<std::string> ReadScreenRows() const;
  std::string ReadRowText(int row) const;
  ScreenPosition ReadCursor() const;
  std::vector<std::string> ReadTranscriptLines() const;
  bool IsAwaitingKey();
  bool HasUnreadKeys() const;
  std::string DescribeProcesses() const;
  ::testing::AssertionResult Settle(std::chrono::milliseconds timeout);
  void SettleForRead() const;

  TerminalOptions options_;
  pid_t pid_ = -1;
  int master_ = -1;
  int rows_ = 0;
  int columns_ = 0;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  ExitStatus status_;
  bool output_closed_ = false;
  bool hung_up_ = false;
  bool on_alternate_screen_ = false;
  bool cursor_visible_ = true;
  std::chrono::steady_clock::time_point last_output_;
  std::chrono::steady_clock::time_point exited_at_;
  std::string to_child_;      // keys and terminal replies not yet written
  std::string held_output_;   // a possible start of an alternate-screen switch
  std::string partial_repeat_;  // a sequence cut off at the end of a read
  std::string read_buffer_;
  std::string raw_output_;
  std::vector<std::string> scrolled_lines_;
  std::vector<std::string> primary_snapshot_;  // the normal screen under the alternate one
  // Found waiting for a key, and nothing sent to it since (a key, a signal,
  // a resize): it stays so, and the next read need not look again.
  bool settled_ = false;
  // A read found the program busy to its deadline: later reads, until the
  // next thing sent, take the screen as it stands instead of waiting again.
  bool read_gave_up_ = false;
  int conditions_running_ = 0;  // reads inside a wait's condition
};

}  // namespace varn::test
