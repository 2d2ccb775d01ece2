// The potion kinds the drinking and shattering rules name, and the item
// status values their effects differ by.
#pragma once

#include "data/item_kinds.h"

namespace varn {

inline constexpr int kCursedStatus = 0;
inline constexpr int kUncursedStatus = 1;
inline constexpr int kBlessedStatus = 2;

}  // namespace varn
