// Small tests of a code against a set or a range, as the rules of tiles,
// features and level kinds are written.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace varn {

inline bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

// The same for a named table of codes.
template <std::size_t N>
bool IsOneOf(int value, const int (&values)[N]) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

inline bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace varn
