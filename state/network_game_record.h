// The network game's saved words.
#pragma once

#include <cstdint>

namespace varn {

// Saved with the game state.
struct NetworkGameState {
  int32_t friends;         // last read; -1 before the first check
  int32_t friendsPlaying;  // last read; -1 before the first check
  int32_t initialised;     // 1 once the first check has run
};

}  // namespace varn
