// The monsters' part of a map shift: the monster map's squares move with
// the terrain, and every monster moved learns its new square. The line
// operations follow the map's (world/map_shift.h): a line from (x, y) to
// (end_x, end_y) inclusive in steps of (dx, dy), at most `count` squares;
// each answers 1 when the PC sees a square it touched.
#pragma once

namespace varn {

int SaveMonsterLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);
int MoveMonsterCell(int x1, int y1, int x2, int y2);
int RestoreMonsterLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);

}  // namespace varn
