// Item records, item lists and the item map.
#pragma once

#include <cstdint>
#include <memory>

namespace varn {

inline constexpr int kChristenedNameSize = 30;
inline constexpr int kItemNoteSize = 21;

// One item or stack. The record holds no pointer, so a copy is complete.
struct Item {
  int32_t id = 0;  // the item kind
  int32_t known = 0;
  int32_t status_known = 0;
  int32_t known_to_rot = 0;
  int32_t cooked = 0;
  int32_t value_checked = 0;
  int32_t value_known = 0;
  int32_t status = 1;  // 0 cursed, 1 uncursed, 2 blessed
  char christened_name[kChristenedNameSize] = {};
  char note[kItemNoteSize] = {};
  int32_t prefix = -1;
  int32_t suffix = -1;
  int32_t pv_mod = 0;
  int32_t dv_mod = 0;
  int32_t me_attack_mod = 0;
  int32_t me_damage_mod = 0;
  int32_t memin_damage = 1;
  int32_t memax_damage = 1;
  int32_t mi_attack_mod = 0;
  int32_t mi_damage_mod = 0;
  int32_t mimin_damage = 1;
  int32_t mimax_damage = 1;
  int32_t charges = 0;
  int32_t special = 0;  // e.g. the monster kind of a corpse or statue
  int32_t special2 = 0;
  int64_t pieces = 1;
  int32_t rusty = 0;
  int32_t broken = 0;
  int32_t unpaid = 0;
  int32_t lit = 0;
  int32_t is_poisoned = 0;
  int32_t time_stamp = 0;
  uint32_t flags = 0;
  int32_t uid = 0;
  int64_t recharge_end_time = -1;
  int32_t recharge_end_turn = -1;
  int64_t active_until = -1;
  int64_t recharge_start_time = -1;
  int32_t recharge_start_turn = -1;
  int64_t weapon_experience = 0;
};

// A list is a head node without an item; its entries follow through `next`.
struct ItemListNode {
  Item* item = nullptr;
  ItemListNode* next = nullptr;
};

void InitializeItems();
void FreeItemMap();

// The weight of an item or stack (64-bit).
int64_t ItemWeight(const Item* item);
// Whether an activatable item is active now.
bool IsItemActive(const Item* item);

// The item map of the current level.
ItemListNode* GetItemListAt(int x, int y);
bool HasItemsAt(int x, int y);
int CountItemStacksAt(int x, int y);
Item* GetListItem(ItemListNode* head, int n);
// The colour of the item lying on the square.
int ItemColor(int x, int y);

// A new item of the kind, not yet placed; AddItemAt puts it on a square.
std::unique_ptr<Item> CreateItem(int type);
std::unique_ptr<Item> CreateRandomItem();
void AddItemAt(int x, int y, std::unique_ptr<Item> item);

}  // namespace varn
