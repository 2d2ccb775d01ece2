// For now: the PC moves at normal speed.
#include "character/burden_hunger_speed.h"

namespace varn {

int GetPCSpeed() { return 100; }

}  // namespace varn
