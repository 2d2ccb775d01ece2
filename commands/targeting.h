// Choosing a target square with the targeting cursor.
#pragma once

#include <cstdint>

namespace varn {

// Monster kinds the cursor visits.
inline constexpr int kTargetCompanions = 0;
inline constexpr int kTargetOthers = 1;
inline constexpr int kTargetAllMonsters = 2;

// The square the player chose, within `range`; (-1, -1) and false when the
// cursor was left without a choice. A pending target square is taken
// without asking.
bool SelectTargetSquare(int* x, int* y, int range, int monster_kind, int mode);

// Where the look mode's cursor starts: on the monster marked as target, on
// the nearest visible monster of the kind when the lock option is on
// (Look_Auto_Lock_Nearest with `look` set, else Auto_Lock_Nearest), or on
// the PC. The index is the start monster's place among the visible
// monsters of the kind, -1 for none. A marked target that is gone, or that
// is no companion while companions are asked for, is forgotten.
void InitTargetCursor(int* x, int* y, int16_t* monster_index, int monster_kind, int look);

}  // namespace varn
