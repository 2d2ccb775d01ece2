/*
 * Tells whether a square lies in a room whose flags hold 0x8, which can be true only on levels of
 * kind 0.
 */
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"

namespace varn {

namespace {

constexpr uint16_t kRoomFlagTeleportProof = 0x8;
constexpr int kArenaLevelKind = 0;

}  // namespace

bool IsInTeleportProofRoom(int x, int y) {
  if (CurrentLevelKind() != kArenaLevelKind || !IsOnMap(x, y)) return false;
  const Room* room = RoomAt(x, y);
  return room != nullptr && (room->flags & kRoomFlagTeleportProof) != 0;
}

}  // namespace varn
