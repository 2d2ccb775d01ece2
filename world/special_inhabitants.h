// The named people, bosses and set pieces of particular levels, placed
// while the level is built, and the smith's fee at the forge of the
// ancient dwarven city.
#pragma once

namespace varn {

// ---- Inhabitants of generated levels ------------------------------------------------------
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

// ---- Setups of the designed places, after their maps are drawn ----------------------------
void SetupVillage();               // kinds 25 and 124
void SetupWaterDragonCave();       // 26
void SetupDwarvenTomb();           // 28
void SetupNaturalCave();           // 37
void SetupDarkforge();             // 40
void SetupPark();                  // 42
void SetupCorruptedGlade();        // 43
void SetupOutlawVillage();         // 44
void SetupMinstrelClearing();      // 48
void SetupComfortableClearing();   // 50
void SetupPyramidLevel();          // 51 and 52
void SetupMountainVillage();       // 78
void SetupIceGardens();            // 99
void FloodAntechamber();           // 101
void FillPalaceHalls();            // 117
void SetupThroneRoom();            // 118

// 1 when the PC may use the forge it stands on (a town smith takes his fee
// first), 0 when not.
int PayForgeFee();

}  // namespace varn
