// The view after a one-square step on an open lit level of 80 x 20 (walls
// only around its edge), and the drawing of a fully remembered level, into
// the headless console: the cost of the drawing calls counts but no
// terminal's does.
#include <benchmark/benchmark.h>
#include <string>

#include "bench/bench_fixture.h"
#include "core/terminal.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {
namespace {

// The bench game's level cleared to lit floor inside a wall of rock, the PC
// in the middle with Perception 40 (sight range 18, view radius 19).
void SetUpOpenLevel() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(5, 17);
  Game.Attributes.base[kPerception] = 40;
  Game.Vitals.x = 40;
  Game.Vitals.y = 10;
  CurrentMap.building = 1;
  ClearLevel();
  for (int x = 1; x < MapWidth - 1; ++x) {
    for (int y = 1; y < MapRows() - 1; ++y) PlaceTile(x, y, 10);
  }
  CurrentMap.building = 0;
  RecomputeOpeningFlags();
  UpdateView();
}

void StepAside() {
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
  Game.Vitals.x = Game.Vitals.x == 40 ? 41 : 40;
}

void BM_UpdateViewAfterStep(benchmark::State& state) {
  SetUpOpenLevel();
  for (auto _ : state) {
    StepAside();
    UpdateView();
  }
  state.SetLabel("view radius " + std::to_string(CurrentMap.view_radius));
}
BENCHMARK(BM_UpdateViewAfterStep);

// UpdateView's own steps at the view radius of 20 that no sight range of a
// plain character reaches.
void BM_ViewOfRadius20AfterStep(benchmark::State& state) {
  SetUpOpenLevel();
  for (auto _ : state) {
    StepAside();
    SaveViewMaps(0);
    ClearCurrentViewMaps();
    CurrentMap.view_radius = 20;
    ComputeView(20);
    RedrawView();
  }
  int in_view = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) in_view += IsSquareInView(x, y) ? 1 : 0;
  }
  state.SetLabel(std::to_string(in_view) + " squares in view");
}
BENCHMARK(BM_ViewOfRadius20AfterStep);

void BM_DrawRememberedMap(benchmark::State& state) {
  SetUpOpenLevel();
  RevealLevel();
  for (auto _ : state) DrawMap();
}
BENCHMARK(BM_DrawRememberedMap);

}  // namespace
}  // namespace varn
