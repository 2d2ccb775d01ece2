// Draws that the game repeats until it accepts the result. The fixed tables
// never make such a loop endless, but weights changed in play or read from
// a saved game could, so every repeated draw gives up after a bound.
#pragma once

namespace varn {

inline constexpr int kMaxRedraws = 10000;

// Calls draw() until accept(result) holds and returns that result; -1 when
// `limit` draws were refused.
template <typename Draw, typename Accept>
int DrawUntilAccepted(Draw draw, Accept accept, int limit = kMaxRedraws) {
  for (int attempt = 0; attempt < limit; ++attempt) {
    const int result = draw();
    if (accept(result)) return result;
  }
  return -1;
}

}  // namespace varn
