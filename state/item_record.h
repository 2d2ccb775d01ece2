// One item or stack, as every owner holds it and the ghost records embed it.
#pragma once

#include <cstdint>

#include "data/item_kinds.h"
#include "state/item_states.h"

namespace varn {

inline constexpr int kChristenedNameSize = 30;
inline constexpr int kItemNoteSize = 21;

// Item flag bits.
inline constexpr uint32_t kItemProtected = 0x1;  // rustproof or waterproof
inline constexpr uint32_t kItemLawfulGift = 0x2;
inline constexpr uint32_t kItemNeutralGift = 0x4;
inline constexpr uint32_t kItemChaoticGift = 0x8;
inline constexpr uint32_t kItemChargesKnown = 0x10;
inline constexpr uint32_t kItemRecharged = 0x20;
inline constexpr uint32_t kItemReward = 0x40;
inline constexpr uint32_t kItemFixture = 0x80;
inline constexpr uint32_t kItemFiredFrom = 0x100;

// One item or stack. The record holds no pointer, so a copy is complete.
// A fresh record is zero in every field.
struct Item {
  int32_t id = 0;  // the item kind
  int32_t known = 0;
  int32_t status_known = 0;
  int32_t known_to_rot = 0;
  int32_t cooked = 0;
  int32_t value_checked = 0;
  int32_t value_known = 0;
  int32_t status = 0;  // 0 cursed, 1 uncursed, 2 blessed
  char christened_name[kChristenedNameSize] = {};
  char note[kItemNoteSize] = {};
  int32_t prefix = 0;  // -1 none
  int32_t suffix = 0;  // -1 none
  int32_t pv_mod = 0;
  int32_t dv_mod = 0;
  int32_t me_attack_mod = 0;
  int32_t me_damage_mod = 0;
  int32_t memin_damage = 0;  // dice count
  int32_t memax_damage = 0;  // highest total; sides = memax / memin
  int32_t mi_attack_mod = 0;
  int32_t mi_damage_mod = 0;
  int32_t mimin_damage = 0;
  int32_t mimax_damage = 0;
  int32_t charges = 0;
  int32_t special = 0;  // e.g. the monster kind of a corpse or statue
  int32_t special2 = 0;
  int64_t pieces = 0;
  int32_t rusty = 0;
  int32_t broken = 0;
  int32_t unpaid = 0;
  int32_t lit = 0;
  int32_t is_poisoned = 0;
  int32_t time_stamp = 0;
  uint32_t flags = 0;
  int32_t uid = 0;
  int64_t recharge_end_time = 0;
  int32_t recharge_end_turn = 0;
  int64_t active_until = 0;
  int64_t recharge_start_time = 0;
  int32_t recharge_start_turn = 0;
  int64_t weapon_experience = 0;
};

inline bool IsCursed(const Item* item) { return item->status == kCursedStatus; }
inline bool IsBlessed(const Item* item) { return item->status == kBlessedStatus; }

}  // namespace varn
