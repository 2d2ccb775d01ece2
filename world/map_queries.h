// Small operations over the level map that many places share: searches of
// the map and of the PC's surroundings, counts, the maze-level number, the
// wholesale conversion of tiles or features, and the primitives with which
// the builders draw walls and rooms and look for solid rock.
#pragma once

#include <string>

namespace varn {

// ---- Searches -----------------------------------------------------------------------

// The first square with the feature (or tile), column by column; (-1, -1)
// when there is none.
void FindFeature(int feature, int* x, int* y);
void FindTile(int tile, int* x, int* y);
// The first of the 8 neighbours of (x, y), in direction order 0..7, with the
// tile; neighbours off the map read as tile 2. (-1, -1) when none has it.
void FindAdjacentTile(int tile, int x, int y, int* found_x, int* found_y);
void FindAdjacentTileOfPC(int tile, int* found_x, int* found_y);
// The one neighbour of the PC with the tile (or feature); (-1, -1) when none
// or several have it.
void FindOnlyAdjacentTileOfPC(int tile, int* found_x, int* found_y);
void FindOnlyAdjacentFeatureOfPC(int feature, int* found_x, int* found_y);
bool HasAdjacentFeatureOfPC(int feature);
// The direction 0..7 of the first neighbour of the PC on the map with the
// tile; -1 when none.
int DirectionToAdjacentTile(int tile);
bool HasAdjacentTileOfPC(int tile);
std::string DirectionNameToAdjacentTile(int tile);
// (x, y) is on the map, next to the PC and not its own square.
bool IsAdjacentToPC(int x, int y);
bool IsPCNextToSecretDoor();
// A door other than an open, secret or broken one on the PC's square or
// around it.
bool IsClosedDoorNearPC();
int CountTiles(int tile);
// An ordinary level of column 4 at a row 20..30.
bool IsColumn4DeepLevel();
// The level of the strange maze the current slot is: 1..6, 7 at its
// centre, -1 elsewhere.
int MazeLevelNumber();

// ---- Conversions ----------------------------------------------------------------------

// Every square with the old tile (feature) becomes the new one when
// Random(100) + 1 < chance; when any changed, "You learn about %d %s in
// this area." names the count and the label (plural unless 1) and the
// answer is true.
bool ConvertTiles(const char* label, int old_tile, int new_tile, int chance);
bool ConvertFeatures(const char* label, int old_feature, int new_feature, int chance);

// ---- Building primitives ----------------------------------------------------------------

// Every square of x - 1 .. x + w by y - 1 .. y + h is on the map and rock.
bool IsAreaSolidRock(int x, int y, int w, int h);
// A line of room wall; with x1 != x2 the row y1 is used (y2 is ignored).
void DrawWallLine(int x1, int y1, int x2, int y2);
void DrawWallBox(int x1, int y1, int x2, int y2);
// Walls on the border of the w x h rectangle at (x, y), floor inside, and
// the room recorded.
void CarveRoom(int x, int y, int w, int h);
void FillFloor(int x1, int y1, int x2, int y2);
bool IsAllDoorOrPassable(int x1, int y1, int x2, int y2);
// Steps from (x1, y1) by the signs of the differences: true when (x2, y2)
// is reached before a square of permanent rock is stepped from.
bool IsStraightPathClear(int x1, int y1, int x2, int y2);
// Walking left from (x, y) through rock and corridor-less squares to a
// room: the column left of the room's wall reached, when y lies strictly
// between the room's top and bottom rows; -1 otherwise.
int RoomEdgeToTheLeft(int x, int y);
// A remembered walkable neighbour (doors do not count).
bool BordersKnownWalkable(int x, int y);

}  // namespace varn
