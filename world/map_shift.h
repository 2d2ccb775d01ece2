// Shifting sections of the map: which new levels get a band that moves now
// and then, where the band lies, and the line operations with which a shift
// rotates the level map, the remembered map and the trap layers.
//
// A band is two to four columns (a north or south shift) or two to three
// rows (an east or west shift) running across the whole map; each step moves
// it one square and what leaves at one edge comes back at the other.
#pragma once

#include <cstdint>

namespace varn {

// The level carries this flag while it has a shifting band.
inline constexpr uint32_t kLevelFlagShifting = 0x8000;

// Shift directions, as the event stores them.
inline constexpr int kShiftNorth = 0;
inline constexpr int kShiftEast = 2;
inline constexpr int kShiftSouth = 4;
inline constexpr int kShiftWest = 6;

// A coordinate that has just left the map comes back on the other side.
void WrapMapPosition(int* x, int* y);
// A newly built level may get a shifting band; true when one was set up.
bool SetUpDungeonShift(int chance);
// One attempt to place a band between the level's two staircases.
bool TryDungeonShift();
// The band for the stairs down at p1 and up at p2 in the direction, and its
// event; false when the stairs leave no room for one.
bool PlaceDungeonShift(int p1x, int p1y, int p2x, int p2y, int direction);

// The line operations of the three layer families. A line runs from (x, y)
// to (end_x, end_y) inclusive in steps of (dx, dy), at most `count`
// squares; a save keeps the line in the family's scratch buffer, a move
// copies one square onto another, a restore writes the kept line back and
// frees the buffer. Each answers 1 when the PC sees a square it touched.
int SaveMapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);
int MoveMapSquare(int x1, int y1, int x2, int y2);
int RestoreMapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);
int SaveKnownLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);
int MoveKnownSquare(int x1, int y1, int x2, int y2);
int RestoreKnownLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);
int SaveTrapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);
int MoveTrapSquare(int x1, int y1, int x2, int y2);
int RestoreTrapLine(int count, int x, int y, int end_x, int end_y, int dx, int dy);

}  // namespace varn
