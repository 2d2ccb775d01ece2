// Small tests of a code against a set or a range, as the rules of tiles,
// features and level kinds are written.
#pragma once

#include <initializer_list>
#include <span>

namespace varn {

// `values` is a named table of codes.
inline bool IsOneOf(int value, std::span<const int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

inline bool IsOneOf(int value, std::initializer_list<int> values) {
  return IsOneOf(value, std::span<const int>(values.begin(), values.size()));
}

inline bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace varn
