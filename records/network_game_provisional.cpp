// For now: no network game, so no value is scaled and no turn is shared.
#include "records/network_game.h"

namespace varn {

int ScaleNetworkMonsterHitPoints(int value) { return value; }
int ScaleNetworkMonsterToHit(int value) { return value; }
int ScaleNetworkMonsterDamage(int value) { return value; }
int ScaleNetworkMonsterDV(int value) { return value; }
int ScaleNetworkMonsterPV(int value) { return value; }
void NetworkGameTurn() {}

}  // namespace varn
