// The cost of the designed places: Vezavoz built from its map with its
// elder, druid, townsfolk and the rest (one build per iteration, another
// seed each time; the median comes as a counter in milliseconds), and every
// place of the location table built once, one after the other.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_fixture.h"
#include "core/message_line.h"
#include "core/random.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/special_levels.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

void BM_BuildVezavoz(benchmark::State& state) {
  bench::StartBenchGame();
  EnterLevelOfKind(kLevelKindVezavoz);
  uint32_t seed = 0;
  std::vector<double> times;
  for (auto _ : state) {
    SeedRandomAfresh(++seed);
    ClearCapturedMessages();
    const auto start = std::chrono::steady_clock::now();
    BuildLevel();
    const auto end = std::chrono::steady_clock::now();
    const double milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    state.SetIterationTime(milliseconds / 1000.0);
    times.push_back(milliseconds);
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(BM_BuildVezavoz)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BuildEveryDesignedPlace(benchmark::State& state) {
  bench::StartBenchGame();
  uint32_t seed = 0;
  for (auto _ : state) {
    for (int kind : MappedLocationKinds()) {
      EnterLevelOfKind(kind);
      SeedRandomAfresh(++seed);
      ClearCapturedMessages();
      BuildLevel();
    }
  }
}
BENCHMARK(BM_BuildEveryDesignedPlace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
