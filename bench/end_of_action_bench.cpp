// What the end of every action of the PC costs for its level, wanderers and
// statue guards: UpdatePCLevel without a level gain, GenerateWanderingMonster
// and RaiseStatueGuardians (which returns at once off level kind 115), on an
// ordinary dungeon level of depth 10 made by the level builder (fixed seed)
// with 50 monsters, for the bench game's Fighter raised to level 10. A wanderer that arrives is taken away again outside the
// timing, so every iteration meets the same level. Google Benchmark reports
// the mean; the median is a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_fixture.h"
#include "character/experience.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "world/level_grid.h"

namespace varn {
namespace {

constexpr int kOrdinaryLevelDepth = 10;
constexpr int kOrdinaryLevelMonsters = 50;

void SetUpWorld() {
  bench::StartBenchGame();
  DisableBossSelection();
  bench::BuildBenchLevel(kOrdinaryLevelDepth, 1010);
  bench::RaiseBenchPC(10);
  // The event queue starts empty, with no move left of an earlier round's
  // monsters.
  FreeInteractionEvents();
  InitializeInteractionEvents();
  CurrentLevelInfo().wandering_monsters_allowed = 1;
  bench::PlaceRandomMonsters(kOrdinaryLevelMonsters, kOrdinaryLevelDepth);
  ClearCapturedMessages();
}

void BM_EndOfAction(benchmark::State& state) {
  SetUpWorld();
  std::vector<double> times;
  for (auto _ : state) {
    Game.PCExerciseCountdown = 1000000;
    const auto start = std::chrono::steady_clock::now();
    UpdatePCLevel();
    GenerateWanderingMonster();
    RaiseStatueGuardians();
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    if (GetLiveMonsterCount() > kOrdinaryLevelMonsters) {
      state.PauseTiming();
      Monster* newest = MonsterListHead()->next->monster;
      DeleteMonsterAt(newest->x, newest->y);
      ClearCapturedMessages();
      state.ResumeTiming();
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times.empty() ? 0.0 : times[times.size() / 2];
  DeleteAllMonsters();
}
BENCHMARK(BM_EndOfAction)->Apply(bench::MeasuredIterations<20000>);

}  // namespace
}  // namespace varn
