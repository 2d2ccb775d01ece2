// The cost of the end of one action of the PC: the per-turn upkeep with its
// status step, the turn counters and one step of the game clock. The PC is
// a level-10 Fighter wearing something in every slot, standing on a lit
// floor of an ordinary level, and on the wilderness map, where the status
// step runs thirty passes. Messages are captured rather than drawn.
#include <benchmark/benchmark.h>

#include <utility>

#include "character/age_clock.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/pc_record.h"
#include "character/skills.h"
#include "character/turn_counters.h"
#include "character/turn_upkeep.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/game_state.h"
#include "session/pc_turn_upkeep.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

// Helmet, necklace of rapid healing, plate mail, girdle, cloak, long sword,
// shield, two rings, bracers, gauntlets, boots, bow, arrows and a torch.
constexpr std::pair<int, int> kKit[] = {{kHeadPart, 26},         {kNeckPart, 173},
                                        {kBodyArmorPart, 13},    {kGirdlePart, 112},
                                        {kCloakPart, 38},        {kRightHandPart, 4},
                                        {kLeftHandPart, 17},     {kRightRingPart, 44},
                                        {kLeftRingPart, 45},     {kBracersPart, 14},
                                        {kGauntletsPart, 31},    {kBootsPart, 40},
                                        {kMissileWeaponPart, 50}, {kMissilesPart, 51},
                                        {kToolPart, 283}};

void SetUp(int level_kind) {
  MapWidth = 80;
  MapHeight = 25;
  SeedRandom(13);
  ResetGameStateRecord();
  InitMonsterModule();
  InitMapper();
  ClearLevel();
  AllocateItemMap();
  InitTracking();
  SetUseConfigurationFile(false);
  InitializeConfiguration();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 10;
  Game.Vitals.hitPointDivisor = 1;
  Game.Vitals.hitPointRegenInterval = 20;
  Game.Vitals.powerRegenInterval = 20;
  Game.Misc.merchantSpecialty = -1;
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 14;
    Game.Attributes.potential[a] = 14;
  }
  ClearPCSkills();
  InitChaosPowers();
  InitializeSpellSystem();
  InitializeEquipment();
  InitializeItems();
  for (const auto& [part, kind] : kKit) PutItemAtBodyPart(part, CreateItem(kind));
  for (LevelInfo& level : Game.LevelInfoTable) level.Kind = -1;
  Game.CurrentLevelRow = 3;
  CurrentLevelInfo().Kind = level_kind;
  CurrentLevelInfo().DungeonLevel = 3;
  for (int x = 1; x < MapWidth - 1; ++x) {
    for (int y = 1; y < MapRows() - 1; ++y) PlaceTile(x, y, 10);
  }
  Game.Vitals.x = Game.Vitals.previousX = 40;
  Game.Vitals.y = Game.Vitals.previousY = 10;
  Game.PCActionTookTime = 1;
  SetMessageCapture(true);
}

void TearDown() {
  SetMessageCapture(false);
  ClearCapturedMessages();
  FreeEquipment();
  FreeItemMap();
  FreeTracking();
  FreeLevelMap();
}

void EndOneAction(benchmark::State& state, int level_kind) {
  SetUp(level_kind);
  for (auto _ : state) {
    // Keep the PC fed and a little wounded, so that every step has work.
    Game.Misc.nutrition = 1000;
    Game.Vitals.hitPoints = GetPCMaxHitPoints() - 1;
    RunPCTurnUpkeep();
    AdvancePCTurnCounters();
    AdvanceGameClock(0);
    ClearCapturedMessages();
  }
  TearDown();
}

void BM_EndOfActionOnAnOrdinaryLevel(benchmark::State& state) { EndOneAction(state, -1); }
void BM_EndOfActionOnTheWildernessMap(benchmark::State& state) { EndOneAction(state, 24); }

BENCHMARK(BM_EndOfActionOnAnOrdinaryLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EndOfActionOnTheWildernessMap)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace varn
