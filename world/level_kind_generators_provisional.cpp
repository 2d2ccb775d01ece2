// For now: the kinds with layouts of their own are built as ordinary levels
// (kind 8 with its way down in an ordinary room), and no extra is placed.
#include "world/level_kind_generators.h"

#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/rooms_and_corridors.h"
#include "world/world_layout.h"

namespace varn {

void BuildHallLevel() { BuildStandInLevel("the single hall"); }
void BuildDwarvenSettlement() { BuildStandInLevel("the dwarven settlement"); }
void BuildTreeFieldLevel() { BuildStandInLevel("the tree field"); }
void BuildGraveyardLevel() { BuildStandInLevel("the graveyard"); }
void BuildGamingHallLevel() { BuildStandInLevel("the gaming hall"); }
void BuildWarrenLevel() { BuildStandInLevel("the warren"); }
void BuildSpiralTunnelLevel() { BuildStandInLevel("the spiral tunnel"); }
void BuildPalaceCaveLevel() { BuildStandInLevel("the palace cave"); }

void CarveBansheeCentralRoom(int* x, int* y) {
  NoteStandInLevel("the banshee's central room");
  *x = -1;
  *y = -1;
}

void BuildBansheeChamber() {
  if (GetDungeonLevel() <= 49 && HasDownLink(0)) PlaceStairsInRoom(1);
}

void BuildArenaArea() {}
void PlaceGateGuardians() {}
void TrackAncientCavesDepth() {}
void PlaceMapFragmentTrap() {}
void PlaceRelicTrap() {}
void PlaceMapFragmentInCave() {}
void PlaceTeleportTraps() {}
void PlaceDwarvenPortal() {}
void BuildGremlinCave() {}
void StockOutfitterCave() {}
void PlaceGuardedTome() {}
void PlaceCursedBreathingGear() {}
void ScatterBones() {}
void LayLavaFields() {}
void BuildFungoidCavern() {}
void ShiftPalaceCave() {}

}  // namespace varn
