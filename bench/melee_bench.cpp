// The defence and the to-hit value are computed afresh for every blow and
// every redraw of the status line: GetPCDV, GetPCPV and
// GetPCMeleeToHitWithTactic for a level-20 Fighter wearing twelve items
// (armour of every kind, a sword and a shield, two rings, a necklace and a
// missile launcher). No value is cached and none allocates.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_fixture.h"
#include "character/skills.h"
#include "character/weapon_skills.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/melee_values.h"
#include "monsters/pc_defence.h"
#include "state/game_state.h"
#include "state/item_states.h"

namespace varn {
namespace {

int FirstKindOfCategory(int category) {
  for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
    if (CategoryOfType(kind) == category && !IsArtifactType(kind)) return kind;
  }
  return 0;
}

void Wear(int part, int kind) {
  std::unique_ptr<Item> item = NewItem();
  item->id = kind;
  item->status = kUncursedStatus;
  item->pieces = 1;
  item->dv_mod = 2;
  item->pv_mod = 2;
  item->me_attack_mod = 1;
  PutItemAtBodyPart(part, std::move(item));
}

// The bench game's Fighter at level 20, every attribute 18, on an ordinary
// level.
void SetUpFighter() {
  bench::StartBenchGame();
  bench::BuildBenchLevel(5, 11);
  bench::RaiseBenchPC(20);
  for (int& attribute : Game.Attributes.base) attribute = 18;
  Game.Misc.tactic = 3;
  Game.Misc.nutrition = 1000;
  ClearPCSkills();
  LearnPCSkill(kSkillDodge, 60);
  InitWeaponSkills();
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (GetItemAtBodyPart(part) != nullptr) DeleteItemAtBodyPart(part);
  }
  const struct {
    int part;
    int category;
  } worn[] = {{kHeadPart, kCategoryHelmets},       {kNeckPart, kCategoryNecklaces},
              {kBodyArmorPart, kCategoryArmor},    {kGirdlePart, kCategoryGirdles},
              {kCloakPart, kCategoryCloaks},       {kRightHandPart, kCategoryOneHandedWeapons},
              {kLeftHandPart, kCategoryShields},   {kRightRingPart, kCategoryRings},
              {kLeftRingPart, kCategoryRings},     {kBracersPart, kCategoryBracers},
              {kGauntletsPart, kCategoryGauntlets}, {kBootsPart, kCategoryBoots}};
  for (const auto& item : worn) Wear(item.part, FirstKindOfCategory(item.category));
  CurrentAttackHand = kRightHandPart;
}

void BM_GetPCDV(benchmark::State& state) {
  SetUpFighter();
  for (auto _ : state) benchmark::DoNotOptimize(GetPCDV());
}
BENCHMARK(BM_GetPCDV);

void BM_GetPCPV(benchmark::State& state) {
  SetUpFighter();
  for (auto _ : state) benchmark::DoNotOptimize(GetPCPV());
}
BENCHMARK(BM_GetPCPV);

void BM_GetPCMeleeToHitWithTactic(benchmark::State& state) {
  SetUpFighter();
  for (auto _ : state) benchmark::DoNotOptimize(GetPCMeleeToHitWithTactic());
}
BENCHMARK(BM_GetPCMeleeToHitWithTactic);

}  // namespace
}  // namespace varn
