// One step of a shifting band: a 4-column band moving north across a full
// ordinary level of 100 monsters and 300 items, out of the PC's sight, so
// that the map is not redrawn; the terrain, items, traps, monsters and event
// squares all move, and the view is recomputed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_fixture.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/dungeon_shift.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "world/level_map.h"
#include "world/map_shift.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kShiftedLevelMonsters = 100;
constexpr int kShiftedLevelItems = 300;
constexpr int kBandColumn = 10;
constexpr int kBandWidth = 4;

// A random free passable square of the level.
void RandomFreeSquare(int* x, int* y) {
  do {
    *x = Random(MapWidth);
    *y = Random(MapRows());
  } while (!IsPassable(*x, *y) || IsMonsterAt(*x, *y) ||
           (*x == Game.Vitals.x && *y == Game.Vitals.y));
}

void SetUpFullLevel() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(5, 17);
  SeedRandomAfresh(11);
  for (int k = 0; k < kShiftedLevelMonsters; ++k) {
    int x = 0;
    int y = 0;
    RandomFreeSquare(&x, &y);
    PlaceMonster(x, y, CreateMonster(-1));
  }
  for (int k = 0; k < kShiftedLevelItems; ++k) {
    int x = 0;
    int y = 0;
    RandomFreeSquare(&x, &y);
    AddItemAt(x, y, CreateRandomItem());
  }
  // The PC far from the band, so that the shift is not seen.
  Game.Vitals.x = 70;
  Game.Vitals.y = 10;
  UpdateView();
  ScheduleDungeonShift(kBandColumn, kBandWidth, kShiftNorth, 500);
}

// The next shift event; the other events of the queue are dropped, since
// nothing runs them here.
JsonPtr NextShift() {
  while (JsonPtr event = PopNextEvent()) {
    if (JsonGetInt32(event.get(), "0") == kDoShiftDungeon) return event;
  }
  return nullptr;
}

void BM_ShiftA4ColumnBandOfAFullLevel(benchmark::State& state) {
  SetUpFullLevel();
  for (auto _ : state) {
    state.PauseTiming();
    JsonPtr event = NextShift();
    state.ResumeTiming();
    DoShiftDungeon(std::move(event));
  }
  state.SetLabel(std::to_string(GetLiveMonsterCount()) + " monsters");
}
BENCHMARK(BM_ShiftA4ColumnBandOfAFullLevel);

}  // namespace
}  // namespace varn
