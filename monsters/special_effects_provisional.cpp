// For now: no monster can be created yet.
#include "monsters/special_effects.h"

namespace varn {

int SummonMonsterGroup(int, int, int, int, int, int) { return 0; }

}  // namespace varn
