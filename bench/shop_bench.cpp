// The shop's two hottest questions: whether the shop is attended (asked by
// some fifty rules, several on every move) on a level of 200 monsters with
// the keeper last in the list, and the price of one ware.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"

namespace varn {
namespace {

constexpr int kMonsters = 200;

// Built for every case from the reset bench game, so every build is the
// same: the first level of depth 5 from seed 3 on whose builder put a shop
// on it, then 200 monsters out of sight.
bool SetUpShopLevel(benchmark::State& state) {
  bench::StartBenchGame();
  state.counters["seed"] = bench::BuildBenchShopLevel(5, 3);
  for (int k = 0; k < kMonsters; ++k) {
    Monster* monster = CreateMonster(-1);
    if (monster != nullptr) PlaceMonsterOutOfSight(monster);
  }
  if (!IsShopAttended()) {
    state.SkipWithError("the shop is not attended");
    return false;
  }
  return true;
}

void BM_IsShopAttended(benchmark::State& state) {
  if (!SetUpShopLevel(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(IsShopAttended());
}
BENCHMARK(BM_IsShopAttended);

void BM_ItemShopPrice(benchmark::State& state) {
  if (!SetUpShopLevel(state)) return;
  std::unique_ptr<Item> ware = CreateShopWare(1);
  for (auto _ : state) benchmark::DoNotOptimize(ItemShopPrice(ware.get()));
}
BENCHMARK(BM_ItemShopPrice);

}  // namespace
}  // namespace varn
