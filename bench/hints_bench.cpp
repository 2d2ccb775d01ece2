// What the hints cost before every command: the situational quick-hint lines
// and the tutorial sequence, on an ordinary dungeon level of depth 10 made by
// the level builder (fixed seed) with 50 monsters, in a tutorial game whose
// hints were all shown already (so every row of the sequence is passed over,
// as for most of a game). The box is emptied between turns outside the
// timing, as reading the command does. Google Benchmark reports the mean;
// the median is a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_fixture.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_list.h"
#include "records/hints.h"
#include "records/quick_hints.h"
#include "records/situational_hints.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kOrdinaryLevelDepth = 10;
constexpr int kOrdinaryLevelMonsters = 50;

void SetUpTutorialLevel() {
  bench::StartBenchGame();
  DisableBossSelection();
  bench::BuildBenchLevel(kOrdinaryLevelDepth, 1010);
  bench::RaiseBenchPC(10);
  Game.GameMode = kGameModeTutorial;
  bench::PlaceRandomMonsters(kOrdinaryLevelMonsters, kOrdinaryLevelDepth);
  UpdateView();
  for (int hint = 0; hint < kHintCount; ++hint) HintTable.shownCounts[hint] = 1;
  ClearCapturedMessages();
}

void BM_HintsPerTurn(benchmark::State& state) {
  SetUpTutorialLevel();
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    BuildSituationalQuickHints();
    ShowTutorialHints();
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ShowQuickHints();
    ++Game.Vitals.turnCounter;
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times.empty() ? 0.0 : times[times.size() / 2];
  DeleteAllMonsters();
}
BENCHMARK(BM_HintsPerTurn)->Apply(bench::MeasuredIterations<20000>);

}  // namespace
}  // namespace varn
