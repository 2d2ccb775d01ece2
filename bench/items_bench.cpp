// The cost of the item core's hot paths: making and naming a random item
// for dungeon level 10 (what level building and monster drops do hundreds of
// times a level), and writing and reading the LITS chunk of a level with
// 1,000 items in 300 piles (every level change does one of each).
#include <benchmark/benchmark.h>

#include <string>

#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_chunks.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "session/game_state.h"
#include "tests/support/memory_bytes.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

constexpr int kPiles = 300;
constexpr int kItems = 1000;

void SetUpLevel(int dungeon_level) {
  MapWidth = 80;
  MapHeight = 25;
  SeedRandom(7);
  ResetGameStateRecord();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 10;
  Game.Misc.merchantSpecialty = -1;
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = 12;
  Game.CurrentLevelRow = dungeon_level;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(dungeon_level);
  InitMapper();
  InitializeEquipment();
  InitializeItems();
}

void TearDownLevel() {
  FreeItemMap();
  FreeLevelMap();
}

void BM_CreateAndNameRandomItem(benchmark::State& state) {
  SetUpLevel(10);
  for (auto _ : state) {
    std::unique_ptr<Item> item = CreateRandomItemForLevel(10);
    benchmark::DoNotOptimize(ItemName(item.get()));
  }
  TearDownLevel();
}
BENCHMARK(BM_CreateAndNameRandomItem);

// 1,000 items that never stack, spread over 300 squares of the level.
void PlaceThousandItems() {
  for (int n = 0; n < kItems; ++n) {
    const int pile = n % kPiles;
    std::unique_ptr<Item> item = CreateItem(n % 3 == 0 ? 366 : 0);  // wands and daggers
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
  TearDownLevel();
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
  TearDownLevel();
}
BENCHMARK(BM_LoadLevelItems)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
