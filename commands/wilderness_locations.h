// Entering and leaving the places of the wilderness map: the location under
// the PC (the descend command on the wilderness map), the way back out over
// an area's edge, the endless jungle and the nine parts of the ice queen's
// castle. All of them use the common level change of the stairs.
#pragma once

namespace varn {

// The PC leaves the area over its edge (or, in the jungle, by the ascend
// command): to the wilderness map, on through the jungle or to the next
// part of the castle; on the wilderness map itself the game ends.
void LeaveArea();
// The wilderness tile of the place of the kind, where the PC comes out
// when it leaves it; 0 for a kind that has no square of its own.
int WildernessExitTile(int kind);
// The PC enters the location under it on the wilderness map.
void EnterLocation();
// Command 27 on a level of kind 66.
void LeaveJungleCommand();
// The level change onto a local map of the wilderness: the level left is
// written (or abandoned when it is such a map itself), the map is built,
// `fill` lays out its ground and monsters, and the PC arrives with its
// companions.
void EnterEncounterArea(void (*fill)());

}  // namespace varn
