// The item status values the effects of potions differ by (the potion
// kinds themselves are in data/item_kinds.h).
#pragma once

#include "data/item_kinds.h"

namespace varn {

inline constexpr int kCursedStatus = 0;
inline constexpr int kUncursedStatus = 1;
inline constexpr int kBlessedStatus = 2;

}  // namespace varn
