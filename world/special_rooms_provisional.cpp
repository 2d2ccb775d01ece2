// For now: levels get none of this dressing, and no pit's doorway is blasted.
#include "world/special_rooms.h"

namespace varn {

void CreateHive() {}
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
