#include "core/directions.h"

#include <algorithm>
#include <cstdlib>

#include "core/failure.h"
#include "core/terminal.h"

namespace varn {

namespace {

constexpr std::array<int, kDirectionCount> kReverseDirection = {4, 5, 6, 7, 0, 1, 2, 3};
constexpr std::array<char, kDirectionCount> kSlashCharacter = {'|', '/', '-', '\\',
                                                               '|', '/', '-', '\\'};
constexpr std::array<const char*, kDirectionCount> kDirectionNames = {
    "north", "north-east", "east", "south-east", "south", "south-west", "west", "north-west"};
constexpr std::array<const char*, kDirectionCount> kDirectionAbbreviations = {
    "N", "NE", "E", "SE", "S", "SW", "W", "NW"};

MissilePathHooks hooks;
MissilePath last_path;

int Sign(int value) { return (value > 0) - (value < 0); }

bool IsOnMap(int x, int y) { return x >= 0 && x < MapWidth && y >= 0 && y < MapHeight - 5; }

bool PCSeesSquare(int x, int y) {
  return hooks.pc_sees_square == nullptr || hooks.pc_sees_square(x, y);
}

bool IsSquareWalkable(int x, int y) {
  return hooks.square_is_walkable == nullptr || hooks.square_is_walkable(x, y);
}

// Archery lets a launcher carry a little farther than the nominal range.
int MissileRangeBonus() {
  if (hooks.pc_wields_missile_weapon == nullptr || !hooks.pc_wields_missile_weapon()) return 0;
  int archery = hooks.pc_archery_skill == nullptr ? 0 : hooks.pc_archery_skill();
  return archery / 20 + 1;
}

bool IsVisibleMonsterAt(int x, int y) {
  return hooks.is_visible_monster_at != nullptr && hooks.is_visible_monster_at(x, y);
}

void PCPosition(int* x, int* y) {
  *x = 0;
  *y = 0;
  if (hooks.pc_position != nullptr) hooks.pc_position(x, y);
}

}  // namespace

void SetMissilePathHooks(const MissilePathHooks& new_hooks) { hooks = new_hooks; }

void StepPosition(int x, int y, int* x2, int* y2, int direction) {
  if (direction < kDirectionHere || direction >= kDirectionCount) {
    FatalError("Illegal direction (%d) while modifying position.", direction);
  }
  *x2 = x;
  *y2 = y;
  if (direction >= 0) {
    *x2 += DirectionColumnStepTable[direction];
    *y2 += DirectionRowStepTable[direction];
  }
}

int ReverseDirection(int direction) {
  if (direction < 0 || direction >= kDirectionCount) {
    FatalError("Illegal direction (%d) while reversing direction.", direction);
  }
  return kReverseDirection[direction];
}

char DirectionSlashCharacter(int direction) {
  if (direction == kDirectionHere) return '*';
  if (direction < 0 || direction >= kDirectionCount) {
    FatalError("Illegal direction (%d) while determining slash character.", direction);
  }
  return kSlashCharacter[direction];
}

std::string DirectionName(int direction) {
  if (direction == kDirectionAborted) return "*direction aborted*";
  if (direction == kDirectionHere) return "*null direction for current position*";
  // No caller passes anything else; a plain fall-back beats a crash here.
  if (direction < 0 || direction >= kDirectionCount) return "*illegal direction*";
  return kDirectionNames[direction];
}

std::string DirectionAbbreviation(int direction) {
  if (direction == kDirectionAborted) return "*direction aborted*";
  if (direction == kDirectionHere) return "*null direction for current position*";
  if (direction < 0 || direction >= kDirectionCount) return "*illegal direction*";
  return kDirectionAbbreviations[direction];
}

int DirectionTowards(int x1, int y1, int x2, int y2) {
  if (x2 == x1) return y2 < y1 ? 0 : 4;
  if (y2 == y1) return x2 < x1 ? 6 : 2;
  if (x2 > x1) return y2 <= y1 ? 1 : 3;
  return y2 <= y1 ? 7 : 5;
}

int AdjacentDirection(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return kDirectionHere;
  if (std::abs(x1 - x2) >= 2 || std::abs(y1 - y2) >= 2) return kDirectionAborted;
  return DirectionTowards(x1, y1, x2, y2);
}

int Distance(int x1, int y1, int x2, int y2) {
  int dx = std::abs(x1 - x2);
  int dy = std::abs(y1 - y2);
  return 2 * (std::max(dx, dy) + std::min(dx, dy) / 2);
}

int DistanceToPC(int x, int y) {
  int pc_x = 0;
  int pc_y = 0;
  PCPosition(&pc_x, &pc_y);
  return Distance(pc_x, pc_y, x, y);
}

bool IsWithinRange(int x1, int y1, int x2, int y2, int range) {
  return range >= Distance(x1, y1, x2, y2);
}

bool IsWithinRangeOfPC(int x, int y, int range) { return range >= DistanceToPC(x, y); }

uint32_t IntegerSquareRoot(uint32_t n) {
  // Bit by bit, so no floating point rounding can creep in.
  uint32_t root = 0;
  uint32_t bit = 1u << 30;
  while (bit > n) bit >>= 2;
  while (bit != 0) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return root;
}

int ScaledEuclideanDistance(int x1, int y1, int x2, int y2, int scale) {
  uint32_t dx = static_cast<uint32_t>(scale) * static_cast<uint32_t>(std::abs(x1 - x2));
  uint32_t dy = static_cast<uint32_t>(scale) * static_cast<uint32_t>(std::abs(y1 - y2));
  return static_cast<int>(IntegerSquareRoot(dx * dx + dy * dy));
}

int BoxLeft() { return (MapWidth - 77) / 2; }
int BoxTop() { return (MapHeight - 23) / 2; }
int BoxRight() { return BoxLeft() + 76; }
int BoxBottom() { return BoxTop() + 17; }

void StepAlongLine(int* x, int* y, int x1, int y1, int x2, int y2) {
  int ax = std::abs(x2 - x1);
  int ay = std::abs(y2 - y1);
  int sx = Sign(x2 - x1);
  int sy = Sign(y2 - y1);
  if (ax == 0 && ay == 0) return;
  if (ay == 0) {
    *x += sx;
  } else if (ax == 0) {
    *y += sy;
  } else if (ax == ay) {
    *x += sx;
    *y += sy;
  } else if (ax > ay) {
    int n = std::abs(*x - x1);
    *x += sx;
    *y = y1 + sy * (((ax / (ay + 1)) + n) * ay / ax);
  } else {
    int n = std::abs(*y - y1);
    *x = x1 + sx * (((ay / (ax + 1)) + n) * ax / ay);
    *y += sy;
  }
}

const MissilePath& TraceMissilePath(int x1, int y1, int x2, int y2, int range) {
  MissilePath& path = last_path;
  path = MissilePath();
  int bonus = MissileRangeBonus();

  bool reached_target = false;
  int x = x1;
  int y = y1;
  for (;;) {
    StepAlongLine(&x, &y, x1, y1, x2, y2);
    // Only squares of the map are recorded: a line that leaves the map can
    // never come back to it, and nothing beyond the edge can be drawn.
    if (!IsOnMap(x, y)) break;
    int i = path.PathLength;
    bool first = i == 0;
    const MissilePathSquare* previous = first ? nullptr : &path.squares[i - 1];
    MissilePathSquare square;
    square.x = x;
    square.y = y;
    square.WithinRange = i < range;
    square.WithinExtendedRange = i >= range && i < range + bonus;
    bool seen = PCSeesSquare(x, y);
    bool open = IsSquareWalkable(x, y);
    square.SeenSoFar = seen && (first || previous->SeenSoFar);
    square.OpenSoFar = open && (first || previous->OpenSoFar);
    bool is_target = x == x2 && y == y2;
    if ((is_target || !square.OpenSoFar) && square.SeenSoFar) {
      if (first) {
        square.StopsHere = true;
      } else if (previous->OpenSoFar && previous->SeenSoFar) {
        // A square within the launcher's extended reach can stop a missile
        // as well, or a target there could never be hit.
        square.StopsHere = square.WithinRange || square.WithinExtendedRange;
      }
    }
    path.squares.push_back(square);
    path.PathLength = i + 1;
    if (is_target) {
      reached_target = true;
      break;
    }
    // Only a blocking square the PC sees ends the path early, so the drawn
    // path never betrays unseen walls.
    if (!open && seen) break;
  }
  if (!reached_target) return path;

  const MissilePathSquare& target = path.squares.back();
  bool square_ok = target.SeenSoFar && target.OpenSoFar && target.StopsHere;
  bool monster_ok = IsOnMap(x2, y2) && IsVisibleMonsterAt(x2, y2);
  if (square_ok && monster_ok && path.PathLength <= range) {
    path.HitsInRange = 1;
  } else if (square_ok && monster_ok && bonus > 0 && path.PathLength <= range + bonus) {
    path.HitsInExtendedRange = 1;
  }
  return path;
}

void ShowMissilePath(int x1, int y1, int x2, int y2, int range, bool show) {
  const MissilePath& path = TraceMissilePath(x1, y1, x2, y2, range);
  for (int i = 0; i < path.PathLength; ++i) {
    const MissilePathSquare& square = path.squares[i];
    if (!show) {
      if (hooks.redraw_map_square != nullptr) hooks.redraw_map_square(square.x, square.y);
      continue;
    }
    int colour = 4;  // red: beyond both ranges
    if (square.WithinRange) {
      colour = square.SeenSoFar ? 10 : 2;
    } else if (square.WithinExtendedRange) {
      colour = square.SeenSoFar ? 14 : 12;
    }
    char mark = i == path.PathLength - 1 ? 'X' : '*';
    if (hooks.draw_path_mark != nullptr) hooks.draw_path_mark(square.x, square.y, mark, colour);
  }
  if (hooks.refresh_screen != nullptr) hooks.refresh_screen();
}

}  // namespace varn
