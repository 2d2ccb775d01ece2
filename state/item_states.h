// The states of an item (its `status`): cursed, uncursed or blessed.
#pragma once

namespace varn {

inline constexpr int kCursedStatus = 0;
inline constexpr int kUncursedStatus = 1;
inline constexpr int kBlessedStatus = 2;

}  // namespace varn
