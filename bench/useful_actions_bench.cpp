// The useful actions and the explore walk on an ordinary level the real
// builder made. The useful-actions list is built on every Enter: the lists
// of the PC's own square, of its neighbours and of every other square it
// sees, merged; here the PC stands in a lit hall of 300 squares cut into
// the level, all of them in view. One turn of an explore walk chooses
// the nearest unexplored square and the first step towards it, from the
// PC's start square with nothing of the level known but its room.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "commands/useful_actions.h"
#include "commands/walking.h"
#include "core/terminal.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

constexpr int kDepth = 5;
constexpr int kFloorTile = 10;

// A lit hall of 25 x 12 squares in the middle of the level, all of it in
// the PC's view: 300 squares seen.
int SetUpHall() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(kDepth, 23);
  const int cx = MapWidth / 2;
  const int cy = MapRows() / 2;
  Game.Vitals.x = cx;
  Game.Vitals.y = cy;
  for (int x = cx - 12; x <= cx + 12; ++x) {
    for (int y = cy - 6; y <= cy + 5; ++y) {
      PlaceTile(x, y, kFloorTile);
      PlaceFeature(x, y, kFeatureNone);
      SetMapFlag(x, y, kMapFlagLit);
    }
  }
  UpdateView();
  // Sight does not reach the hall's corners; the view is widened to them.
  int seen = 0;
  for (int x = cx - 12; x <= cx + 12; ++x) {
    for (int y = cy - 6; y <= cy + 5; ++y) {
      CurrentMap.visibility[static_cast<size_t>(MapIndex(x, y))] = 1;
      MakeSquareKnown(x, y, 1);
      seen += PCCanSeeSquare(x, y) ? 1 : 0;
    }
  }
  return seen;
}

void BM_BuildUsefulActionsList(benchmark::State& state) {
  const int seen = SetUpHall();
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildUsefulActionsList().available_count);
  }
  state.counters["seen_squares"] = seen;
}
BENCHMARK(BM_BuildUsefulActionsList)->Unit(benchmark::kMicrosecond);

void BM_ExploreWalkTurn(benchmark::State& state) {
  bench::StartBenchGame();
  bench::BuildBenchLevel(kDepth, 23);
  UpdateView();
  int x = -1;
  int y = -1;
  int step_x = -1;
  int step_y = -1;
  for (auto _ : state) {
    ChooseWalkTarget(kExploreCommand, &x, &y);
    benchmark::DoNotOptimize(FindPathStep(x, y, &step_x, &step_y, 0));
  }
  if (x < 0) state.SkipWithError("nothing to explore on the bench level");
}
BENCHMARK(BM_ExploreWalkTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
