// The monster list under the turn loop's load: the loop looks each acting
// monster up by its serial three times per turn, so the look-up keeps an
// index instead of walking the list. Measured among 1,000 monsters, the
// largest levels the game fills, beside a walk over the whole list.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_fixture.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"

namespace varn {
namespace {

constexpr int kListedMonsters = 1000;

// The bench game's level holding kListedMonsters monster records, newest first
// in the list.
void SetUpCrowd() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(5, 3);
  for (int k = 0; k < kListedMonsters; ++k) AllocateMonster(false);
}

void BM_FindMonsterBySerial(benchmark::State& state) {
  SetUpCrowd();
  int serial = 1;
  for (auto _ : state) {
    // A stride through all serials, so that no look-up repeats the last.
    serial = serial % kListedMonsters + 1 + (serial * 7) % 13;
    if (serial > kListedMonsters) serial -= kListedMonsters;
    benchmark::DoNotOptimize(FindMonsterBySerial(serial));
  }
  DeleteAllMonsters();
}
BENCHMARK(BM_FindMonsterBySerial);

void BM_WalkTheMonsterList(benchmark::State& state) {
  SetUpCrowd();
  for (auto _ : state) {
    int total = 0;
    BeginMonsterIteration();
    while (!IsMonsterIterationDone()) total += NextIteratedMonster()->serial;
    benchmark::DoNotOptimize(total);
  }
  DeleteAllMonsters();
}
BENCHMARK(BM_WalkTheMonsterList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
