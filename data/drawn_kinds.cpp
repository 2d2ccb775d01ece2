/*
 * Holds the two upper bounds on drawn kinds as state shared by the whole test build; without
 * VARN_TEST_SEAMS this body is empty and the header's constexpr functions answer with the full
 * table counts instead.
 */
#include "data/drawn_kinds.h"

#ifdef VARN_TEST_SEAMS

#include <algorithm>

namespace varn {

namespace {

// The default values are the full table counts, so a fresh object means no limit at all.
struct DrawnKindLimits {
  int monster_kinds = kMonsterKindCount;
  int item_kinds = kItemKindCount;
};

// One object serves every caller. A limit set by one test stays in force for the next until it is
// replaced or DrawFromEveryKind is called.
DrawnKindLimits drawn_kind_limits;

}  // namespace

void LimitDrawnKinds(int monster_kinds, int item_kinds) {
  // The clamp keeps the bound within the table: -5 becomes 0, which leaves no kind to draw, and a
  // count beyond the table becomes the table's own count. A caller therefore can't make a kind
  // without a row pass IsDrawnMonsterKind by asking for too many.
  drawn_kind_limits.monster_kinds = std::clamp(monster_kinds, 0, kMonsterKindCount);
  drawn_kind_limits.item_kinds = std::clamp(item_kinds, 0, kItemKindCount);
}

// Assigning a fresh object brings both defaults back together, so a limit added to the struct
// later is reset here too.
void DrawFromEveryKind() { drawn_kind_limits = DrawnKindLimits{}; }

int DrawnMonsterKindCount() { return drawn_kind_limits.monster_kinds; }
int DrawnItemKindCount() { return drawn_kind_limits.item_kinds; }

}  // namespace varn

#endif  // VARN_TEST_SEAMS
