// Small steps that the kicked, zapped and spell-struck statues share beside
// those of the statues themselves: stacks dropped or put down at the PC's
// feet, monsters that appear with their announcement, and the lookup in the
// tables of statue kinds that each action keeps.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varn {

struct Monster;

// A stack of exactly `pieces` of the kind, dropped at the PC's feet with
// the announcement of one item.
void DropStackAtPC(int kind, int64_t pieces, int status);
// Pieces of the kind put at the PC's feet as one stack, unannounced.
void PutDownAtPC(int kind, int status, int64_t pieces = 1);

// A hostile monster of the type next to the PC, with "A hostile %s
// appears." when the PC sees it; null when no square was free.
Monster* SummonHostileAnnounced(int type);
// `count` hostile monsters, each of the type `draw_type` gives; returns how
// many of them the PC sees.
int SummonHostiles(int count, int (*draw_type)());
// "You notice one enemy appearing." or "... some enemies ..." by how many of
// the monsters the PC sees; nothing when it sees none.
void AnnounceEnemiesAppearing(int visible);

// The row of the statue kind in a table of rows with a `kind`; null when
// the kind has none (the statue then takes the action without a sign).
template <typename Row, size_t N>
const Row* FindStatueRow(const Row (&rows)[N], int kind) {
  for (const Row& row : rows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// For a static_assert beside each table: no kind has two rows.
template <typename Row, size_t N>
constexpr bool HasOneRowPerKind(const Row (&rows)[N]) {
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (rows[i].kind == rows[j].kind) return false;
    }
  }
  return true;
}

}  // namespace varn
