// The spell questions the game asks often: whether a spell can be cast at
// the PC's square or one next to it (the quick hints ask it every turn), and
// the 47 entries of the spell menu with their costs and labels. The PC is a
// level-20 Wizard on an ordinary level who knows every spell.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "magic/casting.h"
#include "magic/spell_menu.h"
#include "magic/spells.h"
#include "state/game_state.h"

namespace varn {
namespace {

void SetUp() {
  bench::StartBenchGame({.profession = kWizard});
  bench::BuildBenchLevel(5, 21);
  bench::RaiseBenchPC(20);
  for (int spell = 0; spell < kSpellCount; ++spell) ChangeSpellKnowledge(spell, 50 + spell);
}

void BM_CanCastSpellNearby(benchmark::State& state) {
  SetUp();
  for (auto _ : state) benchmark::DoNotOptimize(CanCastSpellNearby());
}
BENCHMARK(BM_CanCastSpellNearby);

// What the menu builds each time it is drawn: every known spell's entry.
void BM_SpellMenuEntries(benchmark::State& state) {
  SetUp();
  for (auto _ : state) benchmark::DoNotOptimize(SpellMenuEntries());
}
BENCHMARK(BM_SpellMenuEntries);

}  // namespace
}  // namespace varn
