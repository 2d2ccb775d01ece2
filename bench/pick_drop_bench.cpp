// The cost of the pick-up and drop menu's pagers: building both for a
// backpack of 300 entries and a pile of 50 (what every pass of the menu and
// every change of a filter does), in one column and in two.
#include <benchmark/benchmark.h>

#include <memory>

#include "commands/item_pager.h"
#include "core/configuration.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "session/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

constexpr int kBackpackEntries = 300;
constexpr int kFloorEntries = 50;
constexpr int kPCX = 20;
constexpr int kPCY = 5;

void SetUpLists() {
  MapWidth = 80;
  MapHeight = 25;
  SeedRandom(11);
  ResetGameStateRecord();
  SetUseConfigurationFile(false);
  InitializeConfiguration();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 10;
  Game.Vitals.x = kPCX;
  Game.Vitals.y = kPCY;
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = 12;
  Game.CurrentLevelRow = 10;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = 10;
  InitMapper();
  InitializeEquipment();
  InitializeItems();
  // Random items until the lists hold their entries (some merge on the way).
  while (BackpackEntryCount() < kBackpackEntries) AddItemToBackpack(CreateRandomItemForLevel(10));
  while (CountItemStacksAt(kPCX, kPCY) < kFloorEntries) AddItemAt(kPCX, kPCY, CreateRandomItemForLevel(10));
}

void TearDownLists() {
  FreeEquipment();
  FreeItemMap();
  FreeLevelMap();
  FinishConfiguration();
}

void BM_BuildBothPagers(benchmark::State& state) {
  const bool two_columns = state.range(0) != 0;
  SetUpLists();
  SetItemPagerLayout(two_columns, 5);
  for (auto _ : state) {
    std::unique_ptr<ItemPager> drop = CreateItemPager("Items that can be dropped", "Your backpack is empty.", GetBackpack());
    std::unique_ptr<ItemPager> pick =
        CreateItemPager("Items that can be picked up", "The ground before you is empty.", GetItemListAt(kPCX, kPCY));
    LayOutItemPagers(drop.get(), pick.get(), two_columns, true);
    benchmark::DoNotOptimize(drop->pages.size() + pick->pages.size());
  }
  TearDownLists();
}
// Repetitions give the median among the statistics.
BENCHMARK(BM_BuildBothPagers)->Arg(0)->Arg(1)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
