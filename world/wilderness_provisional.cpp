// For now: no encounter happens; the local map counts as forest.
#include "world/wilderness.h"

namespace varn {

int EncounterTerrain() { return 18; }
int WildernessEncounter() { return 0; }

}  // namespace varn
