// Monsters attacking from afar on an ordinary level of depth 5 made by the
// level builder (fixed seed), drawn on the headless console with the
// animation pauses off (Base_Delay_Factor 0).
//
// Breath: a lightning breath of range 12 fired along a corridor of the
// level with 50 monsters on it, bouncing where the corridor ends.
//
// Magic: one decision of MonsterCastAtTarget, which the monster turn asks
// at every step: an archmage, who has all six ranged spells, hunts the PC
// eight squares east along a straight corridor cut into the level. Most
// decisions cast, so the spell's flight and its harm are in the figure; the
// PC is kept alive and the caster forgets what it learnt, so each decision
// starts alike.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_fixture.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/monster_kinds.h"
#include "monsters/attack_range.h"
#include "monsters/boss_monsters.h"
#include "monsters/breath_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_ranged.h"
#include "state/game_state.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kDepth = 5;
constexpr uint32_t kLevelSeed = 505;
constexpr int kBreathMonsters = 50;
constexpr int kSturdy = 1000000;
constexpr int kEastward = 2;
constexpr int kLightningBreathers[] = {139, 143, 147, 151, 163, 164, 253, 265, 377};

bool IsFreeSquare(int x, int y) {
  return IsOnMap(x, y) && IsPassable(x, y) && !IsMonsterAt(x, y) &&
         !(x == Game.Vitals.x && y == Game.Vitals.y);
}

// A corridor square running east and west, walled north and south.
bool IsCorridorSquare(int x, int y) {
  return IsFreeSquare(x, y) && IsFreeSquare(x + 1, y) && IsFreeSquare(x - 1, y) &&
         !IsPassable(x, y - 1) && !IsPassable(x, y + 1);
}

void BM_LightningBreathOfRange12InACorridor(benchmark::State& state) {
  bench::StartBenchGame();
  SetConfigValue("Base_Delay_Factor", "0", true);
  DisableBossSelection();
  bench::BuildBenchLevel(kDepth, kLevelSeed);
  bench::RaiseBenchPC(10);
  int cx = -1;
  int cy = -1;
  for (int y = 1; y < MapRows() - 1 && cx < 0; ++y) {
    for (int x = 1; x < MapWidth - 1 && cx < 0; ++x) {
      if (IsCorridorSquare(x, y)) {
        cx = x;
        cy = y;
      }
    }
  }
  if (cx < 0) {
    state.SkipWithError("no corridor on the level");
    return;
  }
  // The lightning breather with the longest reach.
  Monster* breather = nullptr;
  for (int kind : kLightningBreathers) {
    Monster* candidate = CreateMonster(kind);
    if (breather == nullptr || GetMonsterAttackRange(candidate) > GetMonsterAttackRange(breather)) {
      if (breather != nullptr) DeleteMonster(&breather);
      breather = candidate;
    } else {
      DeleteMonster(&candidate);
    }
  }
  breather = PlaceMonster(cx, cy, breather);
  breather->minor_target = kTargetPC;
  std::vector<Monster*> monsters{breather};
  SeedRandomAfresh(2027);
  while (static_cast<int>(monsters.size()) <= kBreathMonsters) {
    const int x = Random(MapWidth);
    const int y = Random(MapRows());
    if (!IsFreeSquare(x, y)) continue;
    if (Monster* monster = PlaceMonster(x, y, CreateMonster(kGoblin))) monsters.push_back(monster);
  }
  for (auto _ : state) {
    for (Monster* monster : monsters) monster->hit_points = monster->max_hit_points = kSturdy;
    MonsterBreathAttack(breather, kEastward);
    Game.Vitals.hitPoints = kSturdy;
    ClearCapturedMessages();
  }
  state.counters["range"] = GetMonsterAttackRange(breather);
  DeleteAllMonsters();
}
BENCHMARK(BM_LightningBreathOfRange12InACorridor)->Unit(benchmark::kMicrosecond);

constexpr int kDistance = 8;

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
  Monster* archmage = PlaceMonster(x, y, CreateMonster(kArchmage));
  archmage->attitude = kAttitudeAggravated;
  archmage->sleep_timer = 0;
  archmage->level = 0;
  archmage->gained_levels = 0;
  OrderMonsterToAttack(archmage, kTargetPC);
  UpdateView();
  int64_t casts = 0;
  for (auto _ : state) {
    archmage->ResistedSpells = 0;
    Game.Vitals.hitPoints = kSturdy;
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
