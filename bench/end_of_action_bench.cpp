// What the end of every action of the PC costs for its level, wanderers and
// statue guards: UpdatePCLevel without a level gain, GenerateWanderingMonster
// and RaiseStatueGuardians (which returns at once off level kind 115), on an
// ordinary dungeon level of depth 10 made by the level builder (fixed seed)
// with 50 monsters. A wanderer that arrives is taken away again outside the
// timing, so every iteration meets the same level. Google Benchmark reports
// the mean; the median is a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "session/game_state.h"
#include "session/interaction_events.h"
#include "session/new_character.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/walk_tracking.h"
#include "world/world_layout.h"

namespace varn {
namespace {

constexpr int kDepth = 10;
constexpr int kMonsters = 50;

void SetUpWorld() {
  MapWidth = 80;
  MapHeight = 25;
  SeedRandom(10);
  ResetGameStateRecord();
  ResetLevelMap();
  InitializeInteractionEvents();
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
  DisableBossSelection();
  BuildNewGameWorld();
  SetMessageCapture(true);
  Game.CurrentLevelRow = kDepth;
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = kDepth;
  SeedRandom(1010);
  BuildLevel();
  DeleteAllMonsters();
  CurrentLevelInfo().wandering_monsters_allowed = 1;
  ComputeExperienceTable();
  Game.Vitals.experience = Game.PCLevelThresholdTable[Game.Vitals.level - 1] - 1;
  do {
    Game.Vitals.x = Random(MapWidth);
    Game.Vitals.y = Random(MapRows());
  } while (!IsPassable(Game.Vitals.x, Game.Vitals.y));
  for (int placed = 0; placed < kMonsters;) {
    const int x = Random(MapWidth);
    const int y = Random(MapRows());
    if (!IsPassable(x, y) || IsMonsterAt(x, y) || (x == Game.Vitals.x && y == Game.Vitals.y)) {
      continue;
    }
    Monster* monster = CreateRandomMonster(kDepth);
    if (!CanMonsterEnter(monster, x, y)) {
      DeleteMonster(&monster);
      continue;
    }
    if (PlaceMonster(x, y, monster) != nullptr) ++placed;
  }
  ClearCapturedMessages();
}

void TearDownWorld() {
  DeleteAllMonsters();
  SetMessageCapture(false);
  ClearCapturedMessages();
  FreeEquipment();
  FreeItemMap();
  FreeLevelMap();
  FreeInteractionEvents();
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
    if (GetLiveMonsterCount() > kMonsters) {
      state.PauseTiming();
      Monster* newest = MonsterListHead()->next->monster;
      DeleteMonsterAt(newest->x, newest->y);
      ClearCapturedMessages();
      state.ResumeTiming();
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times.empty() ? 0.0 : times[times.size() / 2];
  TearDownWorld();
}
BENCHMARK(BM_EndOfAction)->Iterations(20000);

}  // namespace
}  // namespace varn
