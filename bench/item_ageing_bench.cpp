// The cost of ageing items: one turn of the per-turn ageing with 60 item
// piles around the PC (weapons, armour, potions, food that may rot, a few
// blood-drinking weapons whose experience fades) and 40 carried entries
// (the Fighter's equipment and a full backpack); and one pile of 30 items
// that cannot change any more, caught up after 10,000 turns away. Messages
// are captured rather than drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "bench/bench_fixture.h"
#include "character/burden_hunger_speed.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_ageing.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "state/game_state.h"
#include "world/level_map.h"

namespace varn {
namespace {

// Dagger, club, leather armor, potion of healing, apple, piece of raw meat,
// arrows, rock, short sword, helmet, wand of fire, bloody dagger.
constexpr int kPileKinds[] = {0, 1, 10, 61, 55, 22, 51, 53, 2, 26, 366, 545};
constexpr int kAgeingPiles = 60;
constexpr int kCarriedEntries = 40;
constexpr int kReturnedPileSize = 30;
// Piles are laid out afresh this often, so that rotted food and faded
// experience do not thin the work out.
constexpr int kRefillEvery = 500;

std::unique_ptr<Item> MakeItem(int kind) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->time_stamp = Game.Vitals.turnCounter;
  if (kind == kBloodyDagger) item->weapon_experience = 3000;
  return item;
}

// The squares around the PC within its sight, nearest rows first.
std::vector<std::pair<int, int>> SquaresInSight(int count) {
  std::vector<std::pair<int, int>> squares;
  const int range = GetPCSightRange();
  for (int d = 1; d <= range && static_cast<int>(squares.size()) < count; ++d) {
    for (int dx = -d; dx <= d && static_cast<int>(squares.size()) < count; ++dx) {
      for (int dy : {-d, d}) {
        const int x = Game.Vitals.x + dx;
        const int y = Game.Vitals.y + dy;
        if (x < 0 || y < 0 || x >= MapWidth || y >= MapRows()) continue;
        if (static_cast<int>(squares.size()) < count) squares.emplace_back(x, y);
      }
    }
  }
  return squares;
}

void LayOutPiles(const std::vector<std::pair<int, int>>& squares) {
  ClearLevelItems();
  int n = 0;
  for (const auto& [x, y] : squares) {
    for (int k = 0; k < 2; ++k) AddItemToSquareList(x, y, MakeItem(kPileKinds[n++ % std::size(kPileKinds)]));
  }
}

// The Fighter's own equipment, and the backpack filled up to 40 carried
// entries.
void SetUpCarriedItems() {
  DeleteItemListEntries(GetBackpack());
  const int worn = CountEquippedItems();
  for (int n = 0; worn + BackpackEntryCount() < kCarriedEntries; ++n) {
    std::unique_ptr<Item> item = MakeItem(kPileKinds[n % std::size(kPileKinds)]);
    item->special2 = n;  // one entry each
    AddItemToBackpack(std::move(item));
  }
}

void BM_AgeItemsPerTurn(benchmark::State& state) {
  bench::StartBenchGame();
  bench::BuildBenchLevel(3, 13);
  bench::RaiseBenchPC(10);
  const std::vector<std::pair<int, int>> squares = SquaresInSight(kAgeingPiles);
  LayOutPiles(squares);
  SetUpCarriedItems();
  int turns = 0;
  for (auto _ : state) {
    ++Game.Vitals.turnCounter;
    AgeItemsNearPC();
    AgeCarriedItems();
    UpdateCarriedItemsEachTurn();
    ClearCapturedMessages();
    if (++turns % kRefillEvery == 0) {
      state.PauseTiming();
      LayOutPiles(squares);
      SetUpCarriedItems();
      state.ResumeTiming();
    }
  }
  state.counters["piles"] = static_cast<double>(squares.size());
  state.counters["carried"] = CountEquippedItems() + BackpackEntryCount();
}

void BM_AgeReturnedPile(benchmark::State& state) {
  bench::StartBenchGame();
  bench::BuildBenchLevel(3, 13);
  ClearLevelItems();
  const int x = Game.Vitals.x + 1;
  const int y = Game.Vitals.y;
  for (int n = 0; n < kReturnedPileSize; ++n) {
    // Dagger, club, leather armor, potion of healing, arrows, rock, short
    // sword, helmet, wand of fire: nothing that rots or fades.
    constexpr int kLasting[] = {0, 1, 10, 61, 51, 53, 2, 26, 366};
    std::unique_ptr<Item> item = MakeItem(kLasting[n % std::size(kLasting)]);
    item->special2 = n;  // one entry each
    AddItemToSquareList(x, y, std::move(item));
  }
  Game.Vitals.turnCounter = 20'000;
  for (auto _ : state) {
    // Each time the pile comes back from 10,000 turns away.
    for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
      node->item->time_stamp = Game.Vitals.turnCounter - 10'000;
    }
    AgeItemsNearPC();
    benchmark::DoNotOptimize(GetItemListAt(x, y)->next->item->time_stamp);
  }
  state.counters["entries"] = CountListEntries(GetItemListAt(x, y));
}

BENCHMARK(BM_AgeItemsPerTurn);
BENCHMARK(BM_AgeReturnedPile);

}  // namespace
}  // namespace varn
