// The grid of level slots (51 rows by 100 columns) and the record the game
// keeps for every slot. Column 0 holds the main dungeon, whose row is its
// depth; the other columns hold the wilderness, the towns and the smaller
// dungeons.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kLevelRowCount = 51;
inline constexpr int kLevelColumnCount = 100;
inline constexpr int kLevelSlotCount = kLevelRowCount * kLevelColumnCount;

// Level kinds the rules test by number.
inline constexpr int kWildernessLevelKind = 24;

// One slot's record, in the order of its saved chunk.
struct LevelInfo {
  int32_t Kind;             // -1: an ordinary level without a kind
  int16_t DungeonLevel;     // the difficulty depth
  int32_t wanderingMonstersAllowed;
  int32_t hivePresent;
  int32_t HiveType;         // 0 ant hole, 1 bee hive
  int32_t hiveX;
  int32_t hiveY;
  int32_t shopItemCategory;
  int64_t shopAccount;
  int32_t shopClosed;
  int32_t hiveDisturbed;
  int32_t alarmRaised;
  int32_t hivePopulation;
  uint32_t Flags;
  int8_t haggleCount;
  int16_t priceLevel;
  int32_t shopkeeperSerial;
  int32_t shopkeeperValue;
  int32_t shopPostX;
  int32_t shopPostY;
  int32_t levelSoundFlag;
  int32_t shopRefreshPending;
  int32_t pricePercentage;
  int8_t shopKind;
  int8_t surchargeSteps;
  int32_t altarAlignment;
  int16_t breedingDamper;
  int16_t checkValue;
  int16_t statueKind;
  int32_t statueWordA;
  int32_t statueWordB;
  int32_t statueWordC;
  int32_t statueWordD;
};

// The kind of the current level's slot.
int CurrentLevelKind();
// The current level's dungeon level.
int GetDungeonLevel();
// Kind 94..103.
bool IsIceQueenCastleLevel();
// The ice queen's castle while its queen has never died.
bool IsSnowStormLevel();

}  // namespace varn
