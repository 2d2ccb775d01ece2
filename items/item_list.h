// Item records, item lists and the item map. Every item, from a single
// dagger to a heap of gold, is one Item record owned by exactly one holder:
// a list, a body part of the equipment or the caller that just made it.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kChristenedNameSize = 30;
inline constexpr int kItemNoteSize = 21;

// One item or stack. The record holds no pointer, so a bitwise copy is a
// complete copy.
struct Item {
  int32_t id;  // the kind: a row of the ItemDefinitionTable
  int32_t known;
  int32_t status_known;
  int32_t known_to_rot;
  int32_t cooked;
  int32_t value_checked;
  int32_t value_known;
  int32_t status;  // 0 cursed, 1 uncursed, 2 blessed
  char christened_name[kChristenedNameSize];
  char note[kItemNoteSize];
  int32_t prefix;  // -1 none
  int32_t suffix;  // -1 none
  int32_t pv_mod;
  int32_t dv_mod;
  int32_t me_attack_mod;
  int32_t me_damage_mod;
  int32_t memin_damage;
  int32_t memax_damage;
  int32_t mi_attack_mod;
  int32_t mi_damage_mod;
  int32_t mimin_damage;
  int32_t mimax_damage;
  int32_t charges;
  int32_t special;   // e.g. the attribute of an attribute item
  int32_t special2;  // e.g. the bonus of an attribute or speed item
  int64_t pieces;
  int32_t rusty;
  int32_t broken;
  int32_t unpaid;
  int32_t lit;
  int32_t is_poisoned;
  int32_t time_stamp;
  uint32_t flags;
  int32_t uid;
  int64_t recharge_end_time;
  int32_t recharge_end_turn;
  int64_t active_until;
  int64_t recharge_start_time;
  int32_t recharge_start_turn;
  int64_t weapon_experience;
};

void InitializeItems();
void FreeItemMap();

// The weight of an item or stack (64-bit).
int64_t ItemWeight(const Item* item);
// Whether an activatable item is active now.
bool IsItemActive(const Item* item);

}  // namespace varn
