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
#include "session/game_state.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/tile_codes.h"

namespace varn {
namespace {

constexpr int kMappedKinds[] = {24, 25, 26, 27, 28, 37, 40, 42, 43, 44, 48, 50, 51, 52, 53,
                                64, 67, 68, 78, 83, 85, 88, 89, 90, 94, 95, 96, 97, 98, 99,
                                100, 101, 102, 109, 110, 115, 117, 118, 122, 123, 124, 125, 126, 127};

void EnterKind(int kind) {
  int row = -1;
  int column = -1;
  FindLevelOfKind(kind, &row, &column);
  if (row < 0) {
    row = 3;
    column = 0;
    LevelInfoAt(row, column).Kind = kind;
  }
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
}

void BM_BuildVezavoz(benchmark::State& state) {
  bench::StartBenchGame();
  EnterKind(kLevelKindVezavoz);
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
    for (int kind : kMappedKinds) {
      EnterKind(kind);
      SeedRandomAfresh(++seed);
      ClearCapturedMessages();
      BuildLevel();
    }
  }
}
BENCHMARK(BM_BuildEveryDesignedPlace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
