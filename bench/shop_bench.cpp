// The shop's two hottest questions: whether the shop is attended (asked by
// some fifty rules, several on every move) on a level of 200 monsters with
// the keeper last in the list, and the price of one ware.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "core/terminal.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

constexpr int kMonsters = 200;

// A 9 x 7 shop in the first stretch of solid rock of the bench level.
bool BuildShopInRock() {
  for (int x = 2; x + 10 < MapWidth; ++x) {
    for (int y = 2; y + 8 < MapHeight - 5; ++y) {
      if (!IsAreaSolidRock(x, y, 9, 7)) continue;
      CarveRoom(x, y, 9, 7);
      PlaceTile(x + 4, y + 6, kTileClosedDoor);
      return FillShop(RoomAt(x + 1, y + 1));
    }
  }
  return false;
}

// Built for every case from the reset bench game, so every build is the
// same.
bool SetUpShopLevel(benchmark::State& state) {
  bool built = false;
  bench::StartBenchGame();
  // The first bench level, from seed 3 on, with rock enough for the shop.
  for (uint32_t seed = 3; seed < 100 && !built; ++seed) {
    bench::BuildBenchLevel(5, seed);
    DeleteAllMonsters();
    built = BuildShopInRock();
  }
  if (!built) {
    state.SkipWithError("no room for a shop");
    return false;
  }
  for (int k = 0; k < kMonsters; ++k) {
    Monster* monster = CreateMonster(-1);
    if (monster != nullptr) PlaceMonsterOutOfSight(monster);
  }
  return true;
}

void BM_IsShopAttended(benchmark::State& state) {
  if (!SetUpShopLevel(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(IsShopAttended());
}
BENCHMARK(BM_IsShopAttended)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ItemShopPrice(benchmark::State& state) {
  if (!SetUpShopLevel(state)) return;
  std::unique_ptr<Item> ware = CreateShopWare(1);
  for (auto _ : state) benchmark::DoNotOptimize(ItemShopPrice(ware.get()));
}
BENCHMARK(BM_ItemShopPrice)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace varn
