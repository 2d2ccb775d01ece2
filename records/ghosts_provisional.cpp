// For now: the bonus is only summed; no ghost is made from it yet.
#include "records/ghosts.h"

namespace varn {

namespace {
int ghost_creation_bonus = 0;
}  // namespace

int AddGhostCreationBonus(int amount) {
  ghost_creation_bonus += amount;
  return ghost_creation_bonus;
}

}  // namespace varn
