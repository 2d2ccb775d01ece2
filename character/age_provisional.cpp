// For now: touches and potions do not age the PC yet.
#include "character/age.h"

namespace varn {

void AgePC(int) {}

}  // namespace varn
