// For now: levels get none of this dressing, no pit's doorway is blasted and
// no pit wakes.
#include "world/special_rooms.h"

namespace varn {

void CreateHive() {}
void EnterMonsterPit() {}
void PlaceAltar() {}
void PlaceMagicStatue() {}
void PlaceForge() {}
void PlacePool() {}
void PlaceMemorialStatue() {}
void CreateTreasureVault() {}
void CreateGuardedArtifactVault() {}
void PlaceRandomItems() {}
void CreateMonsterPit() {}
void PlaceChamberTemplate() {}
bool PlaceMonsterGroupInRoom() { return false; }
void PlaceScytheGuardian() {}
void PlaceClimbingSet() {}
void BlastPitDoorway(int, int) {}

}  // namespace varn
