// The fire checks on an ordinary level the real builder made, for an Archer
// of the bench game with its long bow and arrows. The useful-actions list
// asks CanFireAt for every square the PC sees, most of them empty; the
// missile line of the statistics and the targeting ask the range and the
// to-hit value. The PC stands in a lit hall with a goblin 10 squares east.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_fixture.h"
#include "commands/firing.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/missile_values.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kDepth = 5;
constexpr int kFloorTile = 10;

void Ready(int part, int kind, int64_t pieces) {
  std::unique_ptr<Item> item = NewItem();
  item->id = kind;
  item->status = kUncursedStatus;
  item->pieces = pieces;
  item->known = 1;
  item->prefix = -1;
  item->suffix = -1;
  bench::WearInstead(part, std::move(item));
}

// The Archer in a lit hall of 25 x 5 squares; true when the goblin 10
// squares east is seen.
bool SetUpRange() {
  bench::StartBenchGame({.profession = kArcher});
  bench::BuildBenchLevel(kDepth, 23);
  bench::RaiseBenchPC(12);
  const int cx = MapWidth / 2 - 6;
  const int cy = MapRows() / 2;
  Game.Vitals.x = cx;
  Game.Vitals.y = cy;
  for (int x = cx - 2; x <= cx + 12; ++x) {
    for (int y = cy - 2; y <= cy + 2; ++y) {
      PlaceTile(x, y, kFloorTile);
      PlaceFeature(x, y, kFeatureNone);
      SetMapFlag(x, y, kMapFlagLit);
    }
  }
  Ready(kMissileWeaponPart, kLongBow, 1);
  Ready(kMissilesPart, kArrow, 30);
  Monster* goblin = CreateMonster(kGoblin);
  PlaceMonster(cx + 10, cy, goblin);
  UpdateView();
  // Sight may stop short of the hall's far end; the view is widened to it.
  for (int x = cx - 2; x <= cx + 12; ++x) {
    for (int y = cy - 2; y <= cy + 2; ++y) {
      CurrentMap.visibility[static_cast<size_t>(MapIndex(x, y))] = 1;
      MakeSquareKnown(x, y, 1);
    }
  }
  return goblin != nullptr && CanFireAt(cx + 10, cy);
}

void BM_CanFireAtASeenMonster10SquaresAway(benchmark::State& state) {
  if (!SetUpRange()) state.SkipWithError("the goblin cannot be shot at");
  const int x = Game.Vitals.x + 10;
  const int y = Game.Vitals.y;
  for (auto _ : state) benchmark::DoNotOptimize(CanFireAt(x, y));
}
BENCHMARK(BM_CanFireAtASeenMonster10SquaresAway);

void BM_CanFireAtAnEmptySquare(benchmark::State& state) {
  SetUpRange();
  const int x = Game.Vitals.x + 5;
  const int y = Game.Vitals.y + 1;
  for (auto _ : state) benchmark::DoNotOptimize(CanFireAt(x, y));
}
BENCHMARK(BM_CanFireAtAnEmptySquare);

void BM_CanPCFireMissilesWithToHit(benchmark::State& state) {
  SetUpRange();
  for (auto _ : state) {
    int range = 0;
    benchmark::DoNotOptimize(CanPCFireMissiles(0, &range, 1));
    benchmark::DoNotOptimize(GetPCMissileToHit(ReadiedLauncher(), ReadiedMissiles()));
    benchmark::DoNotOptimize(range);
  }
}
BENCHMARK(BM_CanPCFireMissilesWithToHit);

}  // namespace
}  // namespace varn
