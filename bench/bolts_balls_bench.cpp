// The straight and round blasts on an ordinary level of depth 5 made by the
// level builder (fixed seed), drawn on the headless console with the
// animation pauses off: a bouncing lightning bolt of range 16 fired from
// the PC's start square, a fire ball of radius 6 among 50 monsters that it
// cannot kill, and an earthquake over the whole level (built afresh,
// untimed, before each one).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_fixture.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "data/monster_kinds.h"
#include "magic/ball_explosions.h"
#include "magic/bolts.h"
#include "magic/earthquakes.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/elements.h"
#include "state/game_state.h"
#include "world/level_map.h"
#include "world/tiles.h"

namespace varn {
namespace {

constexpr int kDepth = 5;
constexpr uint32_t kLevelSeed = 505;
constexpr int kBallMonsters = 50;
constexpr int kUnkillableHitPoints = 1000000;

void SetUpLevel() {
  bench::StartBenchGame();
  SetConfigValue("Base_Delay_Factor", "0", true);
  bench::BuildBenchLevel(kDepth, kLevelSeed);
  bench::RaiseBenchPC(10);
}

void KeepPCAlive() {
  Game.Vitals.hitPoints = kUnkillableHitPoints;
  ClearCapturedMessages();
}

void BM_BouncingBoltOfRange16(benchmark::State& state) {
  SetUpLevel();
  for (auto _ : state) {
    FireBolt(2, 16, "1d2+%d", "lightning bolt", "bolt", kElementLightning, true, 14, 4);
    KeepPCAlive();
  }
}
BENCHMARK(BM_BouncingBoltOfRange16);

void BM_FireBallOfRadius6Among50Monsters(benchmark::State& state) {
  SetUpLevel();
  // The monsters on the free squares nearest the PC, ring by ring outwards.
  std::vector<Monster*> monsters;
  for (int reach = 1; reach < MapWidth && static_cast<int>(monsters.size()) < kBallMonsters; ++reach) {
    for (int y = Game.Vitals.y - reach; y <= Game.Vitals.y + reach; ++y) {
      for (int x = Game.Vitals.x - reach; x <= Game.Vitals.x + reach; ++x) {
        if (static_cast<int>(monsters.size()) >= kBallMonsters) break;
        if (!IsOnMap(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y)) continue;
        if (x == Game.Vitals.x && y == Game.Vitals.y) continue;
        Monster* monster = PlaceMonster(x, y, CreateMonster(kGoblin));
        if (monster != nullptr) monsters.push_back(monster);
      }
    }
  }
  for (auto _ : state) {
    for (Monster* monster : monsters) monster->hit_points = kUnkillableHitPoints;
    ExplodeBall(Game.Vitals.x, Game.Vitals.y, kCasterPC, 6, 30, true, kElementFire);
    KeepPCAlive();
  }
}
BENCHMARK(BM_FireBallOfRadius6Among50Monsters);

void BM_EarthquakeOverAWholeLevel(benchmark::State& state) {
  SetUpLevel();
  for (auto _ : state) {
    state.PauseTiming();
    bench::BuildBenchLevel(kDepth, kLevelSeed);
    KeepPCAlive();
    state.ResumeTiming();
    CauseEarthquake(nullptr);
  }
}
BENCHMARK(BM_EarthquakeOverAWholeLevel);

}  // namespace
}  // namespace varn
