// For now: no encounter has happened; the local map counts as forest.
#include "world/wilderness.h"

namespace varn {

int EncounterTerrain() { return 18; }

}  // namespace varn
