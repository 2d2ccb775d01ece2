// The network game (game mode 3): its difficulty follows how many of the
// player's friends play at the same time, and scales the monsters' values.
#pragma once

#include <cstdint>

namespace varn {

// Saved with the game state.
struct NetworkGameState {
  int32_t friends;         // last read; -1 before the first check
  int32_t friendsPlaying;  // last read; -1 before the first check
  int32_t initialised;     // 1 once the first check has run
};

int ScaleNetworkMonsterHitPoints(int value);
int ScaleNetworkMonsterToHit(int value);
int ScaleNetworkMonsterDamage(int value);
int ScaleNetworkMonsterDV(int value);
int ScaleNetworkMonsterPV(int value);
// The network game's share of every player turn.
void NetworkGameTurn();

}  // namespace varn
