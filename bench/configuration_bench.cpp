// The cost of reading varn.cfg: the file written at the first start, and a
// file of a hundred thousand keys of the user's own (short ones, so that it
// stays within the bound of user files). Loading must stay linear in the
// number of keys.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_fixture.h"
#include "core/configuration.h"
#include "core/folders.h"

namespace varn {
namespace {

// A data folder of its own in the bench game's home, holding varn.cfg with
// `keys` extra keys.
void PrepareDataFolder(int keys) {
  bench::StartBenchGame();
  const std::string root = bench::BenchHomePath("configuration");
  std::filesystem::create_directories(root);
  SetPathSlot(DataFolder, root);
  SetPathSlot(StartFolder, root);
  std::string text = InitialConfigurationText();
  for (int i = 0; i < keys; ++i) text += "k" + std::to_string(i) + "=1\n";
  std::ofstream(root + "/varn.cfg", std::ios::binary | std::ios::trunc) << text;
  // The start-up loaded the game's own, and a second load keeps the first
  // one's values: given up here, every iteration loads the file (the first
  // read nothing, and a short run took ten iterations for that).
  FinishConfiguration();
}

void BM_LoadConfiguration(benchmark::State& state) {
  PrepareDataFolder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    InitializeConfiguration();
    benchmark::DoNotOptimize(ConfigValue("Auto_Save_Interval"));
    state.PauseTiming();
    FinishConfiguration();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadConfiguration)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace varn
