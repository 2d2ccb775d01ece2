// For now the bonus is only counted and no killer is kept: no ghost is made
// until the ghost rules are built.
#include "records/ghost_bonus.h"

namespace varn {

namespace {

int ghost_creation_bonus = 0;

}  // namespace

void SetGhostKillerKind(int) {}

void ResetGhostCreationBonus() { ghost_creation_bonus = 0; }

int AddGhostCreationBonus(int amount) {
  ghost_creation_bonus += amount;
  return ghost_creation_bonus;
}

}  // namespace varn
