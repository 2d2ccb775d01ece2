// Saving and loading a running game as the game does it, syncs included:
// the bench game's roguelike character (made from a fixed seed) as a new
// character on its first level, and after visiting 39 levels of the main
// dungeon, so that 40 levels (with their monsters) are kept. The argument
// is the count of levels visited. The files go to the bench game's private
// home folder in the temporary folder (TMPDIR).
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/bench_fixture.h"
#include "core/folders.h"
#include "monsters/monster_creation.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/saved_games.h"
#include "session/temporary_levels.h"
#include "world/level_builder.h"

namespace varn {
namespace {

// The game of every case: the bench game's character goes down the given
// count of levels of the main dungeon, keeping each, and is saved once.
void MakeRunningGame(int visited_levels) {
  bench::StartBenchGame({.profession = kFighter, .name = "Old Grum"});
  for (int row = 1; row <= visited_levels; ++row) {
    Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
    if (!SaveTemporaryLevel()) std::abort();
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = 0;
    BuildLevel();
    PopulateLevel(row);
  }
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  Game.Vitals.x = 1;
  Game.Vitals.y = 1;
  Game.GameOptions[kGameOptionContinueAfterSave] = 1;
  if (!SaveGame(0, 0)) std::abort();
}

void BM_SaveGame(benchmark::State& state) {
  MakeRunningGame(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!SaveGame(0, 0)) std::abort();
  }
  state.counters["file_MB"] = static_cast<double>(FileSize(GetPathSlot(SaveFolder) + "/" + SaveFileName())) / 1e6;
}
BENCHMARK(BM_SaveGame)->Arg(0)->Arg(39)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  MakeRunningGame(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!LoadGame(0, 0, 0)) std::abort();
  }
}
BENCHMARK(BM_LoadGame)->Arg(0)->Arg(39)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
