/*
 * Moves monsters along with shifted terrain, either a whole line at a time or one square at a
 * time. A line is copied into shift_line and later written back from a start that may differ. All
 * writes go through PutMonster, which keeps the map cell and the monster's own coordinates in
 * step. The buffer is shared, so a line must be restored before another is saved.
 */
#include "monsters/monster_shift.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/failure.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

std::vector<Monster*> shift_line;

template <typename Visit>
int ForLine(int count, int x, int y, int end_x, int end_y, int dx, int dy, Visit visit) {
  int seen = 0;
  for (int k = 0; k < count; ++k) {
    const int sx = x + k * dx;
    const int sy = y + k * dy;
    if (!IsOnMap(sx, sy)) break;
    visit(static_cast<size_t>(k), sx, sy);
    if (PCCanSeeSquare(sx, sy)) seen = 1;
    if (sx == end_x && sy == end_y) break;
  }
  return seen;
}

// A null monster empties the square, so the gaps in a line move too.
void PutMonster(int x, int y, Monster* monster) {
  SetMonsterMapCell(x, y, monster);
  if (monster == nullptr) return;
  monster->x = x;
  monster->y = y;
}

}  // namespace

int SaveMonsterLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  try {
    shift_line.assign(static_cast<size_t>(std::max(0, count)), nullptr);
  } catch (const std::bad_alloc&) {
    FatalError("Out of memory while shifting monster data in dungeons.");
  }
  return ForLine(count, x, y, end_x, end_y, dx, dy,
                 [](size_t k, int sx, int sy) { shift_line[k] = GetMonsterAt(sx, sy); });
}

int MoveMonsterCell(int x1, int y1, int x2, int y2) {
  if (!IsOnMap(x1, y1) || !IsOnMap(x2, y2)) return 0;
  // The source square keeps its entry until something else is written there.
  PutMonster(x2, y2, GetMonsterAt(x1, y1));
  return PCCanSeeSquare(x1, y1) || PCCanSeeSquare(x2, y2) ? 1 : 0;
}

int RestoreMonsterLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  // Squares beyond the saved line are not written, even with a larger count.
  const int kept = std::min(count, static_cast<int>(shift_line.size()));
  const int seen = ForLine(kept, x, y, end_x, end_y, dx, dy,
                           [](size_t k, int sx, int sy) { PutMonster(sx, sy, shift_line[k]); });
  shift_line.clear();
  return seen;
}

}  // namespace varn
