// The rooms of the current level: rectangles made by the builders, each with
// a few marks, a monster-pit kind, a one-shot event and a permanent feature.
// They are kept in a list (newest first) and in the RoomMap, a per-square
// layer of room pointers, and saved with the level as LRMS.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

struct Monster;

struct Room {
  int32_t x1 = 0;  // the rectangle, walls included
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
  int32_t special_kind = -1;  // the monster pit type 0..13 while the pit is unentered
  uint16_t flags = 0;
  int32_t one_shot_event = -1;     // 0..11
  int32_t permanent_feature = -1;  // 0..29
  Room* next = nullptr;
};

inline constexpr uint16_t kRoomFlagShop = 0x1;
inline constexpr uint16_t kRoomFlagInn = 0x2;
inline constexpr uint16_t kRoomFlagTemple = 0x4;
inline constexpr uint16_t kRoomFlagTeleportProof = 0x8;
inline constexpr uint16_t kRoomFlagTrapped = 0x10;
inline constexpr uint16_t kRoomFlagAnnounced = 0x20;

inline constexpr int kRoomEventCount = 12;
inline constexpr int kRoomFeatureCount = 30;
// Permanent room features that rules test by number.
inline constexpr int kRoomFeatureRichFlavor = 3;
inline constexpr int kRoomFeatureDevoidOfLife = 5;
inline constexpr int kRoomFeatureDeadlySilence = 10;
inline constexpr int kRoomFeatureDriedBlood = 13;
inline constexpr int kRoomFeatureRefreshingAir = 18;
inline constexpr int kRoomFeatureInsectEggs = 19;
inline constexpr int kRoomFeatureStickyFloor = 20;
inline constexpr int kRoomFeatureFlickeringLights = 21;
inline constexpr int kRoomFeatureHerbsAndAntiseptics = 24;
inline constexpr int kRoomFeatureDullRoom = 26;
inline constexpr int kRoomFeatureReversedPerception = 28;
inline constexpr int kRoomFeatureTreasureVault = 29;  // only the treasure vault gets it
inline constexpr int kPitTypeCount = 14;

// ---- The list and the map -------------------------------------------------------------

void InitRoomMap();
void ClearRoomMap();
void FreeRooms();
void FreeRoomMap();
// A new record that is in no list yet.
Room* CreateRoom();
// A new room at the front of the list, written into the RoomMap. A
// rectangle that is not wholly on the map is an internal error.
Room* AddRoom(int x1, int y1, int x2, int y2);
// The room of a square, null where none lies; off the map is a fatal error.
Room* RoomAt(int x, int y);
bool IsRoomAt(int x, int y);
Room* GetRoomList();
int CountRooms();
// The oldest room, the first one made; null on a level without rooms.
Room* FirstRoom();

// ---- Marks and kinds ----------------------------------------------------------------------

bool IsShopRoomAt(int x, int y);
bool IsInnRoomAt(int x, int y);
bool IsTempleRoomAt(int x, int y);
void SetRoomFlags(Room* room, uint16_t bits);
// Any of the bits; a null room is a fatal error.
bool HasRoomFlags(const Room* room, uint16_t bits);
// The permanent feature of the room at the PC's square (or at (x, y)); -1
// where there is none.
int GetPCRoomFeature();
int GetRoomFeatureAt(int x, int y);
// An unentered monster pit lies at the square.
bool IsPitRoomAt(int x, int y);
Room* FirstSpecialRoom();
// The first room without marks whose inside squares are lit and bare.
Room* FindPlainLitRoom();

// ---- Sight and monsters -------------------------------------------------------------------

bool RoomHasSquareInView(const Room* room);
bool PCSeesIntoRoom(const Room* room);
int CountMonstersInRoom(const Room* room);
Monster* RandomOtherMonsterInRoom(const Monster* monster, const Room* room);
// Mode 0: every monster inside turns aggravated and attacks another monster
// of the room (3 in 4, when there is one) or the PC; any other mode: they
// attack the PC.
void TurnRoomMonsters(const Room* room, int mode);

// ---- Rooms on one side of a square --------------------------------------------------------

// The first room of the list lying wholly above (right of, below, left of)
// the square, else the search turns to another side; none on a level
// without rooms, or when the searches come round to one they have made.
Room* FindRoomAbove(int x, int y);
Room* FindRoomRight(int x, int y);
Room* FindRoomBelow(int x, int y);
Room* FindRoomLeft(int x, int y);

// ---- Events, features and their messages ---------------------------------------------------

void AssignRoomEventsAndFeatures();
// After every move of the PC: the permanent feature and the one-shot event
// of a room the PC has just walked into.
void EnterRoomMessages();

// ---- LRMS ------------------------------------------------------------------------------------
// On the arena level (kind 0): (x, y) lies in a room that refuses teleports.
bool IsInTeleportProofRoom(int x, int y);

bool SaveRoomsChunk(ByteSink& sink);
// Frees the old rooms, then reads the new ones; a count, rectangle, event,
// feature or pit kind the game never writes is refused before any room is
// added.
bool LoadRoomsChunk(ByteSource& source, std::string* error = nullptr);

}  // namespace varn
