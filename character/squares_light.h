// Squares around the PC, light and the PC's special abilities.
#pragma once

namespace varn {

// FindFreeSquareNear around the PC's square.
bool FindFreeSquareNearPC(int* x, int* y, int* blocked);
// Lights (mode 1) or darkens (mode 0) the squares within `radius` of the PC
// (only those of rooms when `rooms_only`); light scorches gremlins.
void IlluminateAroundPC(int radius, int mode, int rooms_only);
// A random neighbour of (x, y) without a monster and fit for one, never
// water, border or magma (blocked = 0); else one that holds a monster
// (blocked = 1, the caller may displace it); false with (-1, -1) when
// walls surround the square. Callers that put a monster or the PC down take
// only a square with blocked = 0.
bool FindFreeSquareNear(int x, int y, int* free_x, int* free_y, int* blocked);

// Unless a multi-turn action runs, the item piles around the PC and the
// carried items age.
void AgeItemsUnlessBusy();
// A random passable neighbour of the PC inside the map (never the border
// tile) and the direction to it; false with (-1, -1) and direction -1 when
// there is none. The order of the directions is shuffled between calls.
bool RandomPassableNeighbourOfPC(int* x, int* y, int* direction);

// A teleport must not end on (x, y): impassable, a monster, water, magma,
// the border, or a teleport-proof room while the PC stands outside one.
bool IsUnsuitableTeleportDestination(int x, int y);
// No worn item adds PV.
bool WearsNoProtection();
// A teleport to (x, y) on a level that attunes the PC wears the attunement
// counter down, the more the closer (x, y) lies to the level's way up.
void AttuneToLevelByTeleport(int x, int y);
// Luck, rings of the fish and armour of the sea keep a swimmer afloat.
bool PCSwimLuckCheck();
// A Thief of level 18 or more may loot shops: the base chance in percent.
int ShopLootingChance();

// The PC can spit acid at (x, y) now (quiet).
bool CanSpitAcidAt(int x, int y);
// Command 18: the PC's one active racial ability.
void UseSpecialAbility();
// Asks a direction and spits a glob of acid that way.
void SpitAcid();

}  // namespace varn
