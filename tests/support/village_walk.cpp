/*
 * Sends keys to the game's terminal and waits after each for what the screen should show next.
 * Step and WalkIntoVezavoz rest on WaitPassingMore, which clears the prompts and hint windows that
 * come between a key and the awaited screen. A failed wait is handed straight back to the caller,
 * so a walk stops where it went wrong.
 */
#include "tests/support/village_walk.h"

#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/text_checks.h"

namespace varn::test {

bool ShowsPlace(const Terminal& term, const char* place) {
  return term.GetRowText(term.rows() - 2).find(place) != std::string::npos;
}

::testing::AssertionResult WaitPassingMore(Terminal& term, const std::function<bool()>& done,
                                           const std::string& what) {
  for (;;) {
    auto waited =
        term.WaitFor([&] { return done() || WaitsAtMore(term) || ShowsHintWindow(term); }, what);
    if (!waited) return waited;
    if (done()) return ::testing::AssertionSuccess();
    if (ShowsHintWindow(term)) {
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      continue;
    }
    // The top two rows are noted before the blank is sent. Until they change, the old prompt may
    // still be on the screen, and the next round would answer it a second time.
    const std::string line = term.GetRowText(0) + " " + term.GetRowText(1);
    term.SendText(" ");
    auto passed = term.WaitFor(
        [&] { return term.GetRowText(0) + " " + term.GetRowText(1) != line; }, "past (more)");
    if (!passed) return passed;
  }
}

::testing::AssertionResult Step(Terminal& term, const char* key) {
  // Read before the key is sent, or the step could already be counted in it.
  const int moves = StatusLineMoves(term.GetScreenText());
  term.SendText(key);
  return WaitPassingMore(
      term,
      [&] { return StatusLineMoves(term.GetScreenText()) > moves && WaitsForACommand(term); },
      std::string("the step ") + key);
}

::testing::AssertionResult WalkIntoVezavoz(Terminal& term) {
  auto first = term.WaitFor([&] { return WaitsForACommand(term); }, "the first command");
  if (!first) return first;
  for (const char* key : kTunnelToVillageSteps) {
    auto stepped = Step(term, key);
    if (!stepped) return stepped;
  }
  // From kTunnel (row 5, column 74), "1" leads to row 6, column 73, and four times "4" to column
  // 69.
  if (term.GetCursor() != kVillageSquare) {
    return ::testing::AssertionFailure() << "not on the village's square\n" << term.DescribeScreen();
  }
  term.SendText(">");
  // Finding the village completes the journey's first quest: its box waits for a key.
  auto box = WaitPassingMore(
      term, [&] { return Contains(term.GetScreenText(), "Quest completed!"); }, "the quest box");
  if (!box) return box;
  term.SendText(" ");
  auto arrived = WaitPassingMore(
      term, [&] { return ShowsPlace(term, "Vlge") && WaitsForACommandAfterANotice(term); },
      "the village");
  if (!arrived) return arrived;
  return Step(term, ".");
}

}  // namespace varn::test
