// Two cases for the failure check of the benchmark main: one that passes and
// one that reports an error, as a case does whose set-up finds no room.
#include <benchmark/benchmark.h>

namespace {

void BM_Passes(benchmark::State& state) {
  int total = 0;
  for (auto _ : state) benchmark::DoNotOptimize(total += 1);
}
BENCHMARK(BM_Passes);

void BM_ReportsAnError(benchmark::State& state) {
  state.SkipWithError("no room for the check");
  for (auto _ : state) {
  }
}
BENCHMARK(BM_ReportsAnError);

}  // namespace
