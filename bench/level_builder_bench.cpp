// The cost of building an ordinary dungeon level (kind -1) on the common
// 80 x 20 map: one level per iteration, each with another seed and another
// main-dungeon depth from 1 to 49, so the room chain, the corridors, the
// staircases, the traps and now and then a river all take their share.
// Google Benchmark reports the mean; the median and the worst level over
// 1,000 seeds come as counters of their own, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "character/chaos_powers.h"
#include "character/pc_record.h"
#include "character/skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/game_state.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"
#include "world/world_layout.h"

namespace varn {
namespace {

constexpr int kDeepestDepth = 49;
constexpr int kSeedsForWorst = 1000;

// A new game's world with a level-10 human Fighter (a level that may meet
// rivers), its messages captured rather than drawn.
void SetUpWorld() {
  MapWidth = 80;
  MapHeight = 25;
  SeedRandom(7);
  ResetGameStateRecord();
  ResetLevelMap();
  InitMonsterModule();
  InitMapper();
  AllocateItemMap();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 10;
  Game.Vitals.hitPoints = 60;
  Game.Misc.merchantSpecialty = -1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 12;
    Game.Attributes.potential[a] = 12;
  }
  ClearPCSkills();
  InitChaosPowers();
  InitializeSpellSystem();
  InitializeEquipment();
  InitializeItems();
  BuildNewGameWorld();
  SetMessageCapture(true);
}

void TearDownWorld() {
  SetMessageCapture(false);
  ClearCapturedMessages();
  FreeEquipment();
  FreeItemMap();
  FreeLevelMap();
}

// The main-dungeon slot of the depth made an ordinary level, seeded.
void PrepareLevel(int seed) {
  const int depth = 1 + seed % kDeepestDepth;
  Game.CurrentLevelRow = static_cast<int16_t>(depth);
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(depth);
  SeedRandom(static_cast<uint32_t>(seed));
  ClearCapturedMessages();
}

double BuildTimedLevel(int seed) {
  PrepareLevel(seed);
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
  TearDownWorld();
}
BENCHMARK(BM_BuildOrdinaryLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

// One pass over 1,000 seeds (each depth about twenty times): the median
// and the slowest level.
void BM_WorstOrdinaryLevelOf1000Seeds(benchmark::State& state) {
  SetUpWorld();
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int seed = 1; seed <= kSeedsForWorst; ++seed) times.push_back(BuildTimedLevel(seed));
  }
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
  TearDownWorld();
}
BENCHMARK(BM_WorstOrdinaryLevelOf1000Seeds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
