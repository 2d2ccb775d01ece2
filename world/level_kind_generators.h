// The level kinds with layouts of their own, and the fixed extras that
// other kinds get after the room chain.
#pragma once

namespace varn {

// ---- Own layouts -------------------------------------------------------------------------

void BuildHallLevel();          // kind 1
void BuildDwarvenSettlement();  // kind 3
void BuildTreeFieldLevel();     // kind 4
void BuildGraveyardLevel();     // kind 6
void BuildGamingHallLevel();    // kind 10
void BuildWarrenLevel();        // kind 12
void BuildSpiralTunnelLevel();  // kind 16
void BuildPalaceCaveLevel();    // kind 79

// ---- Extras around the room chain ---------------------------------------------------------

// Kind 8: the central room before the chain, whose connection point the
// chain starts from ((-1, -1) for none), and the banshee's chamber in it,
// which makes the level's way down.
void CarveBansheeCentralRoom(int* x, int* y);
void BuildBansheeChamber();
void BuildArenaArea();           // kind 0
void PlaceGateGuardians();       // kind 15
void TrackAncientCavesDepth();   // kind 65
void PlaceMapFragmentTrap();     // kind 65
void PlaceRelicTrap();           // kind 2
void PlaceMapFragmentInCave();   // kind 114
void PlaceTeleportTraps();       // kind 70
void PlaceDwarvenPortal();       // row 17 of column 4
void BuildGremlinCave();         // kind 39
void StockOutfitterCave();       // kind 49
void PlaceGuardedTome();         // kind 104
void PlaceCursedBreathingGear(); // kind 63
void ScatterBones();
void LayLavaFields();
void BuildFungoidCavern();  // kind 121

// The shifting cave (level kind 79) rearranges its water and rock.
void ShiftPalaceCave();

}  // namespace varn
