// The cost of one message: formatting, the look-up in the rules of the
// default varn.msg, placing the words, the "(more)" prompts of full lines
// (answered at once) and the curses refresh of the message rows. The screen
// is a real curses screen whose output goes to /dev/null.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/message_buffer.h"
#include "core/message_colors.h"
#include "core/message_line.h"
#include "core/terminal.h"

namespace varn {
namespace {

void SetUpOnce() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  std::string root = (std::filesystem::temp_directory_path() / "varn-bench-XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) std::abort();
  std::atexit([] {
    CloseScreen();
    std::error_code ignored;
    std::filesystem::remove_all(GetPathSlot(DataFolder), ignored);
  });
  SetPathSlot(DataFolder, root);
  InitializeConfiguration();
  LoadMessageColors();
  InitMessageBuffer();

  // Curses draws into /dev/null at 25 x 80; the benchmark's report still
  // goes to the real standard output.
  setenv("TERM", "xterm", 1);
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  std::FILE* real_stdout = stdout;
  stdout = std::fopen("/dev/null", "w");
  OpenScreen();
  stdout = real_stdout;
  MapWidth = 80;
  MapHeight = 25;
  // Every "(more)" is answered with SPACE at once.
  KeySource keys;
  keys.read_key = [] { return static_cast<int>(' '); };
  keys.key_waiting = [] { return true; };
  keys.flush_input = [] {};
  SetKeySource(keys);
}

void PrintSomeMessage(int64_t i) {
  switch (i % 4) {
    case 0:
      PrintMessage("The orc hits you with its club for %d damage.", static_cast<int>(i % 17));
      break;
    case 1:
      PrintYouMessage("hit the %s.", "goblin archer");
      break;
    case 2:
      PrintMessage("You feel weak!");  // a rule of the default file
      break;
    default:
      PrintMessage("A cold wind blows through the corridor and the torch flickers.");
      break;
  }
}

void BM_PrintMessage(benchmark::State& state) {
  SetUpOnce();
  StoreMessageBufferMode(static_cast<int>(state.range(0)));
  ResetMessageLine();
  int64_t i = 0;
  for (auto _ : state) PrintSomeMessage(i++);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == 0 ? "messages on top" : "message area below the map");
}
BENCHMARK(BM_PrintMessage)->Arg(0)->Arg(2);

}  // namespace
}  // namespace varn
