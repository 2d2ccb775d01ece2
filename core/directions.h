// Directions, the game distance and line stepping: the rules by which
// everything on the map moves, looks, aims and measures. What a missile
// passes on the level is a rule of the map (world/missile_paths.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varn {

// A direction is an int: 0 north, 1 north-east ... 7 north-west, clockwise.
// Columns (x) grow east, rows (y) grow south.
inline constexpr int kDirectionAborted = -1;  // the player aborted the choice
inline constexpr int kDirectionHere = -2;     // the square itself
inline constexpr int kDirectionCount = 8;

inline constexpr std::array<int, kDirectionCount> DirectionColumnStepTable = {0, 1, 1, 1,
                                                                             0, -1, -1, -1};
inline constexpr std::array<int, kDirectionCount> DirectionRowStepTable = {-1, -1, 0, 1,
                                                                          1, 1, 0, -1};

// The square one step from (x, y) in `direction`; -1 and -2 give (x, y)
// itself. Any other direction outside 0..7 is a fatal error.
void StepPosition(int x, int y, int* x2, int* y2, int direction);
int ReverseDirection(int direction);  // 0..7 only
// The line character '|', '/', '-' or '\\'; '*' for the square itself.
char DirectionSlashCharacter(int direction);
// "north" ... "north-west" and "N" ... "NW"; -1 and -2 have their own texts.
std::string DirectionName(int direction);
std::string DirectionAbbreviation(int direction);

// The octant in which (x2, y2) lies as seen from (x1, y1); 4 for the square
// itself.
int DirectionTowards(int x1, int y1, int x2, int y2);
// -2 for the same square, -1 when the squares are not neighbours, else the
// direction towards the neighbour.
int AdjacentDirection(int x1, int y1, int x2, int y2);

// The game distance: 2 x (max(dx, dy) + min(dx, dy) / 2). One step is 2, a
// knight's move 4; ranges of spells, missiles and senses use this measure.
int Distance(int x1, int y1, int x2, int y2);
bool IsWithinRange(int x1, int y1, int x2, int y2, int range);
// isqrt((scale dx)^2 + (scale dy)^2) in unsigned 32-bit arithmetic.
int ScaledEuclideanDistance(int x1, int y1, int x2, int y2, int scale);
uint32_t IntegerSquareRoot(uint32_t n);  // rounded down

// The centred 77 x 18 area of the level map where fixed-size levels and
// screens are placed; columns 1..77 and rows 1..18 on an 80 x 25 screen.
int BoxLeft();
int BoxTop();
int BoxRight();
int BoxBottom();

// Moves (x, y), a square on the line from (x1, y1) to (x2, y2), one step on
// along it. Repeated from (x1, y1) it reaches (x2, y2) after max(dx, dy)
// steps.
void StepAlongLine(int* x, int* y, int x1, int y1, int x2, int y2);

}  // namespace varn
