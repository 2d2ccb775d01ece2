#include "state/ghost_bonus.h"

namespace varn {

namespace {

// Neither word is saved: both describe only the death now being settled.
int ghost_creation_bonus = 0;
int ghost_killer_kind = -1;

}  // namespace

int AddGhostCreationBonus(int amount) {
  ghost_creation_bonus += amount;
  return ghost_creation_bonus;
}

void ResetGhostCreationBonus() { ghost_creation_bonus = 0; }

void SetGhostKillerKind(int kind) { ghost_killer_kind = kind; }

int GhostCreationBonus() { return ghost_creation_bonus; }

int GhostKillerKind() { return ghost_killer_kind; }

}  // namespace varn
