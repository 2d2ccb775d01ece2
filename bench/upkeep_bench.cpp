// The cost of the end of one action of the PC: the per-turn upkeep with its
// status step, the turn counters and one step of the game clock. The PC is
// a level-10 Fighter wearing something in every slot, standing on an
// ordinary level, on one that carries every flag of the level atmosphere,
// and on the wilderness map, where the status step runs thirty passes; and
// corrupted, deep in the dungeon; and as a Mindcrafter keeping up the mental
// shield and regeneration. Messages are captured rather than drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "bench/bench_fixture.h"
#include "character/age_clock.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/mental_powers.h"
#include "state/pc_record.h"
#include "character/turn_counters.h"
#include "character/turn_upkeep.h"
#include "core/message_line.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "state/game_state.h"
#include "session/pc_turn_upkeep.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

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

// Every level flag whose sound or feeling the atmosphere plays.
constexpr uint32_t kEveryAtmosphereFlag = 0x1 | 0x2 | 0x4 | 0x8 | 0x20 | 0x40 | 0x80 | 0x800 |
                                          0x2000 | 0x80000;

// The bench game's Fighter at level 10 in the kit, on an ordinary level
// that is made the given kind (24, the wilderness, for the thirty passes).
void SetUp(int level_kind) {
  bench::StartBenchGame();
  bench::BuildBenchLevel(3, 13);
  bench::RaiseBenchPC(10);
  for (const auto& [part, kind] : kKit) bench::WearInstead(part, CreateItem(kind));
  CurrentLevelInfo().Kind = level_kind;
  Game.PCActionTookTime = 1;
}

constexpr int kWildernessKind = 24;

// Half the hit points gone: a wound that one turn's healing cannot close.
// The turn that heals the PC to full also redraws both status lines, once
// for each wound; measured at every action it would stand for the rare
// turn instead of the usual one.
void WoundPC() { Game.Vitals.hitPoints = GetPCMaxHitPoints() / 2; }

void EndOneAction(benchmark::State& state, int level_kind, uint32_t level_flags = 0) {
  SetUp(level_kind);
  CurrentLevelInfo().Flags |= level_flags;
  for (auto _ : state) {
    // Keep the PC fed and wounded, so that every step has work. On the
    // wilderness map one action stands for thirty turns, in which a small
    // wound heals to full as it would on the way.
    Game.Misc.nutrition = 1000;
    if (level_kind == kWildernessKind) {
      Game.Vitals.hitPoints = GetPCMaxHitPoints() - 1;
    } else {
      WoundPC();
    }
    RunPCTurnUpkeep();
    AdvancePCTurnCounters();
    AdvanceGameClock(0);
    ClearCapturedMessages();
  }
}

void BM_EndOfActionOnAnOrdinaryLevel(benchmark::State& state) { EndOneAction(state, -1); }
void BM_EndOfActionOnTheWildernessMap(benchmark::State& state) {
  EndOneAction(state, kWildernessKind);
}
void BM_EndOfActionOnALevelWithEveryAtmosphere(benchmark::State& state) {
  EndOneAction(state, -1, kEveryAtmosphereFlag);
}

// The same Fighter at corruption level 10 with the antennae (7), on dungeon
// level 40, on a turn when the surroundings corrupt it: every corruption
// step of the upkeep runs. The points go back every turn, so the level stays.
void BM_EndOfActionOfACorruptedPC(benchmark::State& state) {
  constexpr int kCorruptedLevel = 10;
  constexpr int kCorruptingTurn = 9 * 1000;  // level 40 corrupts every ninth turn
  SetUp(kLevelKindOrdinary);
  CurrentLevelInfo().DungeonLevel = 40;
  RecomputeCorruptionThresholds();
  std::swap(*std::find(std::begin(CorruptionOrder), std::end(CorruptionOrder),
                       kAntennaeCorruption),
            CorruptionOrder[0]);
  for (int k = 0; k < kCorruptedLevel; ++k) {
    Game.Corruption.corruptionMask |= uint64_t{1} << CorruptionOrder[k];
  }
  const int64_t points = CorruptionThresholdTable[kCorruptedLevel];
  for (auto _ : state) {
    Game.Misc.nutrition = 1000;
    WoundPC();
    Game.Corruption.corruptionPoints = points;
    // Without power points a babbling mouth among the corruptions casts
    // nothing: its spell could ask for a direction that no one gives here.
    Game.PowerPoints.powerPoints = 0;
    Game.Vitals.turnCounter = kCorruptingTurn;
    RunPCTurnUpkeep();
    AdvancePCTurnCounters();
    AdvanceGameClock(0);
    ClearCapturedMessages();
  }
}

// The same PC made a Mindcrafter of level 35 with the mental shield and
// regeneration on: both switches are paid for and hit points regrow.
void BM_EndOfActionOfAMindcrafterWithShieldAndRegeneration(benchmark::State& state) {
  SetUp(kLevelKindOrdinary);
  Game.Identity.classIndex = kMindcrafter;
  Game.Vitals.level = 35;
  AddPCBaseMaxPowerPoints(200);
  for (auto _ : state) {
    Game.Misc.nutrition = 1000;
    WoundPC();
    SetPCPowerPoints(GetPCMaxPowerPoints());
    Game.MentalShieldActive = 1;
    Game.RegenerationActive = 1;
    RunPCTurnUpkeep();
    AdvancePCTurnCounters();
    AdvanceGameClock(0);
    ClearCapturedMessages();
  }
}

BENCHMARK(BM_EndOfActionOnAnOrdinaryLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::MeasuredRepetitions<7>);
BENCHMARK(BM_EndOfActionOnALevelWithEveryAtmosphere)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::MeasuredRepetitions<7>);
BENCHMARK(BM_EndOfActionOnTheWildernessMap)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::MeasuredRepetitions<7>);
BENCHMARK(BM_EndOfActionOfACorruptedPC)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::MeasuredRepetitions<7>);
BENCHMARK(BM_EndOfActionOfAMindcrafterWithShieldAndRegeneration)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::MeasuredRepetitions<7>);

}  // namespace
}  // namespace varn
