// For now: explosions hurt nothing.
#include "magic/ball_explosions.h"

namespace varn {

void ExplodeBall(int, int, int, int, int, int, int) {}

}  // namespace varn
