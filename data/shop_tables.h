// The shops' fixed texts: the kinds with their wares, the keepers' names
// and their remarks about the wares (data/shop_tables.cpp).
#pragma once

namespace varn {

// The category of a shop that sells any item, and of the pet shop whose
// every ware is a figurine.
inline constexpr int kShopCategoryAnyItem = 25;
inline constexpr int kShopCategoryFigurines = -1;

inline constexpr int kShopKindCount = 21;
// The food mall exists only in Vezavoz; random shops draw the kinds below it.
inline constexpr int kShopKindFoodMall = 20;

struct ShopKind {
  const char* name;  // shown as "%s's %s" after the keeper's name
  int category;      // the wares' item category
};
extern const ShopKind ShopKindNameTable[kShopKindCount];

inline constexpr int kShopkeeperNameCount = 72;
extern const char* const ShopkeeperNameTable[kShopkeeperNameCount];

// Six remarks of every keeper, then five of the outlaw village's.
inline constexpr int kShopkeeperRemarkCount = 6;
inline constexpr int kOutlawShopkeeperRemarkCount = 5;
extern const char* const
    ShopkeeperRemarkTable[kShopkeeperRemarkCount + kOutlawShopkeeperRemarkCount];

}  // namespace varn
