// What the current level's shop asks for its wares and offers for the
// player's items, and the sale of an item put down in the shop.
#pragma once

#include <cstdint>

namespace varn {

struct Item;

// Prices and offers never pass this many gold pieces.
inline constexpr int64_t kMostShopPrice = 1000000000000000;

// The price of the whole stack in the current level's shop.
int64_t ItemShopPrice(const Item* item);
// What the keeper offers for the whole stack.
int64_t ShopOfferPrice(const Item* item);
// The PC put `item` down in the attended shop: the keeper pays for it (as
// much of the offer as his gold allows) and it becomes a ware.
void SellDroppedItem(Item* item);
// The share of the usual price a Merchant pays, by level (100 for every
// other profession).
int MerchantPricePercent();

}  // namespace varn
