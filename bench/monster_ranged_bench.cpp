// Monsters attacking from afar on an ordinary level of depth 5 made by the
// level builder (fixed seed), drawn on the headless console with the
// animation pauses off. One decision of MonsterCastAtTarget, which the
// monster turn asks at every step: an archmage, who has all six ranged
// spells, hunts the PC eight squares east along a straight corridor cut
// into the level. Most decisions cast, so the spell's flight and its harm
// are in the figure; the PC is kept alive and the caster forgets what it
// learnt, so each decision starts alike.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_orders.h"
#include "session/game_state.h"
#include "world/level_map.h"
#include "world/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kDepth = 5;
constexpr uint32_t kLevelSeed = 505;
constexpr int kDistance = 8;
constexpr int kToughness = 1000000;

void BM_MonsterCastAtTargetEightSquaresAway(benchmark::State& state) {
  bench::StartBenchGame();
  SetConfigValue("Base_Delay_Factor", "0", true);
  DisableBossSelection();
  bench::BuildBenchLevel(kDepth, kLevelSeed);
  bench::RaiseBenchPC(10);
  // Some turns into the game: the mana flows.
  Game.Vitals.turnCounter = 100;
  // A corridor from the PC to the caster's square, on whichever side of
  // the PC the map has room.
  const int step = Game.Vitals.x + kDistance < MapWidth - 1 ? 1 : -1;
  const int x = Game.Vitals.x + step * kDistance;
  const int y = Game.Vitals.y;
  for (int k = 1; k <= kDistance; ++k) {
    const int cx = Game.Vitals.x + step * k;
    if (IsMonsterAt(cx, y)) DeleteMonsterAt(cx, y);
    PlaceTile(cx, y, kTileRoomFloor);
  }
  Monster* archmage = PlaceMonster(x, y, CreateMonster(kKindArchmage));
  archmage->attitude = kAttitudeAggravated;
  archmage->sleep_timer = 0;
  archmage->level = 0;
  archmage->gained_levels = 0;
  OrderMonsterToAttack(archmage, kTargetPC);
  UpdateView();
  int64_t casts = 0;
  for (auto _ : state) {
    archmage->ResistedSpells = 0;
    Game.Vitals.hitPoints = kToughness;
    Game.StatusCounters.confusion = 0;
    if (MonsterCastAtTarget(archmage, kTargetPC)) ++casts;
    ClearCapturedMessages();
  }
  state.counters["cast_share"] =
      state.iterations() > 0 ? static_cast<double>(casts) / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_MonsterCastAtTargetEightSquaresAway);

}  // namespace
}  // namespace varn
