#include "monsters/monster_paths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/directions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// The search answers what a depth-first flood over the window would: the
// first step, in this order, of a shortest way to the target. It runs as an
// A* search outwards from the target towards the ring of the monster's
// neighbours, with the distance to that ring as its estimate, and stops
// once every neighbour at the shortest distance is settled; ties are then
// broken by the direction order.
constexpr std::array<int, kDirectionCount> kFirstStepOrder = {1, 3, 7, 5, 0, 4, 2, 6};
constexpr int kCells = kPathWindowSize * kPathWindowSize;
constexpr int16_t kPathUnreached = INT16_MAX;
constexpr int kMostEstimate = 2 * kCells + kPathWindowSize;  // f never exceeds this
constexpr int kMostEntries = kCells * kDirectionCount + 1;

enum : uint8_t { kCellUnknown = 0, kCellOpen = 1, kCellClosed = 2 };

struct PathSearch {
  std::array<int16_t, kCells> distance;
  std::array<uint8_t, kCells> state;
  std::array<int16_t, kMostEstimate + 1> bucket_head;
  std::array<int16_t, kMostEntries> entry_cell;
  std::array<int16_t, kMostEntries> entry_distance;
  std::array<int32_t, kMostEntries> entry_next;
};

PathSearch search;

int Chebyshev(int x1, int y1, int x2, int y2) {
  return std::max(std::abs(x1 - x2), std::abs(y1 - y2));
}

bool IsPathBlocked(const Monster* monster, int x, int y) {
  return GetTile(x, y) == kTileBorder || IsMonsterAt(x, y) || !CanMonsterEnter(monster, x, y);
}

}  // namespace

int PathWindowOrigin(int a, int b) {
  return std::max(0, std::min(a, b) - (kPathWindowSize - 1 - std::abs(a - b)) / 2);
}

int FindPathFirstDirection(int mx, int my, int tx, int ty, int origin_x, int origin_y,
                           bool (*blocked)(const Monster* monster, int x, int y),
                           const Monster* monster) {
  if (mx == tx && my == ty) return -1;
  auto in_window = [&](int x, int y) {
    return x >= origin_x && x < origin_x + kPathWindowSize && y >= origin_y &&
           y < origin_y + kPathWindowSize && IsOnMap(x, y);
  };
  if (!in_window(tx, ty) || !in_window(mx, my)) return -1;
  auto cell_of = [&](int x, int y) { return (x - origin_x) + (y - origin_y) * kPathWindowSize; };
  // The estimate: the fewest steps from a square to a neighbour of the monster.
  auto estimate = [&](int x, int y) { return std::max(0, Chebyshev(x, y, mx, my) - 1); };

  search.distance.fill(kPathUnreached);
  search.state.fill(kCellUnknown);
  search.bucket_head.fill(-1);
  int entries = 0;
  auto push = [&](int cell, int distance, int f) {
    search.entry_cell[entries] = static_cast<int16_t>(cell);
    search.entry_distance[entries] = static_cast<int16_t>(distance);
    search.entry_next[entries] = search.bucket_head[f];
    search.bucket_head[f] = static_cast<int16_t>(entries);
    ++entries;
  };
  const int monster_cell = cell_of(mx, my);
  const int target_cell = cell_of(tx, ty);
  search.state[monster_cell] = kCellClosed;
  search.state[target_cell] = kCellOpen;
  search.distance[target_cell] = 0;
  push(target_cell, 0, estimate(tx, ty));

  int shortest = kPathUnreached;
  for (int f = estimate(tx, ty); f <= kMostEstimate && f <= shortest; ++f) {
    while (search.bucket_head[f] >= 0) {
      int entry = search.bucket_head[f];
      search.bucket_head[f] = static_cast<int16_t>(search.entry_next[entry]);
      int cell = search.entry_cell[entry];
      int distance = search.entry_distance[entry];
      if (distance != search.distance[cell]) continue;  // a better way came later
      int x = origin_x + cell % kPathWindowSize;
      int y = origin_y + cell / kPathWindowSize;
      if (Chebyshev(x, y, mx, my) == 1) {
        // A first step: no way through it can lead to a shorter first step.
        shortest = std::min(shortest, distance);
        continue;
      }
      for (int direction = 0; direction < kDirectionCount; ++direction) {
        int nx = x + DirectionColumnStepTable[direction];
        int ny = y + DirectionRowStepTable[direction];
        if (!in_window(nx, ny)) continue;
        int next = cell_of(nx, ny);
        if (search.state[next] == kCellUnknown) {
          search.state[next] = blocked(monster, nx, ny) ? kCellClosed : kCellOpen;
        }
        if (search.state[next] == kCellClosed || search.distance[next] <= distance + 1) continue;
        search.distance[next] = static_cast<int16_t>(distance + 1);
        push(next, distance + 1, distance + 1 + estimate(nx, ny));
      }
    }
  }
  if (shortest == kPathUnreached) return -1;
  for (int direction : kFirstStepOrder) {
    int x = mx + DirectionColumnStepTable[direction];
    int y = my + DirectionRowStepTable[direction];
    if (in_window(x, y) && search.distance[cell_of(x, y)] == shortest) return direction;
  }
  return -1;
}

bool FindPathStep(const Monster* monster, int* x, int* y) {
  int tx = -1;
  int ty = -1;
  GetTargetPosition(monster, monster->minor_target, &tx, &ty, true);
  if (!IsOnMap(tx, ty) || Distance(monster->x, monster->y, tx, ty) > kPathSearchReach) return false;
  int direction =
      FindPathFirstDirection(monster->x, monster->y, tx, ty, PathWindowOrigin(monster->x, tx),
                             PathWindowOrigin(monster->y, ty), IsPathBlocked, monster);
  if (direction < 0) return false;
  StepPosition(monster->x, monster->y, x, y, direction);
  return true;
}

}  // namespace varn
