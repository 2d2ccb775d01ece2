// The shapes of the world's level-slot records, which the GameState holds:
// the LevelInfo of every slot, the stair links and the level flags.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kLevelRows = 51;
inline constexpr int kLevelColumns = 100;
inline constexpr int kLevelSlots = kLevelRows * kLevelColumns;
inline constexpr int kStairSlots = 100;
inline constexpr int kMemorialPlaces = 4;

// The level kind of the wilderness map.
inline constexpr int kWildernessLevelKind = 24;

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
inline constexpr uint32_t kLevelFlagMagicStatue = 0x2000;
inline constexpr uint32_t kLevelFlagHive = 0x4000;
inline constexpr uint32_t kLevelFlagMagma = 0x10000;
// The flags under which the map of a level must never shift.
inline constexpr uint32_t kLevelFlagsForbidShifting = 0x869C3;

}  // namespace varn
