// For now: no spell is known yet.
#include "magic/spells.h"

namespace varn {

void InitializeSpellSystem() {}
void FinishSpellSystem() {}
void SortSpellsByName() {}

}  // namespace varn
