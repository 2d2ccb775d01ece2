// The cost of building an ordinary dungeon level (kind -1) on the common
// 80 x 20 map: one level per iteration, each with another seed and another
// main-dungeon depth from 1 to 49, so the room chain, the corridors, the
// staircases, the traps and now and then a river all take their share.
// Google Benchmark reports the mean; the median and the worst level over
// 1,000 seeds come as counters of their own, in milliseconds, and the
// slowest of those levels is timed on its own. The kinds with shapes of
// their own (the hall, the settlement, the tree field, the graveyard, the
// gaming hall, the warren, the spiral tunnel, the palace cave) are measured
// the same way, each on its own and all together over 1,000 seeds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>

#include "bench/bench_fixture.h"
#include "core/message_line.h"
#include "core/random.h"
#include "session/interaction_events.h"
#include "state/game_state.h"
#include "world/level_builder.h"
#include "world/level_grid.h"

namespace varn {
namespace {

constexpr int kDeepestDepth = 49;

// The bench game's character at level 10, a level that may meet rivers.
void SetUpWorld() {
  bench::StartBenchGame();
  Game.Vitals.level = 10;
}

constexpr int kOwnLayoutKinds[] = {1, 3, 4, 6, 10, 12, 16, 79};

// 1,000 seeds when measured; in the smoke run one of each own-layout kind.
int SeedsForWorst() {
  return bench::MeasuredCount(1000, static_cast<int>(std::size(kOwnLayoutKinds)));
}

// The main-dungeon slot of the depth made a level of the kind, seeded.
void PrepareLevel(int seed, int kind = -1) {
  const int depth = 1 + seed % kDeepestDepth;
  Game.CurrentLevelRow = static_cast<int16_t>(depth);
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = kind;
  CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(depth);
  SeedRandomAfresh(static_cast<uint32_t>(seed));
  ClearCapturedMessages();
  // In play the moves queued for the monsters of the level before run out
  // within a turn; here they would pile up over hundreds of builds, and the
  // growing queue would be timed.
  ResetEventPipelines();
}

double BuildTimedLevel(int seed, int kind = -1) {
  PrepareLevel(seed, kind);
  const auto start = std::chrono::steady_clock::now();
  BuildLevel();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_BuildOrdinaryLevel(benchmark::State& state) {
  SetUpWorld();
  int seed = 0;
  std::vector<double> times;
  for (auto _ : state) {
    const double milliseconds = BuildTimedLevel(++seed);
    state.SetIterationTime(milliseconds / 1000.0);
    times.push_back(milliseconds);
  }
  state.counters["median_ms"] = Median(times);
}
BENCHMARK(BM_BuildOrdinaryLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

// One pass over 1,000 seeds (each depth about twenty times): the median
// and the slowest level.
void BM_WorstOrdinaryLevelOf1000Seeds(benchmark::State& state) {
  SetUpWorld();
  const int seeds = SeedsForWorst();
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int seed = 1; seed <= seeds; ++seed) times.push_back(BuildTimedLevel(seed));
  }
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_WorstOrdinaryLevelOf1000Seeds)
    ->Apply(bench::MeasuredIterations<1>)
    ->Unit(benchmark::kMillisecond);

// The slowest of those 1,000 levels, built again and again: the seed whose
// level takes longest in the best of two rounds over all of them (one whose
// room chain runs all 200 passes of 201 placement tries for its fifth room).
int FindSlowestSeed() {
  const int seeds = SeedsForWorst();
  std::vector<double> best(static_cast<size_t>(seeds) + 1, 1e9);
  for (int round = 0; round < 2; ++round) {
    for (int seed = 1; seed <= seeds; ++seed) {
      best[seed] = std::min(best[seed], BuildTimedLevel(seed));
    }
  }
  return static_cast<int>(std::max_element(best.begin() + 1, best.end()) - best.begin());
}

void BM_SlowestOrdinaryLevel(benchmark::State& state) {
  SetUpWorld();
  static const int seed = FindSlowestSeed();
  for (auto _ : state) state.SetIterationTime(BuildTimedLevel(seed) / 1000.0);
  state.counters["seed"] = seed;
}
BENCHMARK(BM_SlowestOrdinaryLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

// One level of the kind per iteration, each from another seed.
void BM_BuildOwnLayoutLevel(benchmark::State& state) {
  SetUpWorld();
  const int kind = static_cast<int>(state.range(0));
  int seed = 0;
  std::vector<double> times;
  for (auto _ : state) {
    const double milliseconds = BuildTimedLevel(++seed, kind);
    state.SetIterationTime(milliseconds / 1000.0);
    times.push_back(milliseconds);
  }
  state.counters["median_ms"] = Median(times);
}
BENCHMARK(BM_BuildOwnLayoutLevel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(10)
    ->Arg(12)
    ->Arg(16)
    ->Arg(79);

// 1,000 seeds, the kinds taken in turn: the median and the slowest level.
void BM_WorstOwnLayoutLevelOf1000Seeds(benchmark::State& state) {
  SetUpWorld();
  const int seeds = SeedsForWorst();
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int seed = 1; seed <= seeds; ++seed) {
      const int kind = kOwnLayoutKinds[static_cast<size_t>(seed) % std::size(kOwnLayoutKinds)];
      times.push_back(BuildTimedLevel(seed, kind));
    }
  }
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_WorstOwnLayoutLevelOf1000Seeds)
    ->Apply(bench::MeasuredIterations<1>)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
