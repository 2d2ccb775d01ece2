// The network game (game mode 3): its difficulty follows how many of the
// player's friends play at the same time, and scales the monsters' values.
#pragma once

#include "records/network_game_record.h"

namespace varn {

int ScaleNetworkMonsterHitPoints(int value);
int ScaleNetworkMonsterToHit(int value);
int ScaleNetworkMonsterDamage(int value);
int ScaleNetworkMonsterDV(int value);
int ScaleNetworkMonsterPV(int value);
// The network game's share of every player turn.
void NetworkGameTurn();

}  // namespace varn
