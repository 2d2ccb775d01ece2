// The cost of a monster looking over what it carries: an orc on an
// ordinary level of depth 5 wears a good helmet, armour, a shield and a
// broadsword, and carries ten stuff entries of the kinds that fit its body parts
// (helmets, armour, weapons, rings, boots and more), none better than what
// it wears, so every pass rates every entry for every part and puts
// nothing on. Google Benchmark reports the mean; the median is a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/bench_fixture.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_items.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "world/tiles.h"

namespace varn {
namespace {

// What it carries: helmets, armour, daggers, short swords, a ring and a
// shield, each made worse than what it wears by heavy negative modifiers.
constexpr int kCarried[kMonsterStuffSize] = {26, 10, 0, 2, 46, 16, 26, 0, 10, 2};

std::unique_ptr<Item> Made(int kind, int modifier) {
  std::unique_ptr<Item> item = CreateItemWithStatus(kind, 1, 1, 1);
  item->pv_mod = modifier;
  item->dv_mod = modifier;
  item->me_attack_mod = modifier;
  item->me_damage_mod = modifier;
  return item;
}

Monster* ArmedOrc() {
  bench::StartBenchGame();
  DisableBossSelection();
  bench::BuildBenchLevel(5, 505);
  Monster* orc = CreateMonster(kOrcMonster);
  for (int i = 0; orc->x < 0; ++i) {
    const int x = i % MapWidth;
    const int y = i / MapWidth;
    if (IsPassable(x, y) && !IsMonsterAt(x, y) && (x != Game.Vitals.x || y != Game.Vitals.y)) {
      PlaceMonster(x, y, orc);
    }
  }
  PutMonsterBodyPartItem(orc, kHeadPart, Made(kHornedHelmet, 10));
  PutMonsterBodyPartItem(orc, kBodyArmorPart, Made(kLeatherArmor, 10));
  PutMonsterBodyPartItem(orc, kRightHandPart, Made(kBroadsword, 10));
  PutMonsterBodyPartItem(orc, kLeftHandPart, Made(kSmallShield, 10));
  for (int n = 0; n < kMonsterStuffSize; ++n) {
    // Each its own entry: the modifiers differ, so nothing stacks.
    AddItemToMonsterStuff(orc, Made(kCarried[n], -20 - n));
  }
  return orc;
}

void BM_MonsterEquipItemsWithNothingBetter(benchmark::State& state) {
  Monster* orc = ArmedOrc();
  std::vector<double> times;
  int equipped = 0;
  for (auto _ : state) {
    orc->energy = 1000;
    const auto begin = std::chrono::steady_clock::now();
    equipped += MonsterEquipItems(orc) ? 1 : 0;
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - begin).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1e6);
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["stuff_entries"] = GetMonsterInventory(orc)->stuff_count;
  state.counters["equipped"] = equipped;
  DeleteAllMonsters();
}
BENCHMARK(BM_MonsterEquipItemsWithNothingBetter)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
