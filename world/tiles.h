// Terrain tiles and map features: what the codes are, how they look, which
// can be walked on or seen through, door shapes and the door choosers of
// the builders, and the texts of features, wilderness terrain and graves.
//
// Tiles 1..81 (0 is a square never seen in the remembered map): 1 rock,
// 2 permanent rock (the map border, and what lies outside the map), 3
// corridor floor, 4 locked door, 5 room wall, 6 second wall, 7 open door,
// 8 secret door, 9 closed door, 10 room floor, 11 trapped locked door, 12
// broken door, 13 locked door with a found trap, 14 water, 15..17 dungeon
// terrain, 18..81 wilderness and special-level terrain (26 the border of
// fixed maps, 43 ice, 60 the illusionary wall, 76 magma).
#pragma once

#include <string>

namespace varn {

// ---- Tile classes ----------------------------------------------------------------------

// Walkable: tiles 3..81 except 4, 5, 6, 8, 9, 11, 13, 22, 75 and 80; the
// border 26 only where it does not meet a castle wall of the ice queen.
bool IsPassableTile(int x, int y, int tile);
bool IsPassable(int x, int y);
bool IsPassableUnchecked(int x, int y);
bool IsDoorTile(int tile);
bool IsDoorOrPassable(int x, int y);
bool IsDoorOrPassableTile(int tile, int x, int y);
bool IsDoorAt(int x, int y);
// A door other than the secret door.
bool IsVisibleDoorAt(int x, int y);
// Rock, walls, secret doors and the illusionary wall, and every square off
// the map.
// Asked for every square the view redraws, hence inline.
inline bool IsWallTile(int tile) {
  switch (tile) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
    case 8:
    case 60:
      return true;
    default:
      return false;
  }
}
bool IsWallAt(int x, int y);
bool IsWallAtUnchecked(int x, int y);
bool IsKnownWallAt(int x, int y);
bool IsEnclosedByWalls(int x, int y);
bool IsEnclosedByKnownWalls(int x, int y);
bool IsRockOrRoomWall(int x, int y);
bool IsEmptyFloorSquare(int x, int y);
// Floor (3 or 10) without a feature, or with a grave.
bool IsPlainFloorAt(int x, int y);
// Every neighbour of the PC on the map is border.
bool IsPCBorderLocked();
// Sight passes a walkable square unless it is the illusionary wall.
bool IsSightOpenAt(int x, int y);

// ---- Glyphs ---------------------------------------------------------------------------------

char TileGlyph(int x, int y, int tile);
// The tile a remembered border square is drawn as: the castle wall beside
// it, or the terrain next to the centred box of fixed maps.
int BorderTileAt(int x, int y);
// From a border square in the bands beside the centred box of fixed maps,
// the first square inwards that is no border (it may lie off the map);
// false in the box's corners and away from its edges.
bool FindSquareBeyondBorder(int x, int y, int* beyond_x, int* beyond_y);
char FeatureGlyph(int feature);
char PCGlyph();

// ---- Doors ----------------------------------------------------------------------------------

// 0..5 by position; a square that is no door, or a broken one, is fatal.
int GetDoorShapeAt(int x, int y);
std::string DoorShapeName(int shape);
// A door for a doorway of a room, and for a corridor.
int RandomDoorTile();
int RandomCorridorDoorTile();

// ---- Texts ----------------------------------------------------------------------------------

// Set by the player's turn: 0 while the PC has just stepped onto the
// square (a trap goes off), otherwise the feature is only looked at.
extern int LookingAtFeature;

// The look text of the feature at (x, y); off the map, no feature or an
// unknown one is fatal.
void DescribeFeatureAt(int x, int y);
// Stepping onto the feature only tells about it (no trap, pit, web or gate
// takes hold of the PC), so its text may wait until the PC stops there.
bool IsFeatureOnlyDescribed(int feature);
// The look text of the terrain (mostly the wilderness map).
void DescribeTerrainAt(int x, int y);
// The epitaph of a grave and the runes of a dwarven grave at (x, y).
std::string TombstoneEpitaph(int x, int y);
std::string DwarvenRuneText(int x, int y);
// The grave under the PC.
void ReadTombstone();
void ReadDwarvenRunes();
// Digging up the grave at (x, y); the grave stays.
void DigGrave(int x, int y);
// The dying sage on the down staircase, his servants lurking in his room.
void PlaceDyingSage();

}  // namespace varn
