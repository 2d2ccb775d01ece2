// The ordinary dungeon layout: a chain of rectangular rooms joined by
// corridors, the staircases placed in rooms, and the finishing passes of
// ordinary levels (secret doors, the sealed border, rivers, walls opened
// into caves); the maze of the strange maze levels; and square helpers that
// other builders share.
#pragma once

namespace varn {

struct Room;

// ---- The room chain -------------------------------------------------------------------

// Passes of room placement until `target` rooms are made, and on while the
// level has too few; each room is joined to the one made before it. The
// chain starts from the connection point (*x, *y), or from none when that
// is (-1, -1), and leaves its last connection point there.
void BuildRoomChain(int target, int* x, int* y);
// A corridor from (x1, y1), a connection point of a new room, to (x2, y2),
// in the level's corridor style.
void DigCorridor(int x1, int y1, int x2, int y2);
// A straight tunnel; one that is neither vertical nor horizontal is a fatal
// error.
void DrawTunnel(int x1, int y1, int x2, int y2);

// ---- Staircases -------------------------------------------------------------------------

// Staircase feature 1 (down), 2 (up), 3 (second down) or 4 (second up) in a
// room of the level.
void PlaceStairsInRoom(int feature);
// The first large bare room without marks, else the largest room.
Room* FindStairRoom();

// ---- Finishing passes ---------------------------------------------------------------------

void AddCorridorSecretDoors();
void SealMapBorder();
// A river `width` (or one more) squares wide, across the level; direction 2
// or 6 makes it run from north to south, any other value leaves it to chance.
void DrawRiver(int width, int direction);
void OpenUpRooms();

// ---- Mazes ---------------------------------------------------------------------------------

// The strange maze levels (kinds 86 and 87).
void BuildMazeLevel();
// Carves maze passages from (x, y) on a grid of step 2.
void CarveMazePassages(int x, int y);

// ---- Square helpers ------------------------------------------------------------------------

// Every square of the straight line between the two squares is passable;
// true when both ends are the same square.
bool IsLinePassable(int x1, int y1, int x2, int y2);
// A free neighbour of (x, y) in the order of a table of directions that is
// shuffled at every call and keeps its order between calls; (-1, -1) and
// false when there is none.
bool FindFreeAdjacentSquare(int x, int y, int* found_x, int* found_y);
// The table of FindFreeAdjacentSquare back in direction order (start-up).
void ResetFreeAdjacentSquareOrder();
// Of the 4 orthogonal (8) neighbours on the map, how many have the tile.
int CountOrthogonalTiles(int x, int y, int tile);
int CountAdjacentTiles(int x, int y, int tile);

}  // namespace varn
