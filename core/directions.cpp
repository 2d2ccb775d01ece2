/*
 * Grid arithmetic for the map: steps, directions between squares, distances and lines. Directions
 * run clockwise from 0 for north to 7 for north-west, and y grows downwards, so north is the
 * smaller y. An illegal number stops the program when stepping, reversing or choosing a slash,
 * while the two naming functions return a marker text.
 */
#include "core/directions.h"

#include <algorithm>
#include <cstdlib>

#include "core/failure.h"
#include "core/terminal.h"
#include "core/text.h"

namespace varn {

namespace {

constexpr std::array<int, kDirectionCount> kReverseDirection = {4, 5, 6, 7, 0, 1, 2, 3};
constexpr std::array<char, kDirectionCount> kSlashCharacter = {'|', '/', '-', '\\',
                                                               '|', '/', '-', '\\'};
constexpr std::array<const char*, kDirectionCount> kDirectionNames = {
    "north", "north-east", "east", "south-east", "south", "south-west", "west", "north-west"};
constexpr std::array<const char*, kDirectionCount> kDirectionAbbreviations = {
    "N", "NE", "E", "SE", "S", "SW", "W", "NW"};

}  // namespace

// Both negative codes, -1 and -2, pass the check and leave the position unchanged.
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

// Off the axes any slope counts as diagonal: from (0, 0) to (10, 1) is 3, south-east. Equal
// squares would give 4, so AdjacentDirection rules them out first.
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

// Counted in half squares: sides of 5 and 2 give 2 * (5 + 2 / 2) = 12. A diagonal neighbour gives
// 2, like a straight one, as 1 / 2 is 0. The range of IsWithinRange is in the same unit.
int Distance(int x1, int y1, int x2, int y2) {
  int dx = std::abs(x1 - x2);
  int dy = std::abs(y1 - y2);
  return 2 * (std::max(dx, dy) + std::min(dx, dy) / 2);
}

bool IsWithinRange(int x1, int y1, int x2, int y2, int range) {
  return range >= Distance(x1, y1, x2, y2);
}

uint32_t IntegerSquareRoot(uint32_t n) {
  // Bit by bit, so no floating point rounding can creep in.
  uint32_t root = 0;
  // The highest power of four in 32 bits. For n = 10 bit drops to 4, root becomes 4 and then 2 + 1
  // = 3, the result.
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
  // Scaling before the root keeps part of the fraction: a diagonal neighbour at scale 10 gives the
  // root of 200, cut to 14. The sum of squares has to fit 32 bits.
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
    // Steps already taken along the longer side, read before *x moves. The other coordinate is
    // computed afresh from the start, so rounding does not add up: from (0, 0) to (5, 2) the
    // squares are (1, 0), (2, 0), (3, 1), (4, 1), (5, 2).
    int n = std::abs(*x - x1);
    *x += sx;
    *y = y1 + sy * (((ax / (ay + 1)) + n) * ay / ax);
  } else {
    int n = std::abs(*y - y1);
    *x = x1 + sx * (((ay / (ax + 1)) + n) * ax / ay);
    *y += sy;
  }
}

}  // namespace varn
