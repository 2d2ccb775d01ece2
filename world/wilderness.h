// The wilderness map and its encounters.
#pragma once

namespace varn {

// The wilderness terrain of the last encounter square (the local map's type).
int EncounterTerrain();

}  // namespace varn
