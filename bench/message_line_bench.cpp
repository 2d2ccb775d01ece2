// The cost of one message: formatting, the look-up in the rules of the
// default varn.msg, placing the words, the "(more)" prompts of full lines
// (answered at once with an Enter queued on the headless console) and the
// drawing of the message rows into the headless console.
#include <benchmark/benchmark.h>
#include "bench/bench_fixture.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/terminal.h"

namespace varn {
namespace {

// The bench game on the headless console, its messages drawn rather than
// captured.
void SetUpOnce() {
  bench::StartBenchGame();
  SetMessageCapture(false);
}

void PrintSomeMessage(int64_t i) {
  switch (i % 4) {
    case 0:
      PrintMessage("The orc hits you with its club for %d damage.", static_cast<int>(i % 17));
      break;
    case 1:
      PrintYouMessage("hit the %s.", "goblin archer");
      break;
    case 2:
      PrintMessage("You feel weak!");  // a rule of the default file
      break;
    default:
      PrintMessage("A cold wind blows through the corridor and the torch flickers.");
      break;
  }
}

void BM_PrintMessage(benchmark::State& state) {
  SetUpOnce();
  StoreMessageBufferMode(static_cast<int>(state.range(0)));
  ResetMessageLine();
  int64_t i = 0;
  for (auto _ : state) {
    // A message fills the line at most once, so one Enter at hand answers
    // its "(more)".
    if (!IsKeyWaiting()) AddHeadlessKeys("\r");
    PrintSomeMessage(i++);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == 0 ? "messages on top" : "message area below the map");
}
BENCHMARK(BM_PrintMessage)->Arg(0)->Arg(2);

}  // namespace
}  // namespace varn
