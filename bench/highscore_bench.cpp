// Entering a finished game into a full high-score list, as the game end
// does it: lock, read, insert, write (flushed to disk and renamed) and
// unlock. Every entry of the list keeps a game log of 30 kB, so the list
// file is about three megabytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/bench_fixture.h"
#include "core/folders.h"
#include "core/version.h"
#include "records/highscores.h"
#include "state/game_modes.h"
#include "state/game_state.h"

namespace varn {
namespace {

constexpr size_t kLogBytes = 30 * 1024;

HighscoreEntryValues BenchEntry(int number) {
  HighscoreEntryValues values;
  values.text1 = "Bencher " + std::to_string(number) +
                 ". L20 human fighter (M). 123456 xp. 45678 turns. Killed on 1/2/2030.";
  values.text2 = "He was killed by a troll on level 12 of the main dungeon.";
  values.name = "Bencher";
  values.log.reserve(kLogBytes);
  while (values.log.size() < kLogBytes) {
    values.log += "You hit the troll. The troll hits you. You feel a little better.\n";
  }
  return values;
}

void BM_AddHighscoreEntry(benchmark::State& state) {
  bench::StartBenchGame();
  Game.GameMode = kGameModeStandard;
  DeleteFile(GetPathSlot(BaseFolder) + "/" + HighscoreFileName());
  // The full list is written once; entering a hundred games one by one
  // would read and write the growing file a hundred times.
  if (LockHighscore(1) == 0) std::abort();
  LoadHighscores();
  const std::string version = VARN_VERSION;
  for (int i = 0; i < kHighscoreEntryCount; ++i) {
    HighscoreEntryValues values = BenchEntry(i);
    values.version = &version;
    const std::string id = MakeHighscoreId(1000000 - i, values.turns, values.playing_time);
    FillHighscoreEntry(HighscoreEntryAt(i), &id, 1000000 - i, values);
  }
  SetHighscoreModified(true);
  if (!SaveHighscores()) std::abort();
  FreeHighscores();
  UnlockHighscore();
  const HighscoreEntryValues entry = BenchEntry(1000);
  int64_t score = 1000000;
  for (auto _ : state) {
    if (!AddHighscoreEntry(nullptr, ++score, entry)) std::abort();
  }
  state.counters["file_MB"] =
      static_cast<double>(FileSize(GetPathSlot(BaseFolder) + "/" + HighscoreFileName())) / 1e6;
}
BENCHMARK(BM_AddHighscoreEntry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
