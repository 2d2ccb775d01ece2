// The network game's scaling of monster values.
#pragma once

namespace varn {

int ScaleNetworkMonsterHitPoints(int value);
int ScaleNetworkMonsterToHit(int value);
int ScaleNetworkMonsterDamage(int value);
int ScaleNetworkMonsterDV(int value);
int ScaleNetworkMonsterPV(int value);
// The network game's share of every player turn.
void NetworkGameTurn();

}  // namespace varn
