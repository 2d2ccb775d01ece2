// The wilderness map and its encounters.
#pragma once

namespace varn {

// The wilderness terrain of the last encounter square (the local map's type).
int EncounterTerrain();
// After a step on the wilderness map: perhaps an encounter; nonzero when
// one took the PC away.
int WildernessEncounter();

}  // namespace varn
