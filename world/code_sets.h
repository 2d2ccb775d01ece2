// Small tests of a code against a set or a range, as the rules of tiles,
// features and level kinds are written.
#pragma once

#include <initializer_list>

namespace varn {

inline bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

inline bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace varn
