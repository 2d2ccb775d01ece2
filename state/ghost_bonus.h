// The bonus that decides whether a dead character returns as a ghost, and
// the killer its ghost will name. An ending description resets both.
#pragma once

namespace varn {

// Adds to the bonus that decides whether this character becomes a ghost;
// returns the new sum.
int AddGhostCreationBonus(int amount);
// An ending that gives no ghost its due starts the bonus again at 0.
void ResetGhostCreationBonus();
// The monster kind a ghost of this character will name as its killer.
void SetGhostKillerKind(int kind);
// The sum the causes of this death added, and the kind they named (-1 none).
int GhostCreationBonus();
int GhostKillerKind();

}  // namespace varn
