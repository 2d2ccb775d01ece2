// Effects keyed by kind: each category whose kinds act each in their own way
// (food, potions, scrolls, wands, corpses ...) keeps a table of rows, a kind
// or a run of kinds with its handler. A kind without a row gets its
// category's default, which the dispatching file names; no kind stops the
// game. Each table checks at compile time that no kind has two rows.
#pragma once

#include <cstddef>

namespace varn {

template <typename Handler>
struct KindEffectRow {
  constexpr KindEffectRow(int kind, Handler effect) : first(kind), last(kind), handler(effect) {}
  constexpr KindEffectRow(int first_kind, int last_kind, Handler effect)
      : first(first_kind), last(last_kind), handler(effect) {}
  int first;
  int last;
  Handler handler;
};

// Every row names a run from its first kind to its last, and no kind lies in
// two rows.
template <typename Row, std::size_t N>
constexpr bool EachKindHasOneRow(const Row (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].first > rows[i].last) return false;
    for (std::size_t j = i + 1; j < N; ++j) {
      if (rows[i].first <= rows[j].last && rows[j].first <= rows[i].last) return false;
    }
  }
  return true;
}

#ifdef VARN_TEST_SEAMS
// Tests hide a kind's rows to show what a kind without one gets.
void HideKindEffectRows(int kind);
void ShowAllKindEffectRows();
bool AreKindEffectRowsHidden(int kind);
#endif

// The row of the kind, or null.
template <typename Row, std::size_t N>
const Row* FindKindEffectRow(const Row (&rows)[N], int kind) {
#ifdef VARN_TEST_SEAMS
  if (AreKindEffectRowsHidden(kind)) return nullptr;
#endif
  for (const Row& row : rows) {
    if (row.first <= kind && kind <= row.last) return &row;
  }
  return nullptr;
}

}  // namespace varn
