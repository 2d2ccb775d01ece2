// The walk searches on open levels: the distance map from the PC, and the
// path step from one corner to the other, on the largest map the game
// allows (127 x 122) and on the common 80 x 20.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_fixture.h"
#include "core/terminal.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

// The bench game's level on a map of the given size, made an open lit floor
// with a wall around it, the PC in the top left corner.
void SetUpOpenLevel(int width, int height) {
  bench::StartBenchGame();
  bench::BuildBenchLevel(5, 19);
  FreeTracking();
  MapWidth = width;
  MapHeight = height;
  ReallocateLevelMap();
  AllocateMonsterMap();
  AllocateItemMap();
  InitTracking();
  ClearLevel();
  for (int x = 1; x < MapWidth - 1; ++x) {
    for (int y = 1; y < MapRows() - 1; ++y) PlaceTile(x, y, 10);
  }
  Game.Vitals.x = 1;
  Game.Vitals.y = 1;
}

void BM_FillDistanceMap(benchmark::State& state) {
  SetUpOpenLevel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)) + 5);
  std::vector<int32_t> map(MapSquareCount());
  for (auto _ : state) {
    std::fill(map.begin(), map.end(), kUnreached);
    FillDistanceMap(map, Game.Vitals.x, Game.Vitals.y, 0);
    benchmark::DoNotOptimize(map.data());
  }
}
BENCHMARK(BM_FillDistanceMap)->Args({127, 122})->Args({80, 20});

void BM_FindPathStepCornerToCorner(benchmark::State& state) {
  SetUpOpenLevel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)) + 5);
  int x = 0;
  int y = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindPathStep(MapWidth - 2, MapRows() - 2, &x, &y, 0));
  }
}
BENCHMARK(BM_FindPathStepCornerToCorner)->Args({127, 122})->Args({80, 20});

}  // namespace
}  // namespace varn
