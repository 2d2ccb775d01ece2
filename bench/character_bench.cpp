// The cost of the character values every rule asks for: GetPCAttribute over
// the nine attributes (no allocation, no cache: each call recomputes the
// chain of modifiers), PCSkillCheck, and the list of skills usable on the
// PC's square, which the door dialog and the quick hints ask often. The PC
// is a chaotic level-20 Chaos Knight at corruption level 5, a little sick,
// so that most terms of the chain are taken, wearing the starting kit on an
// ordinary level.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "state/game_state.h"

namespace varn {
namespace {

void SetUpCharacter() {
  bench::StartBenchGame({.race = kDarkElf, .profession = kChaosKnight});
  bench::BuildBenchLevel(5, 7);
  bench::RaiseBenchPC(20);
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = 12 + a;
  Game.Misc.alignment = -1500;
  Game.Misc.nutrition = 1000;
  Game.StatusCounters.sickness = 40;
  RecomputeCorruptionThresholds();
  Game.Corruption.corruptionPoints = CorruptionThresholdTable[5];
  Game.Corruption.corruptionMask = (uint64_t{1} << 17) | (uint64_t{1} << 28);
  ClearPCSkills();
  LearnPCSkill(kSkillAlertness, 60);
}

void BM_GetPCAttribute(benchmark::State& state) {
  SetUpCharacter();
  for (auto _ : state) {
    for (int a = 0; a < kAttributeCount; ++a) benchmark::DoNotOptimize(GetPCAttribute(a));
  }
  state.SetItemsProcessed(state.iterations() * kAttributeCount);
}
BENCHMARK(BM_GetPCAttribute);

void BM_PCSkillCheck(benchmark::State& state) {
  SetUpCharacter();
  for (auto _ : state) benchmark::DoNotOptimize(PCSkillCheck(kSkillAlertness, 100));
}
BENCHMARK(BM_PCSkillCheck);

// Every skill known: each is tried on the PC's square and its eight
// neighbours.
void BM_ListUsableSkillsAt(benchmark::State& state) {
  SetUpCharacter();
  for (int skill = 0; skill < kSkillCount; ++skill) LearnPCSkill(skill, 50);
  for (auto _ : state) benchmark::DoNotOptimize(ListUsableSkillsAt(Game.Vitals.x, Game.Vitals.y));
}
BENCHMARK(BM_ListUsableSkillsAt);

}  // namespace
}  // namespace varn
