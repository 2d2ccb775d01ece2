// The cost of the pick-up and drop menu's pagers: building both for a
// backpack of 300 entries and a pile of 50 (what every pass of the menu and
// every change of a filter does), in one column and in two.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_fixture.h"
#include "commands/item_pager.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/game_state.h"

namespace varn {
namespace {

constexpr int kBackpackEntries = 300;
constexpr int kFloorEntries = 50;
// The bench game's Fighter at level 10 on an ordinary level of depth 10,
// random items added to the starting kit's backpack and to the floor under
// the PC until the lists hold their entries (some merge on the way).
void SetUpLists() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(10, 11);
  bench::RaiseBenchPC(10);
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  while (BackpackEntryCount() < kBackpackEntries) AddItemToBackpack(CreateRandomItemForLevel(10));
  while (CountItemStacksAt(x, y) < kFloorEntries) AddItemAt(x, y, CreateRandomItemForLevel(10));
}

void BM_BuildBothPagers(benchmark::State& state) {
  const bool two_columns = state.range(0) != 0;
  SetUpLists();
  SetItemPagerLayout(two_columns, 5);
  for (auto _ : state) {
    std::unique_ptr<ItemPager> drop = CreateItemPager("Items that can be dropped", "Your backpack is empty.", GetBackpack());
    std::unique_ptr<ItemPager> pick =
        CreateItemPager("Items that can be picked up", "The ground before you is empty.",
                        GetItemListAt(Game.Vitals.x, Game.Vitals.y));
    LayOutItemPagers(drop.get(), pick.get(), two_columns, true);
    benchmark::DoNotOptimize(drop->pages.size() + pick->pages.size());
  }
}
BENCHMARK(BM_BuildBothPagers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
