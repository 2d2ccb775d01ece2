// Directions, the game distance, line stepping and missile paths: the rules
// by which everything on the map moves, looks, aims and measures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
int DistanceToPC(int x, int y);
bool IsWithinRange(int x1, int y1, int x2, int y2, int range);
bool IsWithinRangeOfPC(int x, int y, int range);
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

// The squares a missile passes from a start square towards a target, and
// whether a monster on the target can be hit.
struct MissilePathSquare {
  int x = 0;
  int y = 0;
  bool WithinRange = false;          // index < range
  bool WithinExtendedRange = false;  // range <= index < range + bonus
  bool SeenSoFar = false;            // the PC sees this square and all before it
  bool OpenSoFar = false;            // this square and all before it can be walked on
  bool StopsHere = false;            // a missile can end its flight here
};

struct MissilePath {
  int HitsInRange = 0;
  int HitsInExtendedRange = 0;
  int PathLength = 0;  // squares on the path, the start square not counted
  std::vector<MissilePathSquare> squares;  // PathLength entries
};

// Traces the path from (x1, y1) towards (x2, y2) and returns the one path
// record, overwritten by the next trace. A path holds only squares of the
// level map, so it is never longer than the map is wide or high: a trace that
// would leave the map ends there without reaching its target.
const MissilePath& TraceMissilePath(int x1, int y1, int x2, int y2, int range);
// Traces the path and draws it ('*' per square, 'X' on the last, coloured by
// range and sight), or with `show` false redraws its squares from the map.
void ShowMissilePath(int x1, int y1, int x2, int y2, int range, bool show);

// What the distance and path rules need from the game (core cannot see it).
// Every hook may be left empty; the comment says what stands in then.
struct MissilePathHooks {
  void (*pc_position)(int* x, int* y) = nullptr;         // none: (0, 0)
  bool (*pc_sees_square)(int x, int y) = nullptr;        // none: every square is seen
  bool (*square_is_walkable)(int x, int y) = nullptr;    // none: every square is open
  bool (*pc_wields_missile_weapon)() = nullptr;          // none: no launcher, no bonus
  int (*pc_archery_skill)() = nullptr;                   // none: 0
  // A monster stands there, the PC sees it and it is not lurking as a mimic.
  bool (*is_visible_monster_at)(int x, int y) = nullptr;  // none: no monster
  // Draws one path mark in reverse video, and puts a map square back.
  void (*draw_path_mark)(int x, int y, char mark, int colour) = nullptr;
  void (*redraw_map_square)(int x, int y) = nullptr;
  void (*refresh_screen)() = nullptr;
};
void SetMissilePathHooks(const MissilePathHooks& hooks);

}  // namespace varn
