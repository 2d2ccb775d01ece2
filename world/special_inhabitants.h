// The named people, bosses and set pieces of particular levels.
#pragma once

namespace varn {

void PlaceCatLord();        // kind 13
void PlaceVillageHealer();  // kind 33
void PlaceMadCarpenter();   // kind 36
void PlaceEternalGuardian();  // kind 38
void PlaceStairGolem();     // kind 41
void PlaceOgreHorde();      // kind 54
void PlaceChaosChampion();  // kind 69
void PlaceBlackDruid();     // kind 77
void PlaceEmperorMoloch();  // kind 84
void PlaceLostDog();        // row 28 of column 2
void PlaceKarmicWyrm();     // row 32 of column 2
void MaybePlaceQuicklingBard();  // kinds 65 and 69
void PlaceBlueDragonLair();      // kind 82
// The last step of every build: hostile special monsters are marked.
void MarkHostileSpecialMonsters();
// 1 when the PC may use the forge it stands on (a town smith takes his fee
// first), 0 when not.
int PayForgeFee();

}  // namespace varn
