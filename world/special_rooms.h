// The dressing of a level after its layout: hives, altars, statues, forges,
// pools, vaults, loose items with their guardians, monster pits, rooms of
// ambushers, the elemental chambers and the one-time items of the main
// dungeon.
#pragma once

namespace varn {

void CreateHive();
void PlaceAltar();
// The builder's step that may offer a square to a random magic statue.
void PlaceMagicStatueOnLevel();
void PlaceForge();
void PlacePool();
// The solemn place of a memorial level.
void PlaceMemorialStatue();
void CreateTreasureVault();
void CreateGuardedArtifactVault();
void PlaceRandomItems();
void CreateMonsterPit();
// The PC meets the monster pit: its sleepers wake.
void EnterMonsterPit();
// Kinds 7, 9, 11, 14 and 80: the walled elemental chamber.
void PlaceChamberTemplate();
// True when it placed at least one monster.
bool PlaceMonsterGroupInRoom();
void PlaceScytheGuardian();
void PlaceClimbingSet();
// The walls on the nine squares around the door of a monster pit collapse.
void BlastPitDoorway(int x, int y);

}  // namespace varn
