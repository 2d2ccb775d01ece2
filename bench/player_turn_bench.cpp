// The cost of one move command of the player on an ordinary dungeon level:
// one call of the player's turn, which updates the view after the previous
// step, reads the move key, dispatches it, makes the step and closes the
// action. The PC walks back and forth between two lit squares of a room of
// a level the real builder made; the keys come from a scripted key source
// and the messages are captured rather than drawn.
#include <benchmark/benchmark.h>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/pc_record.h"
#include "character/skills.h"
#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/game_state.h"
#include "session/main_menu.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"
#include "world/world_layout.h"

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
  MapWidth = 80;
  MapHeight = 25;
  SeedRandom(11);
  ResetGameStateRecord();
  ResetLevelMap();
  InitMonsterModule();
  InitMapper();
  AllocateItemMap();
  InitTracking();
  SetUseConfigurationFile(false);
  InitializeConfiguration();
  FreeKeymap();
  BindDefaultKeys();
  ResetTurnState();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 5;
  Game.Vitals.hitPointDivisor = 1;
  Game.Misc.merchantSpecialty = -1;
  Game.Misc.nutrition = 1000;
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 12;
    Game.Attributes.potential[a] = 12;
  }
  ClearPCSkills();
  InitChaosPowers();
  InitializeSpellSystem();
  InitializeEquipment();
  InitializeItems();
  BuildNewGameWorld();
  Game.CurrentLevelRow = kDepth;
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = kDepth;
  SetMessageCapture(true);
  BuildLevel();
  Game.Vitals.hitPointBonus = 60 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 60;
  SetKeySource({AlternatingMoveKey, [] { return false; }, [] {}});
  if (!PlacePCInARoom()) return false;
  UpdateView();
  return true;
}

void TearDownLevel() {
  SetKeySource({});
  SetMessageCapture(false);
  ClearCapturedMessages();
  FreeEquipment();
  FreeItemMap();
  FreeTracking();
  FreeLevelMap();
}

void BM_OneMoveCommandOnAnOrdinaryLevel(benchmark::State& state) {
  if (!SetUpLevel()) {
    state.SkipWithError("the level has no two lit room squares side by side");
    TearDownLevel();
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
  TearDownLevel();
}
BENCHMARK(BM_OneMoveCommandOnAnOrdinaryLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace varn
