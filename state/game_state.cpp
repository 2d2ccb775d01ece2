#include "state/game_state.h"

#include <memory>
#include <type_traits>

namespace varn {

// Constant-initialised: the compiler lays the start value of the members'
// initialisers into the program image, so the record needs no work at
// start-up and only the pages the game touches are ever read in. (Filling
// five megabytes at start-up was most of the time to the title screen.)
constinit GameState Game{};

namespace {

// Laid into the program image as well, never written: a word read from it
// brings in one page, where a start value built on its first use wrote all
// five megabytes (a third more memory for a loaded game).
constexpr GameState kNewGameState{};

}  // namespace

const GameState& NewGameState() { return kNewGameState; }

void ResetGameRecord() {
  // Value-initialised in place: zero, then the members' initialisers. The
  // record holds plain data only, so nothing of the old value needs ending.
  static_assert(std::is_trivially_destructible_v<GameState>);
  std::construct_at(&Game);
}

}  // namespace varn
