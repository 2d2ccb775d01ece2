// The random-key soak: whole games of the real binary (the sanitizer build)
// played from a file of random keys, each in a fresh home. A game begins
// with a new tutorial or roguelike character; then come thousands of keys,
// movement keys most often, but also every key sequence of the standard
// keymap, SPACE, Enter, Escape, digits and letters. A game fails on
//   - a sanitizer report,
//   - a signal or exit status 1,
//   - no key read for 20 seconds (the game is then stopped with SIGABRT,
//     whose report shows where it hung),
//   - a lost save: a save the game left behind that a fresh start cannot
//     list in the saved-game chooser and load.
// A game depends only on its seed: the game's random numbers, its date and
// every key come from it, and keys are read from the file, never waited for.
//
// `make test` plays four games of 2,000 keys (games 1 to 4 under the
// standard test seed, four others under any other). `make soak` plays many
// longer ones on every core (the environment variables VARN_SOAK_SEED, the
// first seed, VARN_SOAK_GAMES and VARN_SOAK_KEYS set the run), and
// `make soak SEED=n KEYS=k` replays one game.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/keymap.h"
#include "core/terminal.h"
#include "tests/support/key_notation.h"
#include "tests/support/game_screens.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr seconds kLongestSilence{20};
// A fixed date (15 June 2025, noon) for every game: none of the game's
// special days.
constexpr const char* kSoakTime = "1749988800";
constexpr const char* kChooserTitle = "Available Saved Games";

uint32_t EnvironmentNumber(const char* name, uint32_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text < '0' || *text > '9') return fallback;
  return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

// Without VARN_SOAK_SEED the first game's seed follows the test's own.
std::vector<uint32_t> SoakSeeds() {
  const uint32_t first = EnvironmentNumber("VARN_SOAK_SEED", DerivedTestSeed(1));
  const uint32_t games = EnvironmentNumber("VARN_SOAK_GAMES", 4);
  std::vector<uint32_t> seeds;
  for (uint32_t n = 0; n < games; ++n) seeds.push_back(first + n);
  return seeds;
}

size_t SoakKeyCount() { return EnvironmentNumber("VARN_SOAK_KEYS", 2000); }

// The keys of a game come from a generator of their own, seeded from the
// game's seed.
uint32_t KeySeed(uint32_t seed) { return seed * 2654435761u + 40503u; }

// ---- The keys -------------------------------------------------------------------------------

// Every key sequence the standard keymap binds.
std::vector<std::vector<int>> KeymapSequences() {
  std::vector<std::vector<int>> sequences;
  for (const KeymapCommand& command : KeymapCommandTable) {
    std::istringstream keys(command.default_keys);
    for (std::string sequence; keys >> sequence;) sequences.push_back(KeyCodesOfNotation(sequence));
  }
  return sequences;
}

std::vector<int> Codes(const std::string& text) { return {text.begin(), text.end()}; }

// From the start menu to the first turn of a new character: the start menu,
// the notices before the main menu (a 'z' that meets the main menu is
// ignored there), the mode, then the creation. The story takes one SPACE a
// page; the blanks it leaves over lead the name, which drops them, or meet
// a roguelike character's talent menu, which ignores them. There each 'a'
// takes the first talent listed; the ones left over begin the name.
std::vector<int> CreationKeys(std::mt19937& random) {
  const bool tutorial = random() % 2 == 0;
  std::vector<int> keys = Codes(" zz");
  keys.push_back(tutorial ? 't' : 'r');
  keys.push_back(" mf"[random() % 3]);  // ' ' lets fate choose
  if (!tutorial) {
    keys.push_back(static_cast<int>('a' + random() % 12));  // the race
    keys.push_back(' ');                                     // fate picks a profession it allows
  }
  keys.push_back(' ');  // the character's summary
  const std::vector<int> name = Codes(tutorial ? "        Soak" : "        aaaaaaSoak");
  keys.insert(keys.end(), name.begin(), name.end());
  keys.push_back(kEnterKeyCode);
  keys.push_back(' ');     // after the name
  keys.push_back(kEnterKeyCode);  // skips the prologue
  return keys;
}

std::vector<int> SoakKeys(uint32_t seed, size_t count) {
  std::mt19937 random(KeySeed(seed));
  const std::vector<std::vector<int>> sequences = KeymapSequences();
  const std::vector<int> moves = {'1', '2', '3', '4', '6', '7', '8', '9',
                                  kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
  const std::string plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::vector<int> keys = CreationKeys(random);
  while (keys.size() < count) {
    const uint32_t kind = random() % 100;
    if (kind < 45) {
      keys.push_back(moves[random() % moves.size()]);
    } else if (kind < 70) {
      const std::vector<int>& sequence = sequences[random() % sequences.size()];
      keys.insert(keys.end(), sequence.begin(), sequence.end());
    } else if (kind < 82) {
      keys.push_back(std::vector<int>{' ', kEnterKeyCode, kEscapeKeyCode}[random() % 3]);
    } else {
      keys.push_back(static_cast<unsigned char>(plain[random() % plain.size()]));
    }
  }
  keys.resize(count);
  return keys;
}

void WriteKeyFile(const std::string& path, const std::vector<int>& keys) {
  std::ofstream file(path);
  for (int key : keys) file << key << '\n';
}

// ---- Watching the game ----------------------------------------------------------------------

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* directory = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(directory)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(directory);
  }
  return names;
}

// How many bytes of the key file the game has read: the position of its
// descriptor, which the game reads a byte at a time. -1 while it has none.
long KeyFilePosition(pid_t pid, const std::string& key_file) {
  const std::string process = "/proc/" + std::to_string(pid);
  for (const std::string& descriptor : FolderNames(process + "/fd")) {
    char target[4096];
    const ssize_t length = readlink((process + "/fd/" + descriptor).c_str(), target, sizeof target);
    if (length <= 0 || std::string(target, static_cast<size_t>(length)) != key_file) continue;
    std::ifstream info(process + "/fdinfo/" + descriptor);
    for (std::string field; info >> field;) {
      long value = 0;
      if (field == "pos:" && info >> value) return value;
    }
  }
  return -1;
}

// Notes when the game last read a key.
class KeyProgress {
 public:
  KeyProgress(pid_t pid, std::string key_file) : pid_(pid), key_file_(std::move(key_file)) {}

  bool HasStalled(seconds longest) {
    const Clock::time_point now = Clock::now();
    if (now - last_look_ < milliseconds(250)) return false;
    last_look_ = now;
    const long position = KeyFilePosition(pid_, key_file_);
    if (position != position_) {
      if (position > position_) position_ = position;
      last_read_ = now;
    }
    return now - last_read_ >= longest;
  }

  long position() const { return position_; }

 private:
  pid_t pid_;
  std::string key_file_;
  long position_ = -1;
  Clock::time_point last_read_ = Clock::now();
  Clock::time_point last_look_{};
};

size_t KeysIn(const std::string& key_text, long position) {
  if (position <= 0) return 0;
  size_t keys = 0;
  for (long at = 0; at < position && at < static_cast<long>(key_text.size()); ++at) {
    keys += key_text[static_cast<size_t>(at)] == '\n' ? 1 : 0;
  }
  return keys;
}

// The sanitizers write their reports into files of `folder`.
std::vector<std::pair<std::string, std::string>> SanitizerOptions(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> options;
  for (const auto& [variable, file] :
       {std::pair{"ASAN_OPTIONS", "asan"}, std::pair{"UBSAN_OPTIONS", "ubsan"}}) {
    const char* inherited = std::getenv(variable);
    std::string value =
        inherited != nullptr && *inherited != '\0' ? std::string(inherited) + ":" : "";
    // handle_abort=2: SIGABRT is the sanitizer's alone (the game's own
    // handler would wait for Enter), so that a hung game stopped with it
    // reports its stack.
    value += "print_stacktrace=1:handle_abort=2:log_path=" + folder + "/" + file;
    options.emplace_back(variable, value);
  }
  return options;
}

// The text the program wrote from the first line that holds `mark` on,
// without the terminal's control sequences: a report that went to the
// terminal rather than to a file.
std::string ReportInOutput(const std::string& raw, const std::string& mark) {
  const size_t found = raw.find(mark);
  if (found == std::string::npos) return std::string();
  std::string text;
  for (size_t at = raw.rfind('\n', found) == std::string::npos ? 0 : raw.rfind('\n', found) + 1;
       at < raw.size(); ++at) {
    if (raw[at] == '\x1b') {
      // CSI sequences end with a letter; others are two bytes.
      if (at + 1 < raw.size() && raw[at + 1] == '[') {
        at += 2;
        while (at < raw.size() && !std::isalpha(static_cast<unsigned char>(raw[at]))) ++at;
      } else {
        ++at;
      }
      continue;
    }
    if (raw[at] != '\r') text += raw[at];
  }
  return text;
}

std::string SanitizerReports(const std::string& folder) {
  std::string reports;
  for (const std::string& name : FolderNames(folder)) {
    reports += "--- " + name + "\n" + ReadFileText(folder + "/" + name) + "\n";
  }
  return reports;
}

TerminalOptions GameOptions(uint32_t seed, const std::string& reports) {
  TerminalOptions options;
  options.environment = {{"VARN_TEST_SEED", std::to_string(seed)}, {"VARN_TEST_TIME", kSoakTime}};
  for (const auto& option : SanitizerOptions(reports)) options.environment.push_back(option);
  return options;
}

// ---- Lost saves ------------------------------------------------------------------------------

// When a file of the save folder was last written (nanoseconds), or -1.
long long WrittenAt(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return -1;
  return static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
}

// The saves a fresh start offers: every ".svg" and ".emg" of the save
// folder, the ".svg" that start-up makes again from a lone ".bak", and a
// character's newest auto-save when it is newer than that save and backup.
// The saved games first, since loading a crash save or auto-save newer than
// its ".svg" (as the end of a game's keys leaves it) removes that ".svg";
// the auto-saves before the crash saves, which a load of one leaves alone.
std::vector<std::string> SavesToOffer(const TempHome& home) {
  const std::string folder = home.data() + "/savedg/";
  const std::vector<std::string> files = FolderNames(folder);
  auto has = [&](const std::string& name) {
    for (const std::string& file : files) {
      if (file == name) return true;
    }
    return false;
  };
  std::vector<std::string> saves;
  std::vector<std::string> auto_saves;
  std::vector<std::string> crash_saves;
  for (const std::string& file : files) {
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos) continue;
    const std::string base = file.substr(0, dot);
    const std::string extension = file.substr(dot);
    if (extension == ".svg" || (extension == ".bak" && !has(base + ".svg"))) {
      saves.push_back(base + ".svg");
    } else if (extension == ".emg") {
      crash_saves.push_back(file);
    } else if (extension.size() == 4 && extension.compare(0, 3, ".au") == 0) {
      long long newest = std::max(WrittenAt(folder + base + ".svg"), WrittenAt(folder + base + ".bak"));
      std::string offered;
      for (char slot = '1'; slot <= '5'; ++slot) {
        const std::string auto_save = base + ".au" + slot;
        if (WrittenAt(folder + auto_save) > newest) {
          newest = WrittenAt(folder + auto_save);
          offered = auto_save;
        }
      }
      if (offered == file) auto_saves.push_back(file);
    }
  }
  saves.insert(saves.end(), auto_saves.begin(), auto_saves.end());
  saves.insert(saves.end(), crash_saves.begin(), crash_saves.end());
  return saves;
}

// The letter of the chooser's line for `file`.
bool FindListedSave(const Terminal& term, const std::string& file, char& letter) {
  for (int row = 0; row < term.rows(); ++row) {
    // "  [A] - Name, a male level 1 ... (Tut, Name.svg)"
    const std::string line = term.GetRowText(row);
    const std::string end = ", " + file + ")";
    if (line.rfind("  [", 0) != 0 || line.find("] - ") != 4 || line.size() < end.size() ||
        line.compare(line.size() - end.size(), end.size(), end) != 0) {
      continue;
    }
    letter = line[3];
    return true;
  }
  return false;
}

// A fresh start lists the save in the chooser and loads it.
::testing::AssertionResult LoadsFromTheChooser(const TempHome& home, uint32_t seed,
                                               const std::string& file,
                                               const std::string& reports) {
  TerminalOptions options = GameOptions(seed, reports);
  // Whatever the random keys set in the configuration and keymap, the check
  // starts from the standard ones.
  options.arguments = {"-n", "-k"};
  Terminal term(home, options);
  if (auto menu = ReachMainMenu(term); !menu) return menu;
  term.SendText("l");
  if (auto listed = term.WaitForText(kChooserTitle); !listed) return listed;
  char letter = 0;
  if (!term.WaitFor([&] { return FindListedSave(term, file, letter); }, "the line of " + file,
                    milliseconds(3000))) {
    return ::testing::AssertionFailure() << "the chooser does not list " << file << "\n"
                                         << term.DescribeScreen();
  }
  term.SendText(std::string(1, letter));
  // The game's status line (which shows '_' in a name as a blank).
  return term.WaitForTexts({"DV/PV:"}, {kChooserTitle, "Couldn't", kMainMenuText});
}

// ---- The soak -------------------------------------------------------------------------------

class Soak : public testing::TestWithParam<uint32_t> {};

TEST_P(Soak, PlaysAGameOfRandomKeysWithoutAFault) {
  const uint32_t seed = GetParam();
  const size_t key_count = SoakKeyCount();
  TempHome home;
  const std::string key_file = home.root() + "/keys";
  const std::string reports = home.root() + "/reports";
  ASSERT_EQ(mkdir(reports.c_str(), 0700), 0);
  WriteKeyFile(key_file, SoakKeys(seed, key_count));
  const std::string key_text = ReadFileText(key_file);
  char resolved[4096];
  ASSERT_NE(realpath(key_file.c_str(), resolved), nullptr);

  TerminalOptions options = GameOptions(seed, reports);
  options.environment.emplace_back("VARN_TEST_KEYS", key_file);
  Terminal term(home, options);
  KeyProgress progress(term.pid(), resolved);
  const milliseconds longest = milliseconds(60000) + milliseconds(100) * key_count;
  std::string failure;
  bool stalled = false;
  const auto ended_or_stalled = [&] {
    return !term.IsRunning() || (stalled = progress.HasStalled(kLongestSilence));
  };
  if (!term.WaitFor(ended_or_stalled, "the end of the keys", longest)) {
    failure = "The game did not end in time.";
  }
  if (stalled) {
    failure = "No key was read for 20 s; stopped with SIGABRT.";
    term.SendSignal(SIGABRT);
  }
  const ExitStatus status = term.WaitForExit(milliseconds(30000));
  if (failure.empty() && status != ExitedWith(0) && status != ExitedWith(2)) {
    failure = "The game " + DescribeExitStatus(status) + ".";
  }
  std::string sanitizer =
      SanitizerReports(reports) + ReportInOutput(term.GetRawOutput(), "runtime error:");
  if (failure.empty() && !sanitizer.empty()) failure = "A sanitizer reported an error.";
  if (failure.empty()) {
    for (const std::string& save : SavesToOffer(home)) {
      if (auto loads = LoadsFromTheChooser(home, seed, save, reports); !loads) {
        failure = "A save the game left was lost: " + save + "\n" + loads.message();
        break;
      }
    }
    sanitizer += SanitizerReports(reports);
    if (failure.empty() && !sanitizer.empty()) failure = "A sanitizer reported an error.";
  }
  if (!failure.empty()) {
    ADD_FAILURE() << failure << "\nGame seed " << seed << ", key seed " << KeySeed(seed) << ", "
                  << KeysIn(key_text, progress.position()) << " of " << key_count
                  << " keys read. Replay: make soak SEED=" << seed << " KEYS=" << key_count
                  << "\nThe last screen:\n"
                  << term.DescribeScreen() << "\nPrinted text:\n"
                  << term.GetPrintedText() << "\n"
                  << sanitizer;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::ValuesIn(SoakSeeds()));

}  // namespace
}  // namespace varn::test
