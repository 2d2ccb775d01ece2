// For now: no builder makes rooms, so the list stays empty and LRMS holds none.
#include <cstring>

#include "core/failure.h"
#include "core/text.h"
#include "world/level_map.h"
#include "world/rooms.h"

namespace varn {

void InitRoomMap() {}
void FreeRooms() {}
void FreeRoomMap() {}

// Coordinates off the map end in FatalError instead of counting as "no room", so callers must test
// IsOnMap first. On the map the answer is null everywhere.
Room* RoomAt(int x, int y) {
  if (!IsOnMap(x, y)) FatalError("Trying to retrieve a room at invalid coordinates (%d, %d).", x, y);
  return nullptr;
}

// Goes through RoomAt, so it shares the fatal check on coordinates, while IsShopRoomAt below
// ignores its arguments and accepts any pair.
bool IsRoomAt(int x, int y) { return RoomAt(x, y) != nullptr; }
bool IsShopRoomAt(int, int) { return false; }
int GetPCRoomFeature() { return -1; }

bool SaveRoomsChunk(ByteSink& sink) {
  return WriteChunkTagAndVersion(sink, "LRMS", 1) && WriteLittleEndian32(sink, int32_t{0});
}

bool LoadRoomsChunk(ByteSource& source, std::string* error) {
  char tag[4];
  int32_t version = 0;
  int32_t count = 0;
  if (!ReadChunkTag(source, tag) || !ReadLittleEndian32(source, version) ||
      !ReadLittleEndian32(source, count)) {
    if (error != nullptr) *error = "The room list ends too early.";
    return false;
  }
  // Accepts just what SaveRoomsChunk writes: the tag, version 1 and a count of 0. A list with
  // rooms is refused because no code here could read them.
  if (std::memcmp(tag, "LRMS", 4) != 0 || version != 1 || count != 0) {
    if (error != nullptr) *error = Format("Unexpected room list (version %d, %d rooms).", version, count);
    return false;
  }
  return true;
}

}  // namespace varn
