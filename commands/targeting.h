// Choosing a target square with the targeting cursor.
#pragma once

namespace varn {

// Monster kinds the cursor visits.
inline constexpr int kTargetCompanions = 0;
inline constexpr int kTargetOthers = 1;
inline constexpr int kTargetAllMonsters = 2;

// The square the player chose, within `range`; (-1, -1) and false when the
// cursor was left without a choice. A pending target square is taken
// without asking.
bool SelectTargetSquare(int* x, int* y, int range, int monster_kind, int mode);

}  // namespace varn
