// The item kinds (data/item_table.cpp): the record of a kind, the meaning of
// its numbers and bit words, and the compiled-in table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "state/item_flags.h"

namespace varn {

inline constexpr int kItemKindCount = 896;
// The largest generation weight a kind has (the gold pieces'). A saved game
// that gives a kind more is refused.
inline constexpr int kMostItemFrequency = 50000;
inline constexpr int kItemCategoryCount = 23;
inline constexpr int kMaterialCount = 15;
inline constexpr int kMaxItemLevel = 50;
// Each artifact that random creation may make needs a guardian name.
inline constexpr int kArtifactGuardianNames = 88;

// The category word carries this bit for artifacts; mask it off for the
// category itself.
inline constexpr int kArtifactBit = 0x4000;

// Categories (the game compares these numbers directly).
inline constexpr int kCategoryHelmets = 0;
inline constexpr int kCategoryArmor = 1;
inline constexpr int kCategoryShields = 2;
inline constexpr int kCategoryGauntlets = 3;
inline constexpr int kCategoryCloaks = 4;
inline constexpr int kCategoryGirdles = 5;
inline constexpr int kCategoryBoots = 6;
inline constexpr int kCategoryNecklaces = 7;
inline constexpr int kCategoryBracers = 8;
inline constexpr int kCategoryOneHandedWeapons = 9;
inline constexpr int kCategoryTwoHandedWeapons = 10;
inline constexpr int kCategoryMissileWeapons = 11;
inline constexpr int kCategoryMissiles = 12;
inline constexpr int kCategoryTools = 13;
inline constexpr int kCategoryInstruments = 14;
inline constexpr int kCategoryRings = 15;
inline constexpr int kCategoryWands = 16;
inline constexpr int kCategoryPotions = 17;
inline constexpr int kCategoryScrolls = 18;
inline constexpr int kCategoryBooks = 19;
inline constexpr int kCategoryFood = 20;
inline constexpr int kCategoryValuables = 21;
inline constexpr int kCategoryGems = 22;

// Materials.
inline constexpr int kMaterialIron = 0;
inline constexpr int kMaterialMithril = 1;
inline constexpr int kMaterialScales = 2;
inline constexpr int kMaterialLeather = 3;
inline constexpr int kMaterialClothing = 4;
inline constexpr int kMaterialGlass = 5;
inline constexpr int kMaterialPaper = 6;
inline constexpr int kMaterialVarious = 7;
inline constexpr int kMaterialWood = 8;
inline constexpr int kMaterialGold = 9;
inline constexpr int kMaterialStone = 10;
inline constexpr int kMaterialAdamantium = 11;
inline constexpr int kMaterialEternium = 12;
inline constexpr int kMaterialMinerals = 13;
inline constexpr int kMaterialTruesilver = 14;

// Weapon kinds sent with combat events (`weapon_type`).
inline constexpr int kWeaponTypeDagger = 0;
inline constexpr int kWeaponTypeSword = 1;
inline constexpr int kWeaponTypeAxe = 2;
inline constexpr int kWeaponTypeClub = 3;  // clubs and hammers
inline constexpr int kWeaponTypeMace = 4;  // maces and flails
inline constexpr int kWeaponTypeWhip = 5;
inline constexpr int kWeaponTypePolearm = 6;
inline constexpr int kWeaponTypeStaff = 7;
inline constexpr int kWeaponTypeBow = 8;
inline constexpr int kWeaponTypeCrossbow = 9;
inline constexpr int kWeaponTypeSling = 10;
inline constexpr int kWeaponTypeArrow = 11;  // arrows and quarrels
inline constexpr int kWeaponTypeThrown = 12;
inline constexpr int kWeaponTypeStone = 13;  // rocks and bullets

// Armour kinds (`armor_kind`).
inline constexpr int kArmorKindCloth = 0;
inline constexpr int kArmorKindLeather = 1;
inline constexpr int kArmorKindScale = 2;
inline constexpr int kArmorKindChain = 3;
inline constexpr int kArmorKindPlate = 4;
inline constexpr int kArmorKindShield = 5;
inline constexpr int kArmorKindHelmet = 6;
inline constexpr int kArmorKindHands = 7;
inline constexpr int kArmorKindCloak = 8;
inline constexpr int kArmorKindGirdle = 9;
inline constexpr int kArmorKindBoots = 10;
inline constexpr int kArmorKindBracers = 11;
inline constexpr int kArmorKindCrystal = 12;

// One kind. The fields keep the game's order; texts are compiled-in
// constants, numbers signed 32-bit words (the three bit words unsigned).
struct ItemDefinition {
  int32_t category;  // 0..22, with kArtifactBit for artifacts
  int32_t is_pair;   // a pair or set: one such item takes plural verbs
  int32_t color;     // 0..15; -1: the colour of the material
  std::string_view name;
  std::string_view plural;          // empty for some unique kinds
  std::string_view unknown_name;    // the appearance; empty when always recognised
  std::string_view unknown_plural;
  int32_t dv_mod;
  int32_t pv_mod;
  int32_t me_attack_mod;
  int32_t me_damage_mod;
  int32_t memin_damage;  // melee dice count, at least 1
  int32_t memax_damage;  // highest melee total; sides = memax / memin
  int32_t mi_attack_mod;
  int32_t mi_damage_mod;
  int32_t mimin_damage;
  int32_t mimax_damage;
  int32_t weight;  // stones, one piece
  int32_t price;   // gold pieces
  // Charges; the base attribute bonus of an attribute item, the base speed
  // bonus of a speed item, 6 for the spellbook.
  int32_t charges;
  int32_t level;  // lowest dungeon level of random generation, 1..50
  uint32_t properties;
  uint32_t kind_flags;
  int32_t special3;     // recharge turns of a rechargeable kind
  uint32_t intrinsics;  // granted while worn, in the layout of the PC's intrinsics
  int32_t frequency;    // starting generation weight; 0 = never made at random
  int32_t material;
  int32_t weapon_skill;  // -1 none
  int32_t weapon_type;   // sent with combat events; -1 none
  int32_t armor_kind;    // -1 none
  int32_t nutrition;
  int32_t alias;  // the kind whose ordinary look this kind imitates; -1 none
};

// The compiled-in table (data/item_table.cpp). Its `frequency` column is
// the weight a kind starts every game with; the weights of the game in play
// (FrequencyOfType) are kept by the item module.
extern const std::span<const ItemDefinition> ItemDefinitionTable;
// The number of rows the table really has.
int ItemDefinitionCount();

}  // namespace varn
