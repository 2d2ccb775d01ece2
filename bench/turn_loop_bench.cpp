// The cost of the time engine for one turn of the player at normal speed:
// everything that runs in 1000 time units with 200 monsters on the level.
// That is ten action events of the player (nine of them only gather energy,
// the last runs a timed turn that does nothing), the two periodic world
// events, and 200 monster moves whose turns only spend their energy. The
// pipelines and the events' JSON objects are the real ones.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_fixture.h"
#include "monsters/monster.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/turn_loop.h"

namespace varn {
namespace {

constexpr int kMonsterCount = 200;

std::vector<Monster> monsters;
int pc_turns = 0;

void QuietTurn() {
  ++pc_turns;
  Game.PCActionTookTime = 1;
}

Monster* FindBySerial(int32_t serial) {
  return serial >= 1 && serial <= kMonsterCount ? &monsters[serial - 1] : nullptr;
}

void SpendEnergy(Monster* monster) { monster->energy -= 1000; }

// The bench game's event pipelines started afresh on an ordinary level, with
// stand-in actors: the monster records here are not on the level.
void SetUpLevel() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(5, 5);
  FreeInteractionEvents();
  InitializeInteractionEvents();
  TurnLoopActors actors;
  actors.pc_turn = QuietTurn;
  actors.find_monster = FindBySerial;
  actors.monster_turn = SpendEnergy;
  SetTurnLoopActors(actors);
  monsters.assign(kMonsterCount, Monster());
  for (int k = 0; k < kMonsterCount; ++k) {
    monsters[k].serial = k + 1;
    monsters[k].speed = 100;
    monsters[k].energy = (k * 97) % 1000;  // the monsters act at different ticks
    ScheduleMonsterMove(&monsters[k], 0);
  }
  ScheduleStartEvents();
}

void BM_OnePlayerTurnWith200Monsters(benchmark::State& state) {
  SetUpLevel();
  // Settle into the steady rhythm first.
  for (int start = pc_turns; pc_turns < start + 3;) ProcessNextEvent();
  int64_t events = 0;
  for (auto _ : state) {
    int start = pc_turns;
    while (pc_turns == start) {
      ProcessNextEvent();
      ++events;
    }
  }
  state.counters["events_per_turn"] =
      benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
  FreeInteractionEvents();
}
BENCHMARK(BM_OnePlayerTurnWith200Monsters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varn
