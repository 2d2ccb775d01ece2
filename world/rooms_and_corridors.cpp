// The room chain, corridors and tunnels, staircases in rooms, and the
// finishing passes of ordinary levels.
#include "world/rooms_and_corridors.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr uint32_t kLevelFlagRiver = 0x800;
// A random square is drawn this often before the candidates are scanned.
constexpr int kRandomSquareTries = 1000;
constexpr int kRoomPlacementTries = 201;
constexpr int kStairwayPass = 200;

// An odd coordinate: the draw plus 1, or plus 2 when that is even.
int OddPosition(const RandomRange& range) {
  int value = range.Draw();
  return (value + 1) % 2 != 0 ? value + 1 : value + 2;
}

int MakeOdd(int value) { return value % 2 == 0 ? value + 1 : value; }

// Which areas of the map are solid rock, in constant time: a table of the
// squares that are not rock, summed over every rectangle from the map's
// corner. A chain that finds no room tries 40,200 places on a map that
// changes only when a room is placed, so the table is made again only then.
class RockAreas {
 public:
  void Recount() {
    width_ = MapWidth;
    rows_ = MapRows();
    sums_.assign(static_cast<size_t>((width_ + 1) * (rows_ + 1)), 0);
    for (int y = 0; y < rows_; ++y) {
      int in_row = 0;
      for (int x = 0; x < width_; ++x) {
        in_row += GetTileUnchecked(x, y) != kTileRock ? 1 : 0;
        sums_[Index(x + 1, y + 1)] = sums_[Index(x + 1, y)] + in_row;
      }
    }
  }

  // IsAreaSolidRock: the w x h area at (x, y) with the ring around it.
  bool IsSolid(int x, int y, int w, int h) const {
    const int left = x - 1;
    const int top = y - 1;
    const int right = x + w;
    const int bottom = y + h;
    if (left < 0 || top < 0 || right >= width_ || bottom >= rows_) return false;
    return sums_[Index(right + 1, bottom + 1)] - sums_[Index(left, bottom + 1)] -
               sums_[Index(right + 1, top)] + sums_[Index(left, top)] ==
           0;
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y * (width_ + 1) + x); }

  int width_ = 0;
  int rows_ = 0;
  std::vector<int> sums_;
};

// The four draws of every placement try, each from its own range.
struct ChainRoomDraws {
  RandomRange x{MapWidth - 11};
  RandomRange y{MapHeight - 11};
  RandomRange height{4};
  RandomRange width{7};
};

// A room of the chain: true when placed, with its connection point.
bool TryPlaceChainRoom(int previous_x, int previous_y, int rooms, const RockAreas& rock,
                       const ChainRoomDraws& draws, int* point_x, int* point_y) {
  int x = OddPosition(draws.x);
  int y = OddPosition(draws.y);
  int h = MakeOdd(draws.height.Draw() + 4);
  int w = MakeOdd(std::max(h + 2, draws.width.Draw() + 6));
  // The first three rooms are two rows taller.
  if (rooms <= 2) h = MakeOdd(h + 1);
  if (!rock.IsSolid(x, y, w, h)) return false;
  // An edge in line with the previous point would let the corridor run
  // along the wall of its own target room.
  if (previous_x != -1 && (x == previous_x || x + w - 1 == previous_x || y == previous_y || y + h - 1 == previous_y)) {
    return false;
  }
  CarveRoom(x, y, w, h);
  if (Random(60) == 0 &&
      !IsOneOf(CurrentLevelKind(),
               {kLevelKindOpenCave, kLevelKindEternalGuardian, kLevelKindDragonCavesBottom,
                kLevelKindUnremarkableCavesFirst + 1})) {
    DarkenArea(x, y, x + w - 1, y + h - 1);
  }
  do {
    *point_x = x + 1 + Random(w - 2);
    *point_y = y + 1 + Random(h - 2);
  } while (*point_x % 2 != 0 || *point_y % 2 != 0);
  return true;
}

// ---- Corridors ------------------------------------------------------------------------------

bool IsOrthogonalDoorOfOtherRoom(int x, int y, const Room* own) {
  static constexpr int kSteps[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  for (const auto& step : kSteps) {
    int nx = x + step[0];
    int ny = y + step[1];
    if (!IsDoorAt(nx, ny)) continue;
    const Room* room = RoomAt(nx, ny);
    if (room != nullptr && room != own) return true;
  }
  return false;
}

// The winding corridor of styles 1 and 2: legs of a few squares that
// alternate between the axes, each towards the target.
void DigWindingCorridor(int x1, int y1, int x2, int y2) {
  const Room* own = RoomAt(x1, y1);
  int style = CurrentMap.corridor_style;
  int step_x = Sign(x2 - x1);
  int step_y = Sign(y2 - y1);
  bool horizontal = Random(2) == 0;
  int x = x1;
  int y = y1;
  bool leaving_room = true;
  int dug = 0;
  bool last_was_door = false;
  bool last_began_leg = false;
  while (x != x2 || y != y2) {
    if (x == x2) horizontal = false;
    if (y == y2) horizontal = true;
    int length = horizontal ? 2 * (Random(3) + 1) : 2 * (Random(2) + 1);
    length = std::min(length, horizontal ? std::abs(x2 - x) : std::abs(y2 - y));
    for (int k = 0; k < length; ++k) {
      if (horizontal) {
        x += step_x;
      } else {
        y += step_y;
      }
      // Still inside the room it starts from: walk on without digging.
      if (leaving_room && IsDoorOrPassable(x, y) && RoomAt(x, y) == own) continue;
      leaving_room = false;
      bool door = false;
      if (GetTile(x, y) == kTileWall) {
        PlaceTile(x, y, RandomCorridorDoorTile());
        door = true;
      } else {
        bool plain_before = dug > 1 && !last_was_door && !last_began_leg;
        if (style == 1 && plain_before && IsPassable(x, y)) return;
        PlaceTile(x, y, kTileCorridor);
      }
      ++dug;
      if (dug > 1 && !last_was_door && !last_began_leg && IsOrthogonalDoorOfOtherRoom(x, y, own)) return;
      last_was_door = door;
      last_began_leg = k == 0;
      if (x == x2 && y == y2) return;
    }
    horizontal = !horizontal;
  }
}

// One step of a straight tunnel along its axis; `across` is the step to the
// squares beside it.
struct TunnelAxis {
  int along_x, along_y;    // one step of the tunnel
  int across_x, across_y;  // towards A (north of a horizontal tunnel, west of a vertical one)
  bool vertical;
};

void MakeTunnelDoor(int x, int y) { PlaceTile(x, y, RandomCorridorDoorTile()); }

bool IsBesideDoorOrPassable(int x, int y, const TunnelAxis& axis) {
  int ax = x + axis.across_x;
  int ay = y + axis.across_y;
  int bx = x - axis.across_x;
  int by = y - axis.across_y;
  return IsDoorOrPassable(ax, ay) || IsDoorOrPassable(bx, by);
}

// A tunnel that meets the wall W at (x, y) of another room: a door there,
// or a step aside to a door beside it. The tunnel ends either way.
void MeetRoomWall(int x, int y, const TunnelAxis& axis) {
  int ax = x + axis.across_x;
  int ay = y + axis.across_y;
  int bx = x - axis.across_x;
  int by = y - axis.across_y;
  bool a_wall = GetTile(ax, ay) == kTileWall;
  bool b_wall = GetTile(bx, by) == kTileWall;
  if (a_wall && b_wall) {
    MakeTunnelDoor(x, y);
    return;
  }
  int side = a_wall ? 1 : -1;  // towards A when only A is a wall
  int sx = x + side * axis.across_x;
  int sy = y + side * axis.across_y;
  PlaceTile(sx - axis.along_x, sy - axis.along_y, kTileCorridor);
  int beyond_x = x + 2 * side * axis.across_x;
  int beyond_y = y + 2 * side * axis.across_y;
  if (!IsDoorAt(beyond_x, beyond_y)) MakeTunnelDoor(sx, sy);
}

}  // namespace

// ---- The room chain -------------------------------------------------------------------

void BuildRoomChain(int target, int* x, int* y) {
  // Only the chain adds rooms and digs while it runs.
  int rooms = CountRooms();
  RockAreas rock;
  rock.Recount();
  const ChainRoomDraws draws;
  for (int pass = 0; pass < target || rooms <= 4 - pass / kStairwayPass; ++pass) {
    if (pass == kStairwayPass) {
      PrintMessage("The stairway is very long...");
      EndMessageLine();
    }
    for (int tries = 0; tries < kRoomPlacementTries; ++tries) {
      int point_x = 0;
      int point_y = 0;
      if (!TryPlaceChainRoom(*x, *y, rooms, rock, draws, &point_x, &point_y)) continue;
      ++rooms;
      if (*x != -1) DigCorridor(point_x, point_y, *x, *y);
      rock.Recount();
      *x = point_x;
      *y = point_y;
      break;
    }
  }
}

void DigCorridor(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) {
    DrawTunnel(x1, y1, x2, y2);
    return;
  }
  if (CurrentMap.corridor_style != 0) {
    DigWindingCorridor(x1, y1, x2, y2);
    return;
  }
  if (IsStraightPathClear(x1, y1, x2, y1) && IsStraightPathClear(x2, y1, x2, y2)) {
    DrawTunnel(x1, y1, x2, y1);
    if (IsDoorOrPassable(x2, y1)) DrawTunnel(x2, y1, x2, y2);
  } else {
    DrawTunnel(x1, y1, x1, y2);
    if (IsDoorOrPassable(x1, y2)) DrawTunnel(x1, y2, x2, y2);
  }
}

void DrawTunnel(int x1, int y1, int x2, int y2) {
  if (x1 != x2 && y1 != y2) FatalError("Trying to draw an illegal tunnel [(%d, %d) - (%d, %d)]", x1, y1, x2, y2);
  bool vertical = x1 == x2;
  TunnelAxis axis{};
  axis.vertical = vertical;
  if (vertical) {
    axis.along_y = y2 < y1 ? -1 : 1;
    axis.across_x = -1;  // A is west
  } else {
    axis.along_x = x2 < x1 ? -1 : 1;
    axis.across_y = -1;  // A is north
  }
  int x = x1;
  int y = y1;
  auto at_end = [&] { return x == x2 && y == y2; };
  auto advance = [&] {
    x += axis.along_x;
    y += axis.along_y;
  };
  while (GetTile(x, y) == kTileRoomFloor) {
    if (at_end()) return;
    advance();
  }
  if (GetTile(x, y) == kTileWall && !IsBesideDoorOrPassable(x, y, axis)) {
    MakeTunnelDoor(x, y);
    if (at_end()) return;
    advance();
  }
  for (;;) {
    int tile = GetTile(x, y);
    if (tile == kTileLockedDoor || InRange(tile, kTileOpenDoor, kTileFoundTrapDoor)) return;
    if (tile == kTileWall) {
      // A vertical tunnel turns back only from a door beside the wall.
      bool blocked = vertical ? IsDoorAt(x - 1, y) || IsDoorAt(x + 1, y) : IsBesideDoorOrPassable(x, y, axis);
      if (!blocked) MeetRoomWall(x, y, axis);
      return;
    }
    PlaceTile(x, y, kTileCorridor);
    if (at_end()) return;
    advance();
  }
}

// ---- Staircases -------------------------------------------------------------------------

namespace {

bool IsInsideFeatureFree(const Room* room) {
  for (int x = room->x1 + 1; x < room->x2; ++x) {
    for (int y = room->y1 + 1; y < room->y2; ++y) {
      if (HasFeature(x, y)) return false;
    }
  }
  return true;
}

bool IsLargeRoom(const Room* room) { return room->x2 - room->x1 > 3 && room->y2 - room->y1 > 3; }

bool IsStairSquare(int x, int y) {
  return IsOnMap(x, y) && IsAllDoorOrPassable(x - 1, y - 1, x + 1, y + 1) && !HasFeature(x, y) &&
         GetTileUnchecked(x, y) == kTileRoomFloor && IsPassable(x, y);
}

// A square of the room for a staircase: drawn at random, and when the draws
// find none, the first fitting inside square; false when none fits.
bool FindStairSquareInRoom(const Room* room, int* x, int* y) {
  // A room too narrow to draw an inside square from has none.
  if (room->x2 - room->x1 < 2 || room->y2 - room->y1 < 2) return false;
  for (int tries = 0; tries < kRandomSquareTries; ++tries) {
    *x = room->x1 + Random(room->x2 - room->x1 - 1) + 1;
    *y = room->y1 + Random(room->y2 - room->y1 - 1) + 1;
    if (IsStairSquare(*x, *y)) return true;
  }
  for (*x = room->x1 + 1; *x < room->x2; ++*x) {
    for (*y = room->y1 + 1; *y < room->y2; ++*y) {
      if (IsStairSquare(*x, *y)) return true;
    }
  }
  return false;
}

// The room of kind 8's up staircases: a large one other than the central
// room, the oldest of the list.
bool IsKind8StairRoom(const Room* room) { return room != nullptr && room != FirstRoom() && IsLargeRoom(room); }

Room* FindKind8StairRoom() {
  for (int tries = 0; tries < kRandomSquareTries; ++tries) {
    Room* room = RoomAt(Random(MapWidth), Random(MapRows()));
    if (IsKind8StairRoom(room)) return room;
  }
  for (Room* room = GetRoomList(); room != nullptr; room = room->next) {
    if (IsKind8StairRoom(room)) return room;
  }
  return FindStairRoom();
}

[[noreturn]] void RunOutOfRooms() { FatalError("Ouch! I'm running out of rooms and you have run out of luck."); }

// Kind 70 hides its way down in a pocket of solid rock, beside a wand that
// gets the PC out again.
void PlaceStairsInRockPocket() {
  auto fits = [](int x, int y) {
    for (int px = x - 1; px <= x + 2; ++px) {
      for (int py = y - 1; py <= y + 1; ++py) {
        if (!IsOnMap(px, py) || GetTileUnchecked(px, py) != kTileRock) return false;
      }
    }
    return true;
  };
  auto find = [&fits](int* x, int* y) {
    for (int tries = 0; tries < kRandomSquareTries; ++tries) {
      *x = Random(MapWidth);
      *y = Random(MapRows());
      if (fits(*x, *y)) return true;
    }
    for (*x = 0; *x < MapWidth; ++*x) {
      for (*y = 0; *y < MapRows(); ++*y) {
        if (fits(*x, *y)) return true;
      }
    }
    return false;
  };
  int x = 0;
  int y = 0;
  if (!find(&x, &y)) RunOutOfRooms();
  PlaceTile(x, y, kTileCorridor);
  PlaceTile(x + 1, y, kTileCorridor);
  PlaceFeature(x + 1, y, kFeatureStairsDown);
  AddItemAt(x, y, CreateItem(kWandOfTeleportation));
}

}  // namespace

Room* FindStairRoom() {
  Room* largest = nullptr;
  int largest_area = -1;
  for (Room* room = GetRoomList(); room != nullptr; room = room->next) {
    if (IsLargeRoom(room) && room->flags == 0 && IsInsideFeatureFree(room)) return room;
    int area = (room->x2 - room->x1 + 1) * (room->y2 - room->y1 + 1);
    if (area > largest_area) {
      largest = room;
      largest_area = area;
    }
  }
  if (largest == nullptr) RunOutOfRooms();
  return largest;
}

void PlaceStairsInRoom(int feature) {
  int kind = CurrentLevelKind();
  if (feature == kFeatureStairsDown && kind == kLevelKindUnrealDungeon) {
    PlaceStairsInRockPocket();
    return;
  }
  Room* chosen = (kind == kLevelKindTerrorAndDeath &&
                  (feature == kFeatureStairsUp || feature == kFeatureStairsUpSecond))
                     ? FindKind8StairRoom()
                     : FindStairRoom();
  // When the chosen room has no square for it, the staircase goes to the
  // next room of the list that has one.
  Room* room = chosen;
  int x = 0;
  int y = 0;
  while (!FindStairSquareInRoom(room, &x, &y)) {
    room = room->next != nullptr ? room->next : GetRoomList();
    if (room == chosen) RunOutOfRooms();
  }
  room->one_shot_event = -1;
  room->permanent_feature = -1;
  PlaceFeature(x, y, feature);
  if (InRange(kind, kLevelKindVillageDungeonFirst, kLevelKindVillageDungeonLast))
    LightArea(room->x1, room->y1, room->x2, room->y2);
}

// ---- Finishing passes ---------------------------------------------------------------------

void AddCorridorSecretDoors() {
  int doors = 0;
  for (int tries = 0; tries < 5 && doors < 3; ++tries) {
    int x = Random(MapWidth);
    int y = Random(MapRows());
    if (GetTileUnchecked(x, y) != kTileCorridor || HasFeature(x, y) || IsMonsterAt(x, y) ||
        HasItemsAt(x, y))
      continue;
    int passable = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx != 0 || dy != 0) && IsPassable(x + dx, y + dy)) ++passable;
      }
    }
    if (passable != 2) continue;
    PlaceTile(x, y, kTileSecretDoor);
    ++doors;
  }
}

void SealMapBorder() {
  auto seal = [](int x, int y) {
    int tile = GetTileUnchecked(x, y);
    bool open = IsDoorOrPassable(x, y) && !IsMonsterAt(x, y) && !HasItemsAt(x, y);
    if (tile != kTileRock && !open) return;
    PlaceFeature(x, y, 0);
    PlaceTile(x, y, 2);
  };
  int bottom = MapRows() - 1;
  for (int x = 0; x < MapWidth; ++x) {
    seal(x, 0);
    seal(x, bottom);
  }
  for (int y = 0; y <= bottom; ++y) {
    seal(0, y);
    seal(MapWidth - 1, y);
  }
}

namespace {

void FloodSquare(int x, int y) {
  if (!IsOnMap(x, y)) return;
  int tile = GetTileUnchecked(x, y);
  if (!IsOneOf(tile, {kTileCorridor, kTileRoomFloor, 1, kTileWall, 60}) && !IsDoorTile(tile))
    return;
  if (HasFeature(x, y) || HasItemsAt(x, y) || IsMonsterAt(x, y) || IsShopRoomAt(x, y) || IsPitRoomAt(x, y)) return;
  PlaceTile(x, y, kTileWater);
}

}  // namespace

void DrawRiver(int width, int direction) {
  bool horizontal = direction != 2 && direction != 6 && Random(2) == 0;
  int breadth = width + Random(2);
  if (GetDungeonLevel() <= 10 && breadth == 3 && width <= 2) breadth = 2;
  SetLevelFlag(kLevelFlagRiver);
  if (horizontal) {
    int start = MapRows() / 2 + Random(6) - 3;
    for (int x = 1; x <= MapWidth - 2; ++x) {
      for (int y = start; y < start + breadth; ++y) FloodSquare(x, y);
      if (Random(3) != 0) continue;
      if (Random(2) == 0) {
        if (start < MapHeight - 10) ++start;
      } else if (start > 2) {
        --start;
      }
    }
    return;
  }
  // Running north to south it is two columns wider.
  int start = MapWidth / 2 + Random(8) - 4;
  for (int y = 1; y <= MapHeight - 7; ++y) {
    for (int x = start; x <= start + breadth + 1; ++x) FloodSquare(x, y);
    if (Random(2) != 0) continue;
    if (Random(2) == 0) {
      if (start < MapWidth - 6) ++start;
    } else if (start > 1) {
      --start;
    }
  }
}

void OpenUpRooms() {
  for (const Room* room = GetRoomList(); room != nullptr; room = room->next) {
    int px = room->x1 + 1 + Random(room->x2 - room->x1 - 1);
    int py = room->y1 + 1 + Random(room->y2 - room->y1 - 1);
    for (int x = 1; x <= MapWidth - 2; ++x) {
      for (int y = 1; y <= MapHeight - 7; ++y) {
        if (Distance(x, y, px, py) > kTileSecretDoor) continue;
        int tile = GetTileUnchecked(x, y);
        if (IsDoorTile(tile)) {
          PlaceTile(x, y, kTileBrokenDoor);
        } else if (IsOneOf(tile, {1, kTileWall, 6, 60})) {
          PlaceTile(x, y, IsRoomAt(x, y) ? kTileRoomFloor : kTileCorridor);
        }
      }
    }
  }
}

// ---- Square helpers ------------------------------------------------------------------------

bool IsLinePassable(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return true;
  int x = x1;
  int y = y1;
  for (;;) {
    if (!IsPassable(x, y)) return false;
    if (x == x2 && y == y2) return true;
    StepAlongLine(&x, &y, x1, y1, x2, y2);
  }
}

namespace {

std::array<int, kDirectionCount> AdjacentSquareOrder = {0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

void ResetFreeAdjacentSquareOrder() { AdjacentSquareOrder = {0, 1, 2, 3, 4, 5, 6, 7}; }

bool FindFreeAdjacentSquare(int x, int y, int* found_x, int* found_y) {
  for (int swap = 0; swap < 16; ++swap) {
    int a = Random(kDirectionCount);
    int b = Random(kDirectionCount);
    std::swap(AdjacentSquareOrder[static_cast<size_t>(a)], AdjacentSquareOrder[static_cast<size_t>(b)]);
  }
  for (int direction : AdjacentSquareOrder) {
    int nx = 0;
    int ny = 0;
    StepPosition(x, y, &nx, &ny, direction);
    if (nx == Game.Vitals.x && ny == Game.Vitals.y) continue;
    if (!IsPassable(nx, ny) || IsMonsterAt(nx, ny) ||
        IsOneOf(GetTileUnchecked(nx, ny), {kTileWater, 26, 76}))
      continue;
    *found_x = nx;
    *found_y = ny;
    return true;
  }
  *found_x = -1;
  *found_y = -1;
  return false;
}

int CountOrthogonalTiles(int x, int y, int tile) {
  int count = 0;
  for (int direction : {0, 6, 4, 2}) {
    int nx = 0;
    int ny = 0;
    StepPosition(x, y, &nx, &ny, direction);
    if (IsOnMap(nx, ny) && GetTileUnchecked(nx, ny) == tile) ++count;
  }
  return count;
}

int CountAdjacentTiles(int x, int y, int tile) {
  int count = 0;
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int nx = 0;
    int ny = 0;
    StepPosition(x, y, &nx, &ny, direction);
    if (IsOnMap(nx, ny) && GetTileUnchecked(nx, ny) == tile) ++count;
  }
  return count;
}

}  // namespace varn
