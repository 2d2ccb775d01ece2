// The cost of a level change at 80 x 25: the level left is written to its
// temporary file (not forced to disk), the target is read back, the PC
// arrives and the screen is redrawn. A new character stands on the
// wilderness stand-in; the first dungeon level below its tunnel and the
// wilderness are both kept after the first visit. Beside it, a first visit
// that builds and populates the second dungeon level. The screen is the
// headless console.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include "bench/bench_fixture.h"
#include "commands/stairs.h"
#include "core/message_line.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "world/map_queries.h"

namespace varn {
namespace {

// The bench game's new character on its first level, once down the tunnel
// and back, so that both levels are kept; the first level's monsters are
// taken away.
void SetUpGame() {
  bench::StartBenchGame();
  DescendCommand();
  AscendCommand();
  DescendCommand();
  if (Game.CurrentLevelRow != 1) {
    std::fprintf(stderr, "the stairs did not lead to the first dungeon level\n");
    std::exit(1);
  }
  // A monster beside the stairs would stop every way up ("... prevents you
  // from ascending the stairs"), and then no level would change.
  DeleteAllMonsters();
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
  if (Game.CurrentLevelRow != 1) state.SkipWithError("the way down did not lead to the first level");
}
BENCHMARK(BM_ChangeToKeptLevel)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::MeasuredRepetitions<7>);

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
BENCHMARK(BM_FirstVisitOfALevel)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::MeasuredRepetitions<7>);

}  // namespace
}  // namespace varn
