// One ghost record, as the game state's ghost table and the crypt keep it.
#pragma once

#include <cstdint>

#include "state/item_record.h"

namespace varn {

inline constexpr int kGhostTableSize = 100;
inline constexpr int kGhostNameSize = 60;
inline constexpr int kGhostDescriptionSize = 2000;
inline constexpr int kGhostDamageSize = 30;
inline constexpr int kGhostItemSlots = 10;

// One ghost, as the game state's ghost table and the crypt keep it. The
// fields keep the order and widths of the GHST chunk.
struct Ghost {
  char name[kGhostNameSize];
  char description[kGhostDescriptionSize];
  int32_t available;
  int32_t active;  // 1 while the record holds a ghost in play
  int16_t mdl;     // world row of the level where the character died
  int16_t sdl;     // world column of that level
  int16_t level;
  int16_t edl;     // dungeon level of that level
  int32_t max_hits;
  int32_t pv;
  int32_t dv;
  int32_t true_berserker;
  int32_t attributes[9];
  int16_t speed;
  int32_t msa;
  int32_t msd;
  int8_t msa_counter;
  int8_t msd_counter;
  int16_t number_of_carried_items;  // 0..10
  int32_t magical_level;
  uint32_t spells;
  int64_t creation_date;
  int16_t type;
  int32_t best_weapon_type;
  int8_t best_weapon_skill;
  int8_t number_of_attacks;
  int16_t hit_bonus;
  char damage[kGhostDamageSize];
  int16_t damage_bonus;
  int32_t intelligence;
  int32_t missile_weapon;
  int32_t missile;
  int32_t missile_range;
  Item carried_items[kGhostItemSlots];
};

}  // namespace varn
