// The cost of one move command of the player on an ordinary dungeon level:
// one call of the player's turn, which updates the view after the previous
// step, reads the move key, dispatches it, makes the step and closes the
// action. The PC walks back and forth between two lit squares of a room of
// a level the real builder made, as the bench game's new Fighter; the keys
// come from a scripted key source and the messages are captured rather than
// drawn.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "commands/player_turn.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kDepth = 5;
int next_key = '6';

// East, then west, then east again: the PC never leaves its two squares.
int AlternatingMoveKey() {
  const int key = next_key;
  next_key = next_key == '6' ? '4' : '6';
  return key;
}

bool IsOpenLitSquare(int x, int y) {
  return IsOnMap(x, y) && IsPassable(x, y) && IsLitSquare(x, y) && IsRoomAt(x, y) &&
         !IsMonsterAt(x, y) && !HasFeature(x, y) && !HasItemsAt(x, y);
}

// A lit room square whose east neighbour is one too.
bool PlacePCInARoom() {
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x + 1 < MapWidth; ++x) {
      if (IsOpenLitSquare(x, y) && IsOpenLitSquare(x + 1, y)) {
        Game.Vitals.x = x;
        Game.Vitals.y = y;
        Game.Vitals.previousX = x;
        Game.Vitals.previousY = y;
        return true;
      }
    }
  }
  return false;
}

bool SetUpLevel() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(kDepth, 11);
  // Every repetition builds its own level and starts eastwards: a walk that
  // began westwards could meet a door west of the first square.
  next_key = '6';
  SetKeySource({AlternatingMoveKey, [] { return false; }, [] {}});
  if (!PlacePCInARoom()) return false;
  UpdateView();
  return true;
}

void BM_OneMoveCommandOnAnOrdinaryLevel(benchmark::State& state) {
  if (!SetUpLevel()) {
    state.SkipWithError("the level has no two lit room squares side by side");
    return;
  }
  const int start_x = Game.Vitals.x;
  for (auto _ : state) {
    PCTurn();
    ClearCapturedMessages();
  }
  if (Game.Vitals.x != start_x && Game.Vitals.x != start_x + 1) {
    state.SkipWithError("the PC left its two squares");
  }
  state.counters["turns"] = Game.Vitals.turnCounter;
}
BENCHMARK(BM_OneMoveCommandOnAnOrdinaryLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::MeasuredRepetitions<7>);

}  // namespace
}  // namespace varn
