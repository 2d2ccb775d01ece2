// Dungeon shift events: a band of the current level, some columns or rows
// wide, moves one square at a time at a fixed interval, and what leaves the
// band at one edge comes back in at the other. The event (type 4) carries,
// besides the common keys:
//
//   "a" the band's first row (east or west shift) or column (north or south)
//   "b" its size in rows or columns     "c" the direction: 0, 2, 4 or 6
//   "d" the interval between two shifts
//   "e" the PC's turn counter at this event's last shift, -1 at first: the
//       shift is told once per turn of the PC
#pragma once

#include "core/json.h"

namespace varn {

// A step of one layer over a band: the leading line is kept, every other
// square moves one step on, the kept line comes in at the trailing edge.
// Each answers 1 when the PC sees a square it touched.
using ShiftLineStep = int (*)(int count, int x, int y, int end_x, int end_y, int dx, int dy);
using ShiftSquareStep = int (*)(int x1, int y1, int x2, int y2);

// A new shift event for the current level, first due after the interval.
void ScheduleDungeonShift(int position, int size, int direction, int interval);
// The handler: one shift, then a copy of the event due after the interval.
int DoShiftDungeon(JsonPtr event);
// Rotates one layer over the band by one square; true when a square it
// touched is in the PC's view. Any direction but 0, 2, 4 and 6 is fatal.
bool ShiftDungeonSection(int position, int size, int direction, ShiftLineStep begin,
                         ShiftSquareStep move, ShiftLineStep end);
// The PC's row (east or west shift) or column (north or south) lies in the
// band.
bool IsPCInShiftedSection(int position, int size, int direction);
// Stores the PC's turn counter in "e"; true when it held another value, so
// that this is the event's first shift in this turn.
bool UpdateShiftMessageTurn(JsonNode* event);

}  // namespace varn
