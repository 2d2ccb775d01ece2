// The rooms of the current level: rectangles made by the builders, kept in
// a list and in a per-square layer, and saved with the level as LRMS.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

struct Room {
  int32_t x1 = 0;  // the rectangle, walls included
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
  int32_t special_kind = -1;
  uint16_t flags = 0;
  int32_t one_shot_event = -1;
  int32_t permanent_feature = -1;
  Room* next = nullptr;
};

inline constexpr uint16_t kRoomFlagShop = 0x1;

void InitRoomMap();
void FreeRooms();
void FreeRoomMap();
// The room of a square, null where none lies; off the map is a fatal error.
Room* RoomAt(int x, int y);
bool IsRoomAt(int x, int y);
bool IsShopRoomAt(int x, int y);
// The permanent feature of the room at the PC's square; -1 where none lies.
int GetPCRoomFeature();
// On the arena level (kind 0): (x, y) lies in a room that refuses teleports.
bool IsInTeleportProofRoom(int x, int y);

bool SaveRoomsChunk(ByteSink& sink);
bool LoadRoomsChunk(ByteSource& source, std::string* error = nullptr);

}  // namespace varn
