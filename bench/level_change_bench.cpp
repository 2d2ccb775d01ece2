// The cost of a level change at 80 x 25: the level left is written to its
// temporary file (not forced to disk), the target is read back, the PC
// arrives and the screen is redrawn. A new character stands on the
// wilderness stand-in; the first dungeon level below its tunnel and the
// wilderness are both kept after the first visit. Beside it, a first visit
// that builds and populates the second dungeon level. The screen is a real
// curses screen whose output goes to /dev/null.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>

#include "commands/stairs.h"
#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "session/character_creation.h"
#include "session/game_modes.h"
#include "session/game_options.h"
#include "session/game_session.h"
#include "session/game_setups.h"
#include "session/game_state.h"
#include "session/startup.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"

namespace varn {
namespace {

std::deque<int> keys;

void SetUpGame() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  static std::string home = [] {
    std::string name = (std::filesystem::temp_directory_path() / "varn-bench-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    return name;
  }();
  std::atexit([] { std::filesystem::remove_all(home); });
  setenv("HOME", home.c_str(), 1);
  setenv("TERM", "xterm", 1);
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  SetUpUserFolders();
  std::FILE* real_stdout = stdout;
  stdout = std::fopen("/dev/null", "w");
  OpenScreen();
  stdout = real_stdout;
  MapWidth = 80;
  MapHeight = 25;
  ResetGameState();
  SeedRandom(20261214);
  InitSubsystems(0, 1);
  Game.GameMode = kGameModeRoguelike;
  InitializeGameOptions();
  ResetAllGameSetups();
  SetConfigValue("Name", "Bencher", true);
  for (char key : std::string("mfa  \r")) keys.push_back(key);
  SetKeySource({[] {
                  if (keys.empty()) return static_cast<int>('\n');
                  const int key = keys.front();
                  keys.pop_front();
                  return key;
                },
                [] { return true; }, [] {}});
  CreateWindows();
  SetMessageCapture(true);
  if (!RunCharacterCreation()) std::abort();
  BuildLevel();
  int x = 0;
  int y = 0;
  if (!FindStartSquare(&x, &y)) std::abort();
  Game.Vitals.x = x;
  Game.Vitals.y = y;
  DescendCommand();
  AscendCommand();
  DescendCommand();
  if (Game.CurrentLevelRow != 1) std::abort();
}

void Quiet(benchmark::State& state) {
  state.PauseTiming();
  ClearCapturedMessages();
  state.ResumeTiming();
}

// Down into the kept first level, timed; back up untimed.
void BM_ChangeToKeptLevel(benchmark::State& state) {
  SetUpGame();
  for (auto _ : state) {
    state.PauseTiming();
    AscendCommand();
    ClearCapturedMessages();
    state.ResumeTiming();
    DescendCommand();
    Quiet(state);
  }
}
BENCHMARK(BM_ChangeToKeptLevel)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Down the first level's stairs onto the second, built anew every time.
void BM_FirstVisitOfALevel(benchmark::State& state) {
  SetUpGame();
  for (auto _ : state) {
    state.PauseTiming();
    Game.LevelKeptTable[2][0] = 0;
    int x = -1;
    int y = -1;
    FindFeature(1, &x, &y);
    Game.Vitals.x = x;
    Game.Vitals.y = y;
    ClearCapturedMessages();
    state.ResumeTiming();
    DescendCommand();
    state.PauseTiming();
    AscendCommand();
    ClearCapturedMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstVisitOfALevel)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace varn
