// For now: the bonus is only summed; no ghost is made from it yet, and no
// ghost exists to go back to the crypt or to come to a new level.
#include "records/ghosts.h"

namespace varn {

namespace {
int ghost_creation_bonus = 0;
}  // namespace

int AddGhostCreationBonus(int amount) {
  ghost_creation_bonus += amount;
  return ghost_creation_bonus;
}

void AddGhostToCrypt(int) {}
void MoveGhostsToCrypt() {}
bool TryCreatePCGhost() { return false; }

bool PlaceGhostOnNewLevel() { return false; }

}  // namespace varn
