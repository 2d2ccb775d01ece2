// The cost of building a level of kind 19 with its great lair on the common
// 80 x 20 map: the room chain beside the kept block, then the lair's
// garrison, treasure and the corridors from its exits. One level per
// iteration, each with another seed and another main-dungeon depth from 20
// to 49; the median comes as a counter of its own, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_fixture.h"
#include "core/message_line.h"
#include "core/random.h"
#include "state/game_state.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

constexpr int kShallowest = 20;
constexpr int kDepths = 30;

double BuildTimedAreaLevel(int seed) {
  const int depth = kShallowest + seed % kDepths;
  Game.CurrentLevelRow = static_cast<int16_t>(depth);
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = kLevelKindGreatSpecialArea;
  CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(depth);
  SeedRandomAfresh(static_cast<uint32_t>(seed));
  ClearCapturedMessages();
  const auto start = std::chrono::steady_clock::now();
  BuildLevel();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_BuildGreatSpecialAreaLevel(benchmark::State& state) {
  bench::StartBenchGame();
  Game.Vitals.level = 10;
  int seed = 0;
  std::vector<double> times;
  for (auto _ : state) {
    const double milliseconds = BuildTimedAreaLevel(++seed);
    state.SetIterationTime(milliseconds / 1000.0);
    times.push_back(milliseconds);
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(BM_BuildGreatSpecialAreaLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
