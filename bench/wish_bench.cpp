// A wish the player waits for: a 55-character text that matches nothing is
// compared with every keyword, monster, item name and appearance, spell and
// skill at each of the three thresholds of one wish.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_fixture.h"
#include "items/wishes.h"

namespace varn {
namespace {

void BM_InterpretWishNoMatch(benchmark::State& state) {
  bench::StartBenchGame({});
  bench::BuildBenchLevel(5, 21);
  const std::string text(55, 'q');
  for (auto _ : state) {
    for (int threshold : {100, 75, 50}) benchmark::DoNotOptimize(InterpretWish(text, threshold, 1));
  }
}
BENCHMARK(BM_InterpretWishNoMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varn
