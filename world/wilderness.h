// The wilderness map and its encounters.
#pragma once

namespace varn {

// The wilderness terrain of the last encounter square (the local map's type).
int EncounterTerrain();
// After a step on the wilderness map: perhaps an encounter; nonzero when
// one took the PC away.
int WildernessEncounter();

// The square of the wilderness map where a journey begins (the tunnel the
// map marks with 'x'); (-1, -1) before the map is built.
void SetWildernessStartSquare(int x, int y);
void GetWildernessStartSquare(int* x, int* y);

// The wilderness map until the designed one comes.
void BuildWildernessStandIn();

// A new stretch of the endless jungle in place of the current level, with
// the PC placed on it.
void EnterJungle();
// An encounter area built on the spot of the wilderness square under the PC.
void EnterEmptyWildernessArea();

}  // namespace varn
