// The monster's path search: the first step of a shortest way to its minor
// target through a 25 x 25 window around both, around walls, monsters and
// the level's border. (The PC's walk search is FindPathStep of
// world/walk_tracking.h.)
#pragma once

namespace varn {

struct Monster;

inline constexpr int kPathWindowSize = 25;
inline constexpr int kPathSearchReach = 25;  // game distance

// True with the first step in (x, y); false when the target is off the
// map, farther than kPathSearchReach, or no way leads there in the window.
// Of several shortest ways the first step in the direction order
// 1, 3, 7, 5, 0, 4, 2, 6 wins.
bool FindPathStep(const Monster* monster, int* x, int* y);

// The first direction (in that order) of a shortest way from (mx, my) to
// (tx, ty) through the window whose cell (0, 0) is (origin_x, origin_y);
// -1 when there is none. blocked(x, y) tells a square the way may not use;
// the monster's own square is never used.
int FindPathFirstDirection(int mx, int my, int tx, int ty, int origin_x, int origin_y,
                           bool (*blocked)(const Monster* monster, int x, int y),
                           const Monster* monster);
// The window's origin in one coordinate, for two coordinates of the same axis.
int PathWindowOrigin(int a, int b);

}  // namespace varn
