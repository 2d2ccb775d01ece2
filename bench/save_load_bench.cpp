// Saving and loading a running game as the game does it, syncs included:
// a roguelike character made from a fixed seed who has visited 39 levels of
// the main dungeon, so that 40 levels (with their monsters) are kept. The
// files go to a private home folder in the temporary folder (TMPDIR).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "monsters/monster_creation.h"
#include "session/character_creation.h"
#include "session/game_modes.h"
#include "session/game_options.h"
#include "session/game_setups.h"
#include "session/game_state.h"
#include "session/main_menu.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "session/temporary_levels.h"
#include "world/level_builder.h"

namespace varn {
namespace {

constexpr int kKeptDungeonLevels = 39;

std::deque<int> creation_keys;

// The game, made once for every benchmark of the run.
void MakeRunningGame() {
  static bool made = false;
  if (made) return;
  made = true;
  std::string home = (std::filesystem::temp_directory_path() / "varn-bench-XXXXXX").string();
  if (mkdtemp(home.data()) == nullptr) std::abort();
  static const std::string folder = home;
  std::atexit([] { std::filesystem::remove_all(folder); });
  setenv("HOME", home.c_str(), 1);
  if (chdir(home.c_str()) != 0) std::abort();
  SetUpUserFolders();
  OpenLogFile();
  MapWidth = 80;
  MapHeight = 25;
  ResetGameState();
  SeedRandom(20261214);
  InitSubsystems(0, 1);
  CreateWindows();
  SetMessageCapture(true);
  ResetAllGameSetups();
  InitializeGameOptions();
  Game.GameMode = kGameModeRoguelike;
  SetConfigValue("Name", "Old Grum", true);
  for (char key : std::string("mfa  \r")) creation_keys.push_back(key);
  SetKeySource({[] {
                  const int key = creation_keys.empty() ? ' ' : creation_keys.front();
                  if (!creation_keys.empty()) creation_keys.pop_front();
                  return key;
                },
                [] { return !creation_keys.empty(); }, [] {}});
  if (!RunCharacterCreation()) std::abort();
  BuildLevel();
  for (int row = 1; row <= kKeptDungeonLevels; ++row) {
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
  MakeRunningGame();
  for (auto _ : state) {
    if (!SaveGame(0, 0)) std::abort();
  }
  state.counters["file_MB"] = static_cast<double>(FileSize(GetPathSlot(SaveFolder) + "/" + SaveFileName())) / 1e6;
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadGame(benchmark::State& state) {
  MakeRunningGame();
  for (auto _ : state) {
    if (!LoadGame(0, 0, 0)) std::abort();
  }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace varn
