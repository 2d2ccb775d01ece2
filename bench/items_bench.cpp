// The cost of the item core's hot paths: making and naming a random item
// for dungeon level 10 (what level building and monster drops do hundreds of
// times a level), and writing and reading the LITS chunk of a level with
// 1,000 items in 300 piles (every level change does one of each).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_fixture.h"
#include "data/item_kinds.h"
#include "items/item_chunks.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "tests/support/memory_bytes.h"

namespace varn {
namespace {

constexpr int kPiles = 300;
constexpr int kItems = 1000;

// The bench game's Fighter at level 10 on an ordinary level of the depth,
// its floor cleared of items.
void SetUpLevel(int dungeon_level) {
  bench::StartBenchGame();
  bench::BuildBenchLevel(dungeon_level, 7);
  bench::RaiseBenchPC(10);
  ClearLevelItems();
}

void BM_CreateAndNameRandomItem(benchmark::State& state) {
  SetUpLevel(10);
  for (auto _ : state) {
    std::unique_ptr<Item> item = CreateRandomItemForLevel(10);
    benchmark::DoNotOptimize(ItemName(item.get()));
  }
  ClearLevelItems();
}
BENCHMARK(BM_CreateAndNameRandomItem);

// 1,000 items that never stack, spread over 300 squares of the level.
void PlaceThousandItems() {
  for (int n = 0; n < kItems; ++n) {
    const int pile = n % kPiles;
    std::unique_ptr<Item> item = CreateItem(n % 3 == 0 ? kWandOfFire : kDagger);  // wands and daggers
    item->pv_mod = n;
    AddItemToSquareList(pile % 60 + 10, pile / 60 + 2, std::move(item));
  }
}

void BM_SaveLevelItems(benchmark::State& state) {
  SetUpLevel(10);
  PlaceThousandItems();
  // One sink whose buffer stays allocated, as the save file stream's does.
  test::MemorySink sink;
  for (auto _ : state) {
    sink.bytes.clear();
    benchmark::DoNotOptimize(SaveLevelItemsChunk(sink));
  }
  ClearLevelItems();
}
BENCHMARK(BM_SaveLevelItems)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelItems(benchmark::State& state) {
  SetUpLevel(10);
  PlaceThousandItems();
  test::MemorySink sink;
  SaveLevelItemsChunk(sink);
  for (auto _ : state) {
    state.PauseTiming();
    ClearLevelItems();
    test::MemorySource source(sink.bytes);
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadLevelItemsChunk(source));
  }
  ClearLevelItems();
}
BENCHMARK(BM_LoadLevelItems)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
