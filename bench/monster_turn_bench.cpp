// The cost of the monsters' turns: on an ordinary dungeon level of depth 15
// made by the level builder (fixed seed), 200 awake hostile monsters of
// that depth's kinds hunt the PC, and one iteration is one game turn in
// which each of them runs its move event once (looked up by serial, the
// turn, looked up again). Before each iteration every monster is put back
// on its first square with its first plan, so each measures the same turn.
// A second case sends all 200 to squares within the path search's reach,
// so that every one of them searches; a third times the search alone. A
// fourth is the first with 50 of the hunters carrying ten stuff entries
// each, none better than what they wear, and looking them over.
// Google Benchmark reports the mean; the medians are counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/bench_fixture.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_paths.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {
namespace {

constexpr int kHuntersLevelDepth = 15;
constexpr int kMonsters = 200;

struct Start {
  int serial;
  Monster record;
};
std::vector<Start> starts;

// The bench game's Fighter at level 10 on an ordinary level of depth 15,
// with the animation pauses of breaths and missiles in view off: they wait
// on the clock, not on the game.
void SetUpWorld() {
  bench::StartBenchGame();
  SetConfigValue("Base_Delay_Factor", "0", true);
  DisableBossSelection();
  bench::BuildBenchLevel(kHuntersLevelDepth, 1515);
  bench::RaiseBenchPC(10);
  // The event queue starts empty, with no move left of an earlier round's
  // monsters.
  FreeInteractionEvents();
  InitializeInteractionEvents();
}

bool IsFreeFloor(int x, int y) {
  return IsPassable(x, y) && !IsMonsterAt(x, y) && GetTile(x, y) != kTileBorder &&
         GetTile(x, y) != kTileWater && !(x == Game.Vitals.x && y == Game.Vitals.y);
}

// The PC on a free square, 200 hunters of the depth's kinds on others.
void Populate(bool searching) {
  SeedRandomAfresh(2026);
  do {
    Game.Vitals.x = Random(MapWidth);
    Game.Vitals.y = Random(MapRows());
  } while (!IsPassable(Game.Vitals.x, Game.Vitals.y));
  starts.clear();
  while (static_cast<int>(starts.size()) < kMonsters) {
    int x = Random(MapWidth);
    int y = Random(MapRows());
    if (!IsFreeFloor(x, y)) continue;
    Monster* monster = CreateMonster(RandomMonsterType(kHuntersLevelDepth - 1));
    if (!CanMonsterEnter(monster, x, y)) {
      DeleteMonster(&monster);
      continue;
    }
    PlaceMonster(x, y, monster);
    monster->attitude = kAttitudeAggravated;
    monster->sleep_timer = 0;
    monster->paralysis_timer = 0;
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    if (searching) {
      // A square within the search's reach: every turn runs the search.
      int tx = x;
      int ty = y;
      while ((tx == x && ty == y) || !IsPassable(tx, ty) ||
             Distance(x, y, tx, ty) > kPathSearchReach) {
        tx = std::clamp(x + Random(25) - 12, 0, MapWidth - 1);
        ty = std::clamp(y + Random(25) - 12, 0, MapRows() - 1);
      }
      SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, kNoLimit);
      monster->target_x = tx;
      monster->target_y = ty;
      SetMinorMonsterAction(monster, kMonsterActionGoTo, kTargetSquare, kNoLimit);
    } else {
      OrderMonsterToAttack(monster, kTargetPC);
    }
    starts.push_back({monster->serial, *monster});
  }
}

// Every monster back on its first square with its first state.
void Restore() {
  // A hunter killed in a round (by another's breath or missile, or a trap)
  // is not made again: the rounds go on with the others.
  std::erase_if(starts, [](const Start& start) { return FindMonsterBySerial(start.serial) == nullptr; });
  for (const Start& start : starts) {
    Monster* monster = FindMonsterBySerial(start.serial);
    ClearMonsterMapCell(monster->x, monster->y);
  }
  for (const Start& start : starts) {
    Monster* monster = FindMonsterBySerial(start.serial);
    *monster = start.record;
    SetMonsterMapCell(monster->x, monster->y, monster);
  }
}

// One game turn: each monster's move event, as the turn loop runs it.
void RunMonsterEvents() {
  for (const Start& start : starts) {
    Monster* monster = FindMonsterBySerial(start.serial);
    if (monster == nullptr) continue;
    monster->energy = 1000;
    ClearWebIfGone(monster);
    MonsterTurn(monster);
    InterruptWalkAfterMonsterTurn(FindMonsterBySerial(start.serial));
  }
  ResetPerActionMonsterState();
  ClearCapturedMessages();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The first `count` hunters wear a helmet and carry ten worse ones, and
// have dealt with the items at hand, so each item chance looks them over.
void GiveItems(int count) {
  for (int n = 0; n < count && n < static_cast<int>(starts.size()); ++n) {
    Monster* monster = FindMonsterBySerial(starts[n].serial);
    std::unique_ptr<Item> worn = CreateItemWithStatus(kHornedHelmet, 1, 1, 1);
    worn->pv_mod = 10;
    PutMonsterBodyPartItem(monster, kHeadPart, std::move(worn));
    for (int k = 0; k < kMonsterStuffSize; ++k) {
      std::unique_ptr<Item> carried = CreateItemWithStatus(kHornedHelmet, 1, 1, 1);
      carried->pv_mod = -1 - k;
      AddItemToMonsterStuff(monster, std::move(carried));
    }
    SetMonsterInventoryFlags(monster, kMonsterInventoryItemsHandled);
    starts[n].record = *monster;
  }
}

void MeasureTurns(benchmark::State& state, bool searching, int carrying = 0) {
  SetUpWorld();
  Populate(searching);
  GiveItems(carrying);
  // The hunters that search: kinds with the keenest tracking within reach.
  int trackers = 0;
  int searchers = 0;
  for (const Start& start : starts) {
    const Monster* monster = FindMonsterBySerial(start.serial);
    bool tracks = MonsterHasTrait(monster, kMonsterTraitCourage100);
    trackers += tracks ? 1 : 0;
    bool near = Distance(monster->x, monster->y, Game.Vitals.x, Game.Vitals.y) <= kPathSearchReach;
    if (searching || (tracks && near)) ++searchers;
  }
  std::vector<double> times;
  for (auto _ : state) {
    Restore();
    const auto begin = std::chrono::steady_clock::now();
    RunMonsterEvents();
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - begin).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1e6);
  }
  state.counters["median_us"] = Median(times);
  state.counters["searching_monsters"] = searchers;
  state.counters["tracking_kinds"] = trackers;
  DeleteAllMonsters();
}

void BM_OneTurnOf200Hunters(benchmark::State& state) { MeasureTurns(state, false); }
BENCHMARK(BM_OneTurnOf200Hunters)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OneTurnOf200HuntersWith50Carrying(benchmark::State& state) { MeasureTurns(state, false, 50); }
BENCHMARK(BM_OneTurnOf200HuntersWith50Carrying)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OneTurnOf200Searchers(benchmark::State& state) { MeasureTurns(state, true); }
BENCHMARK(BM_OneTurnOf200Searchers)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The search alone, for each of the 200 searchers in turn.
void BM_PathSearch(benchmark::State& state) {
  SetUpWorld();
  Populate(true);
  std::vector<const Monster*> searchers;
  for (const Start& start : starts) searchers.push_back(FindMonsterBySerial(start.serial));
  size_t next = 0;
  int found = 0;
  for (auto _ : state) {
    int x = -1;
    int y = -1;
    found += FindPathStep(searchers[next], &x, &y) ? 1 : 0;
    benchmark::DoNotOptimize(x);
    next = (next + 1) % searchers.size();
  }
  state.counters["found_share"] =
      static_cast<double>(found) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  DeleteAllMonsters();
}
BENCHMARK(BM_PathSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
