#include "bench/bench_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/experience.h"
#include "character/player_character.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_colors.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "session/character_creation.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/game_session.h"
#include "session/game_setups.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "world/level_builder.h"
#include "state/level_grid_record.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tiles.h"

namespace varn::bench {
namespace {

constexpr uint32_t kCreationSeed = 20261214;

bool ShowsTalentMenu() {
  const std::string title = HeadlessScreenRow(0);
  return title.find("Choose one talent") != std::string::npos ||
         title.find("Choose a talent (") != std::string::npos;
}

std::string& Home() {
  static std::string home;
  return home;
}

void MakePrivateHome() {
  std::string name = (std::filesystem::temp_directory_path() / "varn-bench-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) {
    std::perror("varn bench: cannot make a home folder");
    std::exit(1);
  }
  Home() = name;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Home(), ignored);
  });
  setenv("HOME", name.c_str(), 1);
  if (chdir(name.c_str()) != 0) std::exit(1);
}

// The creation screens list races and professions by name in alphabetical
// order, lettered from 'a'.
template <typename NameOf>
char ListLetter(int value, int count, NameOf name_of) {
  int before = 0;
  for (int other = 0; other < count; ++other) before += name_of(other) < name_of(value) ? 1 : 0;
  return static_cast<char>('a' + before);
}

void PlacePCOnStartSquare() {
  int x = -1;
  int y = -1;
  if (!FindStartSquare(&x, &y)) {
    std::fprintf(stderr, "varn bench: the level has no start square\n");
    std::exit(1);
  }
  Game.Vitals.x = Game.Vitals.previousX = x;
  Game.Vitals.y = Game.Vitals.previousY = y;
}

// Once per program: the private home folder and the start-up phases of the
// game. The session opens the headless console where the game opens its
// screen, and leaves the signals to the benchmark library so that an
// interrupt still ends a run.
void StartBenchProgram() {
  MakePrivateHome();
  PrepareProgram();
  SetUpUserFolders();
  OpenLogFile();
  CreateWindows();
  InitSettingsMenus();
  InitializeConfiguration();
  OpenHeadlessScreen(kMinScreenHeight, kMinScreenWidth);
  MapHeight = GetScreenHeight();
  MapWidth = GetScreenWidth();
  // Where the game seeds from the clock, the fixed seed (the modules draw
  // from it as they start).
  SeedRandomAfresh(kCreationSeed);
  InitColorPairs();
  LoadMessageColors();
  InitializeModules();
  // What the game keeps at its end is released as the game releases it, so
  // that the leak check of the test build finds nothing left.
  std::atexit([] { ShutdownSubsystems(1); });
}

}  // namespace

void StartBenchGame(const BenchCharacter& character) {
  static bool program_started = false;
  SetMessageCapture(false);
  if (!program_started) {
    program_started = true;
    StartBenchProgram();
  } else {
    // Between two cases as between two games: every module's game state and
    // the record itself back to their start values. A fresh console drops
    // any key a case left queued.
    RestartSubsystems(1);
    OpenHeadlessScreen(kMinScreenHeight, kMinScreenWidth);
    // A game an earlier case saved would be loaded for its name in place
    // of a new character.
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(GetPathSlot(SaveFolder), ignored)) {
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }
  SeedRandomAfresh(kCreationSeed);
  // A new roguelike game, as the main menu starts it.
  ResetAllGameSetups();
  InitializeGameOptions();
  Game.GameMode = kGameModeRoguelike;
  SetConfigValue("Name", character.name, true);
  // Gender, race and profession; then Enter at the pause after the new
  // character's summary and Enter to skip the prologue.
  AddHeadlessKeys(std::string{character.gender,
                              ListLetter(character.race, kRaceCount, RaceName),
                              ListLetter(character.profession, kPCClassCount, ClassName)} +
                  "\r\r");
  // Only a letter closes the talent menu of a roguelike character: the
  // bench character takes the first entry of each.
  const KeySource headless = GetKeySource();
  SetKeySource({[headless] {
                  return ShowsTalentMenu() ? 'a' : headless.read_key();
                },
                headless.key_waiting, headless.flush_input});
  const bool made = RunCharacterCreation();
  SetKeySource(headless);
  if (!made) {
    std::fprintf(stderr, "varn bench: the character could not be made\n");
    std::exit(1);
  }
  // A key left over would answer some later question of the case unseen.
  if (IsKeyWaiting()) {
    std::fprintf(stderr, "varn bench: the creation screens left keys unread\n");
    std::exit(1);
  }
  SortSpellsByName();
  BuildLevel();
  PlacePCOnStartSquare();
  SetMessageCapture(true);
  ClearCapturedMessages();
}

namespace {

// The main-dungeon slot of the depth built as an ordinary level.
void BuildOrdinaryLevel(int depth, uint32_t seed) {
  Game.CurrentLevelRow = static_cast<int16_t>(depth);
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(depth);
  SeedRandomAfresh(seed);
  BuildLevel();
}

}  // namespace

void BuildBenchLevel(int depth, uint32_t seed) {
  BuildOrdinaryLevel(depth, seed);
  DeleteAllMonsters();
  PlacePCOnStartSquare();
  ClearCapturedMessages();
}

uint32_t BuildBenchShopLevel(int depth, uint32_t first_seed) {
  constexpr uint32_t kSeedsToTry = 1000;
  for (uint32_t seed = first_seed; seed < first_seed + kSeedsToTry; ++seed) {
    BuildOrdinaryLevel(depth, seed);
    int x = -1;
    int y = -1;
    const Monster* keeper = FindShopkeeper(&x, &y);
    if (HasLevelFlag(kLevelFlagShop) == 0 || keeper == nullptr) continue;
    BeginMonsterIteration();
    while (!IsMonsterIterationDone()) {
      const Monster* monster = NextIteratedMonster();
      if (monster != keeper) DeleteMonsterAt(monster->x, monster->y);
    }
    PlacePCOnStartSquare();
    ClearCapturedMessages();
    return seed;
  }
  std::fprintf(stderr, "varn bench: no level of depth %d from seed %u on has a shop\n", depth,
               first_seed);
  std::exit(1);
}

void RaiseBenchPC(int level) {
  Game.Vitals.level = level;
  Game.Vitals.experience = Game.PCLevelThresholdTable[level - 1] - 1;
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
}

void PlaceRandomMonsters(int count, int depth) {
  for (int placed = 0; placed < count;) {
    const int x = Random(MapWidth);
    const int y = Random(MapRows());
    if (!IsPassable(x, y) || IsMonsterAt(x, y) || (x == Game.Vitals.x && y == Game.Vitals.y)) {
      continue;
    }
    Monster* monster = CreateRandomMonster(depth);
    if (!CanMonsterEnter(monster, x, y)) {
      DeleteMonster(&monster);
      continue;
    }
    if (PlaceMonster(x, y, monster) != nullptr) ++placed;
  }
}

void WearInstead(int body_part, std::unique_ptr<Item> item) {
  if (GetItemAtBodyPart(body_part) != nullptr) DeleteItemAtBodyPart(body_part);
  PutItemAtBodyPart(body_part, std::move(item));
}

std::string BenchHomePath(const std::string& name) { return Home() + "/" + name; }

bool IsMeasuring() {
  // Asked while the cases register, before main.
  static const bool measuring = [] {
    const char* value = std::getenv("VARN_BENCH_MEASURE");
    return value != nullptr && std::string(value) == "1";
  }();
  return measuring;
}

int MeasuredCount(int measured, int smoke) { return IsMeasuring() ? measured : smoke; }

}  // namespace varn::bench
