// The room list, the RoomMap, the room queries, the random events and
// features, and the LRMS chunk.
#include "world/rooms.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/failure.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// Keeps the rooms of the current level in two linked forms: a list with the newest room first, and
// a table that gives the room of a square in one lookup. InitRoomMap must size the table before
// AddRoom, which fills both forms, or RoomAt is used. Searches walk the list and take the first
// match, while questions about a square go through RoomAt. Freeing the rooms ends the life of
// every Room pointer handed out. Saving writes the list in its own order, and loading checks all
// records before it rebuilds list and table through AddRoom.
constexpr uint32_t kLevelFlagMonsterPit = 0x80;

// The list owns its records through `storage`; `head` gives the list order.
struct RoomList {
  // Each record has its own allocation, so its address stays the same when the vector grows;
  // `head`, the `next` links and the map all rely on that.
  std::vector<std::unique_ptr<Room>> storage;
  Room* head = nullptr;
  // One slot per map square, indexed by MapIndex; null means that the square belongs to no room.
  std::vector<Room*> map;
};

RoomList Rooms;

// Leaves out the border of the rectangle: for x1 = 2 and x2 = 5 it visits columns 3 and 4. A room
// less than three squares wide or high has no inside squares, so nothing is visited.
template <typename Visit>
void ForEachInsideSquare(const Room* room, Visit visit) {
  for (int x = room->x1 + 1; x < room->x2; ++x) {
    for (int y = room->y1 + 1; y < room->y2; ++y) visit(x, y);
  }
}

// Walks from the newest room to the oldest, so among several matches the one added last wins. Null
// when none fits or the list is empty.
template <typename Test>
Room* FirstRoomWhere(Test test) {
  for (Room* room = Rooms.head; room != nullptr; room = room->next) {
    if (test(room)) return room;
  }
  return nullptr;
}

// Builds a separate list, so callers can give orders or drop entries without disturbing the walk
// over the squares. Monsters standing on the border are not included.
std::vector<Monster*> MonstersInside(const Room* room) {
  std::vector<Monster*> monsters;
  ForEachInsideSquare(room, [&monsters](int x, int y) {
    Monster* monster = GetMonsterAt(x, y);
    if (monster != nullptr) monsters.push_back(monster);
  });
  return monsters;
}

enum class Side { kAbove, kRight, kBelow, kLeft };

// One search per side; a search that comes round to a side it has already
// made gives up instead of running on for ever.
Room* FindRoomOnSide(Side side, int x, int y) {
  // At most four searches, one per side. From the north-west quarter, a search above that fails
  // goes on to the right, then below, then to the right again, where the mark ends it with null;
  // the left is not tried on that path.
  bool tried[4] = {};
  while (Rooms.head != nullptr) {
    int index = static_cast<int>(side);
    if (tried[index]) return nullptr;
    tried[index] = true;
    // The halves come from the square asked about and do not change between rounds. A failed
    // search turns towards the side where more of the map lies: to the right from the western
    // half, downwards from the northern half.
    bool west_half = x < MapWidth / 2;
    bool north_half = y < MapRows() / 2;
    Room* found = nullptr;
    switch (side) {
      case Side::kAbove:
        // The whole rectangle must lie above the square, border included. Columns are not compared
        // and distance does not count: the newest such room is taken, not the nearest.
        found = FirstRoomWhere([y](const Room* room) { return room->y2 < y; });
        side = west_half ? Side::kRight : Side::kLeft;
        break;
      case Side::kRight:
        found = FirstRoomWhere([x](const Room* room) { return room->x1 > x; });
        side = north_half ? Side::kBelow : Side::kAbove;
        break;
      case Side::kBelow:
        found = FirstRoomWhere([y](const Room* room) { return room->y1 > y; });
        side = west_half ? Side::kRight : Side::kLeft;
        break;
      case Side::kLeft:
        found = FirstRoomWhere([x](const Room* room) { return room->x2 < x; });
        side = north_half ? Side::kBelow : Side::kAbove;
        break;
    }
    if (found != nullptr) return found;
  }
  return nullptr;
}

bool IsEventOrFeatureLevelKind(int kind) {
  // The two dungeon ranges stop one short, so the last kind of each gets neither events nor
  // features.
  return kind == kLevelKindOrdinary ||
         InRange(kind, kLevelKindVillageDungeonFirst, kLevelKindVillageDungeonLast - 1) ||
         kind == kLevelKindInfiniteDungeon ||
         InRange(kind, kLevelKindSinisterDungeonFirst, kLevelKindSinisterDungeonLast - 1) ||
         kind == kLevelKindChaosArena;
}

// A permanent feature drawn for a room: 29 belongs to the treasure vault.
int DrawRoomFeature() {
  // Drawing the vault gives -1, which leaves the room without a feature. Deadly silence is kept
  // one time in four; otherwise the draw is repeated until it is not the vault, and that may bring
  // up silence again.
  int feature = Random(kRoomFeatureCount);
  if (feature == kRoomFeatureTreasureVault) return -1;
  if (feature == kRoomFeatureDeadlySilence && Random(4) != 0) {
    do {
      feature = Random(kRoomFeatureCount);
    } while (feature == kRoomFeatureTreasureVault);
  }
  return feature;
}

// One room as LRMS stores it.
struct StoredRoom {
  // A record takes 24 bytes: four 32-bit coordinates and four 16-bit values. These widths belong
  // to the file format and must not follow changes to Room.
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint16_t flags = 0;
  int16_t special_kind = -1;
  int16_t one_shot_event = -1;
  int16_t permanent_feature = -1;
};

// The order must match SaveRoomsChunk field for field. The chain stops at the first read that
// fails.
bool ReadStoredRoom(ByteSource& source, StoredRoom& room) {
  return ReadLittleEndian(source, room.x1) && ReadLittleEndian(source, room.y1) &&
         ReadLittleEndian(source, room.x2) && ReadLittleEndian(source, room.y2) &&
         ReadLittleEndian(source, room.flags) && ReadLittleEndian(source, room.special_kind) &&
         ReadLittleEndian(source, room.one_shot_event) && ReadLittleEndian(source, room.permanent_feature);
}

// What the game never writes: a rectangle off the map or turned inside out,
// and kinds outside their ranges.
std::string StoredRoomFault(const StoredRoom& room) {
  // AddRoom ends the program on such a rectangle, so it is caught here, where loading can still
  // report an error. A single square, with equal corners, is valid, and an empty result means that
  // no fault was found.
  if (!IsOnMap(room.x1, room.y1) || !IsOnMap(room.x2, room.y2) || room.x1 > room.x2 || room.y1 > room.y2) {
    return Format("Invalid room rectangle (%d, %d)-(%d, %d) in the level file.", room.x1, room.y1, room.x2,
                  room.y2);
  }
  if (!InRange(room.one_shot_event, -1, kRoomEventCount - 1)) {
    return Format("Invalid room event %d in the level file.", room.one_shot_event);
  }
  if (!InRange(room.permanent_feature, -1, kRoomFeatureCount - 1)) {
    return Format("Invalid room feature %d in the level file.", room.permanent_feature);
  }
  if (!InRange(room.special_kind, -1, kPitTypeCount - 1)) {
    return Format("Invalid special room kind %d in the level file.", room.special_kind);
  }
  return "";
}

// Returns false in every case so that a loader can report and leave in one statement. Callers that
// want no text pass null.
bool Fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
  return false;
}

}  // namespace

// ---- The list and the map -------------------------------------------------------------

void InitRoomMap() {
  // Drops the rooms of the previous level and gives the table the size of the present map, so the
  // map's dimensions must be set first. Room pointers kept from before are no longer valid.
  Rooms.storage.clear();
  Rooms.head = nullptr;
  size_t squares = static_cast<size_t>(MapSquareCount());
  try {
    Rooms.map.assign(squares, nullptr);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Not enough memory for the fast room array (%d bytes required).",
                            static_cast<int>(squares * sizeof(Room*)));
  }
}

// Empties the slots but keeps their number. The rooms stay in the list, though RoomAt no longer
// finds them.
void ClearRoomMap() { std::fill(Rooms.map.begin(), Rooms.map.end(), nullptr); }

// List, records and table have to be emptied together, or the table would still point at destroyed
// rooms. Its size stays, so AddRoom can be used again at once.
void FreeRooms() {
  Rooms.head = nullptr;
  Rooms.storage.clear();
  ClearRoomMap();
}

// Gives up the table itself as well; InitRoomMap has to run before the next AddRoom or RoomAt.
void FreeRoomMap() {
  FreeRooms();
  Rooms.map.clear();
  Rooms.map.shrink_to_fit();
}

// The new record is owned by the storage but is in neither the list nor the table until AddRoom
// puts it there. Callers must not delete it.
Room* CreateRoom() {
  try {
    Rooms.storage.push_back(std::make_unique<Room>());
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while trying to create a room (%d bytes required).",
                            static_cast<int>(sizeof(Room)));
  }
  return Rooms.storage.back().get();
}

// Both corners belong to the room: (2, 3)-(4, 5) claims nine squares. A square that already had a
// room passes to the new one, while the older room keeps its rectangle and its place in the list.
Room* AddRoom(int x1, int y1, int x2, int y2) {
  if (!IsOnMap(x1, y1) || !IsOnMap(x2, y2) || x1 > x2 || y1 > y2) {
    FatalError("Trying to add a room at invalid coordinates (%d, %d) - (%d, %d).", x1, y1, x2, y2);
  }
  Room* room = CreateRoom();
  room->x1 = x1;
  room->y1 = y1;
  room->x2 = x2;
  room->y2 = y2;
  // The link to the old head must be made before `head` is replaced, or the rest of the list would
  // be lost.
  room->next = Rooms.head;
  Rooms.head = room;
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) Rooms.map[static_cast<size_t>(MapIndex(x, y))] = room;
  }
  return room;
}

// Border squares count as part of the room, since AddRoom claims the full rectangle. Callers whose
// coordinates may lie off the map must test them first.
Room* RoomAt(int x, int y) {
  if (!IsOnMap(x, y)) FatalError("Trying to retrieve a room at invalid coordinates (%d, %d).", x, y);
  return Rooms.map[static_cast<size_t>(MapIndex(x, y))];
}

bool IsRoomAt(int x, int y) { return RoomAt(x, y) != nullptr; }

Room* GetRoomList() { return Rooms.head; }

int CountRooms() {
  int count = 0;
  for (const Room* room = Rooms.head; room != nullptr; room = room->next) ++count;
  return count;
}

// New rooms go to the front, so the room added first is the last link. Null for an empty list.
Room* FirstRoom() {
  Room* room = Rooms.head;
  while (room != nullptr && room->next != nullptr) room = room->next;
  return room;
}

// ---- Marks and kinds ----------------------------------------------------------------------

bool IsShopRoomAt(int x, int y) {
  const Room* room = RoomAt(x, y);
  return room != nullptr && (room->flags & kRoomFlagShop) != 0;
}

bool IsInnRoomAt(int x, int y) {
  const Room* room = RoomAt(x, y);
  return room != nullptr && (room->flags & kRoomFlagInn) != 0;
}

bool IsTempleRoomAt(int x, int y) {
  const Room* room = RoomAt(x, y);
  return room != nullptr && (room->flags & kRoomFlagTemple) != 0;
}

// A square off the map gives false here, unlike in the shop, inn and temple tests, where RoomAt
// ends the program.
bool IsInTeleportProofRoom(int x, int y) {
  // Only the arena keeps teleports out of its rooms.
  if (CurrentLevelKind() != kLevelKindArenaDungeon || !IsOnMap(x, y)) return false;
  const Room* room = RoomAt(x, y);
  return room != nullptr && (room->flags & kRoomFlagTeleportProof) != 0;
}

// Only adds bits; those already set remain. Any bit at all makes AssignRoomEventsAndFeatures and
// FindPlainLitRoom skip the room.
void SetRoomFlags(Room* room, uint16_t bits) { room->flags = static_cast<uint16_t>(room->flags | bits); }

// One matching bit is enough: flags 0x1 tested with bits 0x3 give true.
bool HasRoomFlags(const Room* room, uint16_t bits) {
  if (room == nullptr) FatalError("Trying to read the flags of a NULL-room.");
  return (room->flags & bits) != 0;
}

int GetPCRoomFeature() { return GetRoomFeatureAt(Game.Vitals.x, Game.Vitals.y); }

// The answer -1 covers three cases: a square off the map, a square without a room, and a room
// without a feature.
int GetRoomFeatureAt(int x, int y) {
  if (!IsOnMap(x, y)) return -1;
  const Room* room = RoomAt(x, y);
  return room != nullptr ? room->permanent_feature : -1;
}

// The level flag is asked first, so a special kind on a room counts for nothing on a level without
// that flag.
bool IsPitRoomAt(int x, int y) {
  if (HasLevelFlag(kLevelFlagMonsterPit) == 0) return false;
  const Room* room = RoomAt(x, y);
  return room != nullptr && room->special_kind != -1;
}

Room* FirstSpecialRoom() {
  return FirstRoomWhere([](const Room* room) { return room->special_kind != -1; });
}

// A room qualifies with no flags set and every inside square both lit and free of features; one
// dark square is enough to reject it. The border is not looked at.
Room* FindPlainLitRoom() {
  return FirstRoomWhere([](const Room* room) {
    if (room->flags != 0) return false;
    bool plain = true;
    ForEachInsideSquare(room, [&plain](int x, int y) {
      if (HasFeature(x, y) || !IsLitSquare(x, y)) plain = false;
    });
    return plain;
  });
}

// ---- Sight and monsters -------------------------------------------------------------------

bool RoomHasSquareInView(const Room* room) {
  bool seen = false;
  ForEachInsideSquare(room, [&seen](int x, int y) { seen = seen || IsSquareInView(x, y); });
  return seen;
}

// Both conditions are needed: the PC must be able to see the own square, and at least one inside
// square must be in view. A view of the border alone does not count.
bool PCSeesIntoRoom(const Room* room) {
  return PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y) && RoomHasSquareInView(room);
}

int CountMonstersInRoom(const Room* room) { return static_cast<int>(MonstersInside(room).size()); }

Monster* RandomOtherMonsterInRoom(const Monster* monster, const Room* room) {
  std::vector<Monster*> others = MonstersInside(room);
  // Removed by address, so a monster that is not inside the room changes nothing. The list may be
  // empty afterwards, which is why that is tested before a random index is drawn.
  std::erase(others, monster);
  if (others.empty()) return nullptr;
  return others[static_cast<size_t>(Random(static_cast<int>(others.size())))];
}

// A mode other than 0 sends every monster inside after the PC. With mode 0 they are aggravated and
// mostly turn on one another.
void TurnRoomMonsters(const Room* room, int mode) {
  for (Monster* monster : MonstersInside(room)) {
    if (mode != 0) {
      OrderMonsterToAttack(monster, kTargetPC);
      continue;
    }
    SetMonsterAttitude(monster, kAttitudeAggravated);
    const Monster* other = RandomOtherMonsterInRoom(monster, room);
    // Random(4) gives 0 to 3, so three times in four the target is the other monster and otherwise
    // the PC. A monster alone in the room goes for the PC without a draw.
    if (other != nullptr && Random(4) != 0) {
      OrderMonsterToAttack(monster, other->serial);
    } else {
      OrderMonsterToAttack(monster, kTargetPC);
    }
  }
}

// ---- Rooms on one side of a square --------------------------------------------------------

Room* FindRoomAbove(int x, int y) { return FindRoomOnSide(Side::kAbove, x, y); }
Room* FindRoomRight(int x, int y) { return FindRoomOnSide(Side::kRight, x, y); }
Room* FindRoomBelow(int x, int y) { return FindRoomOnSide(Side::kBelow, x, y); }
Room* FindRoomLeft(int x, int y) { return FindRoomOnSide(Side::kLeft, x, y); }

// ---- Events and features --------------------------------------------------------------------

void AssignRoomEventsAndFeatures() {
  if (!IsEventOrFeatureLevelKind(CurrentLevelKind())) return;
  for (Room* room = Rooms.head; room != nullptr; room = room->next) {
    // Rooms with any mark or a special kind are left as they are.
    if (room->flags != 0 || room->special_kind != -1) continue;
    // One room in 30 goes on to draw a feature; of the others one in 60 gets an event. Of 1800
    // eligible rooms about 60 reach the feature draw and 29 receive an event, and this function
    // gives no room both.
    if (Random(30) != 0) {
      if (Random(60) == 0) room->one_shot_event = Random(kRoomEventCount);
      continue;
    }
    int feature = DrawRoomFeature();
    if (feature != -1) room->permanent_feature = feature;
  }
}

// ---- LRMS ------------------------------------------------------------------------------------

bool SaveRoomsChunk(ByteSink& sink) {
  // The count goes first so that the loader knows how many records follow. The kinds are narrowed
  // to 16 bits below to fit StoredRoom.
  if (!WriteChunkTagAndVersion(sink, "LRMS", 1) || !WriteLittleEndian32(sink, CountRooms())) return false;
  for (const Room* room = Rooms.head; room != nullptr; room = room->next) {
    if (!WriteLittleEndian(sink, room->x1) || !WriteLittleEndian(sink, room->y1) ||
        !WriteLittleEndian(sink, room->x2) || !WriteLittleEndian(sink, room->y2) ||
        !WriteLittleEndian(sink, room->flags) ||
        !WriteLittleEndian(sink, static_cast<int16_t>(room->special_kind)) ||
        !WriteLittleEndian(sink, static_cast<int16_t>(room->one_shot_event)) ||
        !WriteLittleEndian(sink, static_cast<int16_t>(room->permanent_feature))) {
      return false;
    }
  }
  return true;
}

bool LoadRoomsChunk(ByteSource& source, std::string* error) {
  // The old rooms go before anything is read, so a failed load leaves an empty list. The table
  // must already have the size of this map, because AddRoom writes into it.
  FreeRooms();
  char tag[4];
  int32_t version = 0;
  if (!ReadChunkTag(source, tag) || !ReadLittleEndian32(source, version)) {
    return Fail(error, "The room list ends too early.");
  }
  // The tag is four characters without a terminating zero, so it is compared by length and not as
  // a string.
  if (std::memcmp(tag, "LRMS", 4) != 0) {
    return Fail(error, "Expected chunk 'LRMS' but found " + ShownChunkTag(tag) + ".");
  }
  if (version != 1) return Fail(error, Format("Found chunk '%s' with invalid version %d.", "LRMS", version));
  int32_t count = 0;
  if (!ReadLittleEndian32(source, count)) return Fail(error, "The room list ends too early.");
  // Tested before the count is used as a size, so a damaged value cannot ask for a huge vector.
  if (count < 0 || count > MapSquareCount()) {
    return Fail(error, Format("Invalid room count %d in the level file.", count));
  }
  // All records are read and checked here before the first AddRoom, so a fault in the last one
  // does not leave half a level behind.
  std::vector<StoredRoom> stored(static_cast<size_t>(count));
  for (StoredRoom& room : stored) {
    if (!ReadStoredRoom(source, room)) return Fail(error, "The room list ends too early.");
    std::string fault = StoredRoomFault(room);
    if (!fault.empty()) return Fail(error, fault);
  }
  // The file lists the newest room first; adding them oldest first gives
  // back the same list, and a square two rooms share keeps the newer one.
  for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
    const StoredRoom& record = *it;
    Room* room = AddRoom(record.x1, record.y1, record.x2, record.y2);
    room->flags = record.flags;
    room->special_kind = record.special_kind;
    room->one_shot_event = record.one_shot_event;
    room->permanent_feature = record.permanent_feature;
  }
  return true;
}

}  // namespace varn
