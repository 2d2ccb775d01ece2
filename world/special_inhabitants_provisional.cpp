// For now: no level gets its special inhabitants, none are marked, and
// every forge may be used free of charge.
#include "world/special_inhabitants.h"

namespace varn {

void PlaceCatLord() {}
void PlaceVillageHealer() {}
void PlaceMadCarpenter() {}
void PlaceEternalGuardian() {}
void PlaceStairGolem() {}
void PlaceOgreHorde() {}
void PlaceChaosChampion() {}
void PlaceBlackDruid() {}
void PlaceEmperorMoloch() {}
void PlaceLostDog() {}
void PlaceKarmicWyrm() {}
void MaybePlaceQuicklingBard() {}
void PlaceBlueDragonLair() {}
void MarkHostileSpecialMonsters() {}
int PayForgeFee() { return 1; }

}  // namespace varn
