// The monster and item kinds that random draws may yield: in the game every
// kind of the tables. The test build can hold the draws to the kinds below
// two counts, as if the later kinds were not in the tables (no weight, no
// row in the sums). A record of random draws (tests/recorded/) names the
// counts it was drawn from and its case draws with them, so a kind appended
// to a table moves no such record.
#pragma once

#include "data/item_table.h"
#include "data/monster_table.h"

namespace varn {

#ifdef VARN_TEST_SEAMS
// Tests: the draws yield monster kinds 0..monster_kinds-1 and item kinds
// 0..item_kinds-1 alone. The weights taken before (the monster generation
// weights, the item frequencies of the game) are taken again by the caller.
void LimitDrawnKinds(int monster_kinds, int item_kinds);
void DrawFromEveryKind();
int DrawnMonsterKindCount();
int DrawnItemKindCount();
#else
constexpr int DrawnMonsterKindCount() { return kMonsterKindCount; }
constexpr int DrawnItemKindCount() { return kItemKindCount; }
#endif

inline bool IsDrawnMonsterKind(int type) { return type < DrawnMonsterKindCount(); }
inline bool IsDrawnItemKind(int kind) { return kind < DrawnItemKindCount(); }

}  // namespace varn
