// The world is a fixed grid of level slots, 51 rows by 100 columns. Column 0
// holds the main dungeon, whose row is its depth; columns 1..5 hold the
// wilderness, the towns and the smaller dungeons. Each slot has a LevelInfo
// record and a kept mark (the level has a temporary level file); the stair
// links between slots are the LevelConnectionTable (world_layout.h).
//
// The records live in the GameState; this header only gives their shapes,
// so that the game-state record can hold them.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kLevelRows = 51;
inline constexpr int kLevelColumns = 100;
inline constexpr int kLevelSlots = kLevelRows * kLevelColumns;
inline constexpr int kStairSlots = 100;
inline constexpr int kMemorialPlaces = 4;

// The bytes of an LVNF chunk after its 8-byte header.
inline constexpr int kLevelInfoChunkBytes = 117;

// One level slot. The fields keep the order (and the widths) in which the
// LVNF chunk stores them.
struct LevelInfo {
  int32_t Kind;  // level kind, -1 for an ordinary level
  int16_t DungeonLevel;
  int32_t wandering_monsters_allowed;
  int32_t hive_present;
  int32_t HiveType;  // 0 ant hole, 1 bee hive
  int32_t hive_x;
  int32_t hive_y;
  int32_t shop_item_category;  // -1 none
  int64_t shop_account;        // negative: the PC owes the shop
  int32_t shop_closed;
  int32_t hive_disturbed;
  int32_t alarm_raised;
  int32_t hive_population;
  uint32_t Flags;
  int8_t haggle_count;
  int16_t price_level;
  int32_t shopkeeper_serial;
  int32_t shopkeeper_value;
  int32_t shop_post_x;
  int32_t shop_post_y;
  int32_t level_sound_flag;
  int32_t shop_refresh_pending;
  int32_t price_percentage;
  int8_t shop_kind;
  int8_t surcharge_steps;
  int32_t altar_alignment;
  int16_t breeding_damper;
  // Drawn from 0..65529 and kept at 16 bits, so the upper half of the range
  // reads back negative; it is only ever compared with itself.
  int16_t check_value;
  int16_t statue_kind;  // -1 none
  int32_t statue_word_a;
  int32_t statue_word_b;
  int32_t statue_word_c;
  int32_t statue_word_d;
};

// The stair links: for every slot (row, column) and stair slot s the target
// of the way down and of the way up; -1 for none.
struct LevelConnectionTable {
  int16_t down_row[kLevelRows][kLevelColumns][kStairSlots];
  int16_t down_column[kLevelRows][kLevelColumns][kStairSlots];
  int16_t up_row[kLevelRows][kLevelColumns][kStairSlots];
  int16_t up_column[kLevelRows][kLevelColumns][kStairSlots];
};

// Level flags (LevelInfo::Flags).
inline constexpr uint32_t kLevelFlagShop = 0x1;
inline constexpr uint32_t kLevelFlagUnawareTreasureRoom = 0x2;
inline constexpr uint32_t kLevelFlagAltar = 0x4;
inline constexpr uint32_t kLevelFlagSpecialRoom = 0x8;
inline constexpr uint32_t kLevelFlagHerbs = 0x10;
inline constexpr uint32_t kLevelFlagFixedMapCastle = 0x200;  // the castles' fixed maps
inline constexpr uint32_t kLevelFlagNoTeleport = 0x400;
inline constexpr uint32_t kLevelFlagHive = 0x4000;
inline constexpr uint32_t kLevelFlagMagma = 0x10000;
// The flags under which the map of a level must never shift.
inline constexpr uint32_t kLevelFlagsForbidShifting = 0x869C3;

// ---- Slots -------------------------------------------------------------------

inline int LevelSlotIndex(int row, int column) { return row * kLevelColumns + column; }
bool IsLevelSlot(int row, int column);
LevelInfo& LevelInfoAt(int row, int column);
// The record of the current slot; looked up on every call, so a level change
// needs nothing but the two position words.
LevelInfo& CurrentLevelInfo();
int CurrentLevelKind();

// ---- New games -----------------------------------------------------------------

// The world reset of a new game, before the layout.
void ResetWorld();
// Kept marks, kill counts, check values and statue words of the slots in
// columns first..end-1 of every row.
void ResetLevelExtras(int first_column, int end_column);

// ---- Dungeon levels and flags ------------------------------------------------

int GetDungeonLevel();
int GetLevelDungeonLevel(int row, int column);
// With `refresh` the monster generation weights follow the new depth.
void SetDungeonLevel(int row, int column, int level, int refresh);
uint32_t SetLevelFlag(uint32_t mask);
uint32_t ClearLevelFlag(uint32_t mask);
// The masked flags of the current slot. While the dungeon collapses nothing
// forbids teleporting; the merchant guild's vault forbids it for as long as
// the great gray wyrm lives.
uint32_t HasLevelFlag(uint32_t mask);

// ---- Kind groups ----------------------------------------------------------------

bool IsTowerOfFlamesLevel();
bool IsIceQueenCastleLevel();
// The same kind groups for any kind.
bool IsTowerOfFlamesKind(int kind);
bool IsIceQueenCastleKind(int kind);
bool IsSnowStormLevel();
bool LevelKindHasOwnMonsters();
// Kinds 65, 66 and 128 are rebuilt on every visit and never kept.
bool IsNeverKeptLevelKind(int kind);
// The kept mark of the first slot of the kind (rows 1..50); 0 when none.
int WasLevelKindVisited(int kind);
void FindLevelOfKind(int kind, int* row, int* column);

// ---- Herbs -----------------------------------------------------------------------

// Eight patches of herbs on lit empty floor, on the levels that grow them.
void PlantHerbPatches();
bool IsLitEmptyFloor(int x, int y);
bool IsHerbAt(int x, int y);

// ---- The LVNF chunk ----------------------------------------------------------------

// One record as the chunk LVNF (version 1): the header, then the 33 fields
// at their own widths, 117 bytes. False at the first failed write.
bool WriteLevelInfoChunk(ByteSink& sink, const LevelInfo& record);
// Reads one record. A short read, another tag or version, or a hive that is
// neither an ant hole nor a bee hive or lies off the largest map gives false
// with the reason in `error`, and `record` keeps what it held.
bool ReadLevelInfoChunk(ByteSource& source, LevelInfo& record, std::string* error = nullptr);
// Whether the record's hive lies off a map of the screen size given.
bool IsHiveOffTheMap(const LevelInfo& record, int map_width, int map_height);

// ---- The bug report ------------------------------------------------------------------

// The keyed lines of the current slot (level info, shop, hive) and the stair
// links of every linked slot, as the bug report prints them.
std::string LevelInfoDumpLines();
std::string StairLinkDumpLines();

}  // namespace varn
