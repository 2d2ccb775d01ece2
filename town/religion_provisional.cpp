// For now: religion keeps no state yet, and the level's altar word is read
// as the alignment kind itself (neutral when it is none); every standing
// with the gods is grade 0.
#include "town/religion.h"

#include "world/level_grid.h"

namespace varn {

void InitializeReligion() {}
void FinishReligion() {}
int GodFavorLevel() { return 0; }

int AltarAlignmentKind() {
  int alignment = CurrentLevelInfo().altar_alignment;
  return alignment >= 0 && alignment <= 2 ? alignment : 1;
}

}  // namespace varn
