/*
 * Picks the new levels that get a moving band, chooses the band's axis, place and timing, and
 * supplies the copying steps that rotate its squares. Set-up runs from the level's kind or slot
 * through a staircase check to a position, then schedules the band and flags the level. Rotation
 * follows the same pattern in three layer families: save the line that is about to be overwritten,
 * move squares one by one, then restore the saved line at the other end. The saved lines live in
 * file-wide buffers, so each family holds one line at a time and a restore must follow its own
 * save.
 */
#include "world/map_shift.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/failure.h"
#include "core/json.h"
#include "core/random.h"
#include "core/terminal.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

namespace {

// The slot whose level always gets a band when its stairs allow one.
constexpr int kShiftingSlotRow = 49;
constexpr int kShiftingSlotColumn = 3;

// The line of squares that wraps around during one step, per family.
struct MapLine {
  // Entry k of all four vectors belongs to the same square, k steps from the start of the line.
  std::vector<int8_t> tiles;
  std::vector<int8_t> features;
  std::vector<uint16_t> flags;
  std::vector<JsonPtr> objects;
};
struct KnownLine {
  std::vector<KnownTile> tiles;
  std::vector<KnownFeature> features;
  std::vector<KnownItem> items;
};
struct TrapLine {
  std::vector<int> kinds;
  std::vector<int> door_kinds;
};
// A save resizes these buffers and the matching restore frees them, so a second save before the
// restore discards the first line.
MapLine map_line;
KnownLine known_line;
TrapLine trap_line;

template <typename T>
void AllocateLine(std::vector<T>& buffer, int count, const char* failure) {
  // Clearing before the resize gives the entries fresh default values, so squares the walk does
  // not reach hold no leftovers from an earlier line. A negative count becomes an empty buffer.
  try {
    buffer.clear();
    buffer.resize(static_cast<size_t>(std::max(0, count)));
  } catch (const std::bad_alloc&) {
    FatalError("%s", failure);
  }
}

template <typename T>
void FreeLine(std::vector<T>& buffer) {
  // Clearing alone would keep the capacity; the shrink asks for the memory back between shifts.
  buffer.clear();
  buffer.shrink_to_fit();
}

// Walks at most `count` squares of a line, stopping at its end or at the
// map's edge; visit gets the square's place in the line and its index.
template <typename Visit>
int ForLine(int count, int x, int y, int end_x, int end_y, int dx, int dy, Visit visit) {
  int seen = 0;
  // On the map, a count of 5 from (3, 0) to (3, 2) in steps of (0, 1) visits k = 0, 1 and 2 and
  // stops at the end square. A count of 0 visits nothing and answers 0.
  for (int k = 0; k < count; ++k) {
    const int sx = x + k * dx;
    const int sy = y + k * dy;
    if (!IsOnMap(sx, sy)) break;
    visit(static_cast<size_t>(k), MapIndex(sx, sy));
    // Visibility is asked after the visit, so a restore judges the square with its new contents.
    if (PCCanSeeSquare(sx, sy)) seen = 1;
    if (sx == end_x && sy == end_y) break;
  }
  return seen;
}

// The indices of a move; false when either square is off the map.
bool MoveIndices(int x1, int y1, int x2, int y2, int* from, int* to) {
  // Both squares are tested before either index is written, so a refused move changes nothing.
  if (!IsOnMap(x1, y1) || !IsOnMap(x2, y2)) return false;
  *from = MapIndex(x1, y1);
  *to = MapIndex(x2, y2);
  return true;
}

int SeenAnswer(int x1, int y1, int x2, int y2) {
  return PCCanSeeSquare(x1, y1) || PCCanSeeSquare(x2, y2) ? 1 : 0;
}

bool IsVerticalShift(int direction) { return direction == kShiftNorth || direction == kShiftSouth; }

int RandomVerticalDirection() { return Random(2) == 0 ? kShiftSouth : kShiftNorth; }
int RandomHorizontalDirection() { return Random(2) == 0 ? kShiftEast : kShiftWest; }

bool StairsOf(int feature, int* x, int* y) {
  FindFeature(feature, x, y);
  return *x != -1;
}

// Stopping at the first success keeps a level from getting two bands; a failed try costs nothing
// but its random draws.
bool TryUpTo(int tries) {
  bool placed = false;
  for (int k = 0; k < tries && !placed; ++k) placed = TryDungeonShift();
  return placed;
}

}  // namespace

// Handles a step of one square past an edge; a coordinate further out stays as it is. With a
// MapHeight of 25 the rows run from 0 to 19, so row 20 becomes 0 and row -1 becomes 19.
void WrapMapPosition(int* x, int* y) {
  if (*x == -1) {
    *x = MapWidth - 1;
  } else if (*x == MapWidth) {
    *x = 0;
  }
  if (*y == -1) {
    *y = MapHeight - 6;
  } else if (*y == MapHeight - 5) {
    *y = 0;
  }
}

bool SetUpDungeonShift(int chance) {
  const LevelInfo& info = CurrentLevelInfo();
  if (info.hive_present != 0) return false;
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindOrdinary && HasLevelFlag(kLevelFlagsForbidShifting) == 0) {
    // A chance of 0 means one certain attempt; any other value, whatever its size, means one in
    // twenty. An ordinary level that misses that roll still goes on to the slot test below.
    if (chance == 0) return TryDungeonShift();
    if (Random(20) == 0) return TryDungeonShift();
  }
  if (Game.CurrentLevelRow == kShiftingSlotRow && Game.CurrentLevelColumn == kShiftingSlotColumn) {
    return TryUpTo(10);
  }
  if (kind >= kLevelKindAntediluvianDungeonFirst && kind <= kLevelKindAntediluvianDungeonLast) {
    return TryUpTo(3);
  }
  return false;
}

bool TryDungeonShift() {
  int p1x = -1;
  int p1y = -1;
  int p2x = -1;
  int p2y = -1;
  int other_x = -1;
  int other_y = -1;
  if (!StairsOf(kFeatureStairsDown, &p1x, &p1y) || !StairsOf(kFeatureStairsUp, &p2x, &p2y)) return false;
  // A second staircase would leave a way around the band: no shift.
  if (StairsOf(kFeatureStairsDownSecond, &other_x, &other_y) ||
      StairsOf(kFeatureStairsUpSecond, &other_x, &other_y)) {
    return false;
  }
  // Half of the calls try only a vertical shift, a quarter only a horizontal one, and the last
  // quarter a vertical one with a horizontal one as fallback. A failure on one axis therefore does
  // not prove that the other has no room.
  if (Random(2) == 0) return PlaceDungeonShift(p1x, p1y, p2x, p2y, RandomVerticalDirection());
  if (Random(2) == 0) return PlaceDungeonShift(p1x, p1y, p2x, p2y, RandomHorizontalDirection());
  if (PlaceDungeonShift(p1x, p1y, p2x, p2y, RandomVerticalDirection())) return true;
  return PlaceDungeonShift(p1x, p1y, p2x, p2y, RandomHorizontalDirection());
}

// Reduces the problem to one axis: a and b are the staircases' columns for a vertical shift or
// their rows for a horizontal one, and the position is the first column or row of the band.
bool PlaceDungeonShift(int p1x, int p1y, int p2x, int p2y, int direction) {
  const bool vertical = IsVerticalShift(direction);
  int width = Random(3) + 2;
  int a = p1x;
  int b = p2x;
  int size = MapWidth;
  if (!vertical) {
    width = Random(2) + 2;
    a = p1y;
    b = p2y;
    size = MapHeight - 5;
  }
  const int lo = std::min(a, b);
  const int hi = std::max(a, b);
  int position = -1;
  // With staircases at 10 and 20 and a width of 3, Random(7) gives 0 to 6, so the band starts at
  // 11 to 17 and ends at 13 to 19.
  if (hi - lo > width + 2) {
    // Strictly between the two staircases.
    position = lo + 1 + Random(hi - lo - width);
  } else if (lo > width + 2) {
    // Before both; never so close to the far edge that the band leaves the
    // map when both staircases lie near it.
    position = Random(std::min(lo, size - width));
  } else if (size - hi > width + 2) {
    position = hi + Random(size - hi - width);
  } else {
    return false;
  }
  if (position == -1) return false;
  // The last column or row stays outside the band: with a size of 80 and a width of 4 the highest
  // legal position is 75.
  if (position >= size || position + width >= size || position < 0) {
    FatalError("Illegal %s shift position: direction=%d, shift_position=%d, width=%d, level_width=%d "
               "(%d, %d/%d, %d)",
               vertical ? "vertical" : "horizontal", direction, position, width, size, p1x, p1y, p2x,
               p2y);
  }
  // The dice give 1 to 11 and the second factor 400 to 599, so the interval lies between 400 and
  // 6589.
  const int interval = RollDice("10d2-9") * (Random(200) + 400);
  ScheduleMapShift(position, width, direction, interval);
  SetLevelFlag(kLevelFlagShifting);
  return true;
}

// ---- The level map ------------------------------------------------------------------

int SaveMapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  AllocateLine(map_line.tiles, count, "Out of memory while shifting tile map data in dungeons.");
  AllocateLine(map_line.features, count, "Out of memory while shifting feature map data in dungeons.");
  AllocateLine(map_line.flags, count, "Out of memory while shifting map flag data in dungeons.");
  AllocateLine(map_line.objects, count,
               "Out of memory while shifting feature map extra data in dungeons.");
  return ForLine(count, x, y, end_x, end_y, dx, dy, [](size_t k, int i) {
    map_line.tiles[k] = CurrentMap.tiles[i];
    map_line.features[k] = CurrentMap.features[i];
    map_line.flags[k] = CurrentMap.flags[i];
    // The object is moved, not copied, so the square has none until a later move or restore
    // supplies one.
    map_line.objects[k] = std::move(CurrentMap.square_objects[i]);
    // Trails do not travel with the band; they are reset on the squares a shift touches.
    CurrentMap.trail[i] = -1;
  });
}

// Moves must start beside the saved line, each source becoming the next target. Going north, row 0
// is saved, row 1 goes to row 0, then row 2 to row 1; the opposite order would spread one square
// over the whole line.
int MoveMapSquare(int x1, int y1, int x2, int y2) {
  int from = 0;
  int to = 0;
  if (!MoveIndices(x1, y1, x2, y2, &from, &to)) return 0;
  CurrentMap.tiles[to] = CurrentMap.tiles[from];
  CurrentMap.features[to] = CurrentMap.features[from];
  CurrentMap.flags[to] = CurrentMap.flags[from];
  CurrentMap.square_objects[to] = std::move(CurrentMap.square_objects[from]);
  CurrentMap.trail[to] = -1;
  return SeenAnswer(x1, y1, x2, y2);
}

int RestoreMapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  // The buffer's size caps the walk, so a count larger than the saved one reads nothing beyond it,
  // and without a save nothing is written back.
  const int kept = std::min(count, static_cast<int>(map_line.tiles.size()));
  const int seen = ForLine(kept, x, y, end_x, end_y, dx, dy, [](size_t k, int i) {
    CurrentMap.tiles[i] = map_line.tiles[k];
    CurrentMap.features[i] = map_line.features[k];
    CurrentMap.flags[i] = map_line.flags[k];
    CurrentMap.square_objects[i] = std::move(map_line.objects[k]);
    CurrentMap.trail[i] = -1;
  });
  // Every square keeps a JSON object; one the line did not hand back (a
  // line cut by the map's edge) gets an empty one.
  for (JsonPtr& object : CurrentMap.square_objects) {
    if (object == nullptr) object = JsonNewObject();
  }
  FreeLine(map_line.tiles);
  FreeLine(map_line.features);
  FreeLine(map_line.flags);
  FreeLine(map_line.objects);
  return seen;
}

// ---- The remembered map --------------------------------------------------------------

int SaveKnownLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  AllocateLine(known_line.tiles, count, "Out of memory while shifting known tile data in dungeons.");
  AllocateLine(known_line.features, count,
               "Out of memory while shifting known feature data in dungeons.");
  AllocateLine(known_line.items, count, "Out of memory while shifting known_item data in dungeons.");
  return ForLine(count, x, y, end_x, end_y, dx, dy, [](size_t k, int i) {
    known_line.tiles[k] = CurrentMap.known_tiles[i];
    known_line.features[k] = CurrentMap.known_features[i];
    known_line.items[k] = CurrentMap.known_items[i];
  });
}

int MoveKnownSquare(int x1, int y1, int x2, int y2) {
  int from = 0;
  int to = 0;
  if (!MoveIndices(x1, y1, x2, y2, &from, &to)) return 0;
  CurrentMap.known_tiles[to] = CurrentMap.known_tiles[from];
  CurrentMap.known_features[to] = CurrentMap.known_features[from];
  CurrentMap.known_items[to] = CurrentMap.known_items[from];
  return SeenAnswer(x1, y1, x2, y2);
}

int RestoreKnownLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  // The tiles buffer speaks for all three, since a save gives them the same size.
  const int kept = std::min(count, static_cast<int>(known_line.tiles.size()));
  const int seen = ForLine(kept, x, y, end_x, end_y, dx, dy, [](size_t k, int i) {
    CurrentMap.known_tiles[i] = known_line.tiles[k];
    CurrentMap.known_features[i] = known_line.features[k];
    CurrentMap.known_items[i] = known_line.items[k];
  });
  FreeLine(known_line.tiles);
  FreeLine(known_line.features);
  FreeLine(known_line.items);
  return seen;
}

// ---- The trap layers ------------------------------------------------------------------

int SaveTrapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  AllocateLine(trap_line.kinds, count, "Out of memory while shifting trap data in dungeons.");
  AllocateLine(trap_line.door_kinds, count, "Out of memory while shifting door trap data in dungeons.");
  // The trap layers are reached by coordinates, so the callback ignores the map index and works
  // out the square from k: start (5, 0), step (0, 1) and k = 2 give (5, 2).
  return ForLine(count, x, y, end_x, end_y, dx, dy, [x, y, dx, dy](size_t k, int) {
    const int sx = x + static_cast<int>(k) * dx;
    const int sy = y + static_cast<int>(k) * dy;
    trap_line.kinds[k] = GetTrapTypeAt(sx, sy);
    trap_line.door_kinds[k] = GetDoorTrapTypeAt(sx, sy);
  });
}

int MoveTrapSquare(int x1, int y1, int x2, int y2) {
  if (!IsOnMap(x1, y1) || !IsOnMap(x2, y2)) return 0;
  SetTrapTypeAt(x2, y2, GetTrapTypeAt(x1, y1));
  SetDoorTrapTypeAt(x2, y2, GetDoorTrapTypeAt(x1, y1));
  return SeenAnswer(x1, y1, x2, y2);
}

int RestoreTrapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  const int kept = std::min(count, static_cast<int>(trap_line.kinds.size()));
  // Only the place k links an entry to its square, so this line may start elsewhere than the saved
  // one did.
  const int seen = ForLine(kept, x, y, end_x, end_y, dx, dy, [x, y, dx, dy](size_t k, int) {
    const int sx = x + static_cast<int>(k) * dx;
    const int sy = y + static_cast<int>(k) * dy;
    SetTrapTypeAt(sx, sy, trap_line.kinds[k]);
    SetDoorTrapTypeAt(sx, sy, trap_line.door_kinds[k]);
  });
  FreeLine(trap_line.kinds);
  FreeLine(trap_line.door_kinds);
  return seen;
}

}  // namespace varn
