/*
 * Works out what the current level's shop asks for a ware and what it offers for an item, and
 * carries out the sale of an item put down in the shop. Price and offer both start from ItemValue
 * and pass through a chain of percentage steps for talents, item category, place, appearance,
 * profession and keeper race. The steps truncate to whole gold, so their order affects the result.
 * The offer is finally capped by the shop's own price for one piece, so a change to the price
 * chain can move offers too. Nothing is cached: each call reads the level's record and the PC's
 * state afresh.
 */
#include "town/shop_prices.h"

#include <algorithm>
#include <memory>

#include "character/attributes.h"
#include "character/talents.h"
#include "core/message_line.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/keeper_race_factor_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int64_t kResurrectionPrice = 90169;
constexpr int64_t kResurrectionOffer = 90168;
constexpr int kSilverTongueTalent = 78;
constexpr int kNaturalTraderTalent = 66;
constexpr int kHeadOfThievesGuild = 3;
constexpr int kFragmentColumn = 4;
constexpr int kFragmentFirstRow = 18;
constexpr int kFragmentLastRow = 20;
constexpr int64_t kFragmentLeastPrice = 30000;
constexpr int64_t kFragmentMostOffer = 1000;
constexpr int kLowestPriceLevel = 70;
constexpr int kHighestPriceLevel = 140;
constexpr int kMostSurchargeSteps = 100;
constexpr int kPlainAppearance = 10;
constexpr int kMostAppearanceSteps = 25;
constexpr int kFirstKeeperRaceMarker = -2;

// Every step of a price saturates here instead of overflowing.
int64_t Clamp(__int128 value) {
  if (value > kMostShopPrice) return kMostShopPrice;
  if (value < -kMostShopPrice) return -kMostShopPrice;
  return static_cast<int64_t>(value);
}

// value x multiplier / divisor, multiplied first; a divisor below 1 is 1.
int64_t Scale(int64_t value, int64_t multiplier, int64_t divisor = 1) {
  // The product is formed in 128 bits, so even a value at the cap times a large factor cannot
  // overflow before the division and the clamp.
  return Clamp(__int128{value} * multiplier / std::max<int64_t>(1, divisor));
}

int64_t Add(int64_t a, int64_t b) { return Clamp(__int128{a} + b); }

// The level file's values, kept within what the rules can divide by.
int PriceLevel() {
  // ShopOfferPrice divides by this level, so the lower bound also rules out a division by zero.
  return std::clamp<int>(CurrentLevelInfo().price_level, kLowestPriceLevel, kHighestPriceLevel);
}

int SurchargeSteps() {
  return std::clamp<int>(CurrentLevelInfo().surcharge_steps, 0, kMostSurchargeSteps);
}

// The factor of the keeper's race for the PC's race; 0 when the level has
// no keeper with a race.
int KeeperRaceFactor() {
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  if (keeper == nullptr) return 0;
  // FillShop stores the race as -2 - race in base_kind, and this reverses it: a base_kind of -5
  // gives race 3. The range check below covers monsters without such a marker.
  const int keeper_race = kFirstKeeperRaceMarker - keeper->base_kind;
  const int pc_race = Game.Identity.race;
  if (keeper_race < 0 || keeper_race >= kRaceCount || pc_race < 0 || pc_race >= kRaceCount) return 0;
  return KeeperRaceFactorTable[pc_race][keeper_race];
}

// A wand is worth its charges: each adds a share of the base price.
int64_t AddWandCharges(int64_t amount, const Item* item) {
  const int base = std::max(1, BaseChargesOfType(item->id));
  // At an amount of 1000 with 5 base charges, each charge adds 1000 / 10 = 100, so a wand with 3
  // charges comes to 1300. Each charge adds at least 1.
  return Add(amount, Scale(std::max<int64_t>(1, amount / (2 * int64_t{base})), item->charges));
}

bool IsCheapMissile(const Item* item) {
  return GetItemCategory(item) == kCategoryMissiles && WeaponSkillOfType(item->id) != kBoomerangsSkill;
}

bool IsFemalePC() { return Game.Identity.gender == kFemale; }

int64_t AppearancePrice(int64_t p) {
  const int appearance = GetPCAttribute(kAppearance);
  if (appearance < kPlainAppearance) return Scale(p, 100 + 5 * (kPlainAppearance - appearance), 100);
  if (appearance > kPlainAppearance) {
    return Scale(p, 100 - 2 * std::min(kMostAppearanceSteps, appearance - kPlainAppearance), 100);
  }
  return p;
}

int64_t AppearanceOffer(int64_t v) {
  const int appearance = GetPCAttribute(kAppearance);
  if (appearance < kPlainAppearance) return Scale(v, 100 - 2 * (kPlainAppearance - appearance), 100);
  if (appearance > kPlainAppearance) {
    return Scale(v, 100 + 2 * std::min(kMostAppearanceSteps, appearance - kPlainAppearance), 100);
  }
  return v;
}

bool HeadsThievesGuild() { return ThiefQuestState() == kHeadOfThievesGuild; }
bool InThievesGuild() { return ThievesGuildJoined() != 0; }

int64_t PlacePrice(int64_t p, int level_kind) {
  if (level_kind == kLevelKindBorderlandSettlement) return Scale(p, 12, 10);
  if (level_kind == kLevelKindVezavoz && Game.ElderPriceFavour != 0) return Scale(p, 7, 10);
  if (level_kind == kLevelKindOutlawVillage) {
    return Scale(p, HeadsThievesGuild() ? 2 : InThievesGuild() ? 3 : 4);
  }
  // Outside the outlaw village guild membership raises prices: double for a member, triple for the
  // guild's head. In the village it lowers them from four times to three or two.
  return Scale(p, HeadsThievesGuild() ? 3 : InThievesGuild() ? 2 : 1);
}

bool IsFragmentLevel() {
  return Game.CurrentLevelColumn == kFragmentColumn && Game.CurrentLevelRow >= kFragmentFirstRow &&
         Game.CurrentLevelRow <= kFragmentLastRow;
}

// The price or offer of one piece, times the pieces of the stack.
int64_t ForTheStack(int64_t one, const Item* item) { return Scale(std::max<int64_t>(1, one), item->pieces); }

int64_t ShopPriceOfOne(const Item* item) {
  const int level_kind = CurrentLevelKind();
  // At price level 100 this is 35 times the item's value: a value of 10 starts at 350.
  int64_t p = Scale(ItemValue(item), int64_t{PriceLevel()} * 35, 100);
  if (PCHasTalent(kSilverTongueTalent)) p = Scale(p, 8, 10);
  if (PCHasTalent(kNaturalTraderTalent)) p = Scale(p, 8, 10);
  const int category = GetItemCategory(item);
  if (category == kCategoryWands) {
    p = AddWandCharges(p, item);
  } else if (category == kCategoryFood) {
    p /= 4;
  } else if (IsCheapMissile(item)) {
    p /= 20;
  }
  if (level_kind == kLevelKindFlashyLights) {
    p = Scale(p, 16);
  } else {
    if (IsFemalePC()) p = AppearancePrice(p);
    p = PlacePrice(p, level_kind);
  }
  // Tripling goes on until the least price is reached, so 5000 becomes 15000 and then 45000. The
  // test for p >= 1 matters, because tripling 0 would loop forever.
  if (item->id == kAntediluvianDwarvenMapFragment && IsFragmentLevel() && p >= 1 && p < kFragmentLeastPrice) {
    while (p < kFragmentLeastPrice) p *= 3;
  }
  // Dungeon level 3 gives exactly 100 per cent, and each level deeper adds 2 per cent.
  p = Scale(p, 2 * (int64_t{GetDungeonLevel()} + 47), 100);
  if (Game.Identity.classIndex == kMerchant) {
    p = Scale(p, 3, 4);
    p = Scale(p, MerchantPricePercent(), 100);
  }
  if (const int factor = KeeperRaceFactor(); factor != 0) p = Scale(p, factor, 100);
  // Each surcharge step adds 70 per cent of the price so far: two steps turn 1000 into 2400 before
  // the level's own percentage applies.
  p = Scale(Add(p, Scale(p, 70 * int64_t{SurchargeSteps()}, 100)),
            CurrentLevelInfo().price_percentage, 100);
  // A tampered save pays for it in every shop.
  if (Game.SaveTamperedFlag != 0) p = Scale(p, 100);
  return p;
}

}  // namespace

int MerchantPricePercent() {
  if (Game.Identity.classIndex != kMerchant) return 100;
  const int level = Game.Vitals.level;
  return level >= 32 ? 40 : level >= 18 ? 60 : level >= 6 ? 80 : 100;
}

int64_t ItemShopPrice(const Item* item) {
  // The amulet's price skips every modifier and the number of pieces; the offer for it is fixed
  // one gold piece lower.
  if (item->id == kAmuletOfResurrection) return kResurrectionPrice;
  return ForTheStack(ShopPriceOfOne(item), item);
}

int64_t ShopOfferPrice(const Item* item) {
  if (item->id == kAmuletOfResurrection) return kResurrectionOffer;
  // The copy with a single piece lets the value and the cap below be worked out per piece; the
  // real stack size comes in only at the end.
  Item one = *item;
  one.pieces = 1;
  const int level_kind = CurrentLevelKind();
  int64_t v = Scale(ItemValue(&one), 1500, PriceLevel());
  if (PCHasTalent(kNaturalTraderTalent)) v = Scale(v, 11, 10);
  if (IsCheapMissile(item)) {
    v /= 30;
  } else if (GetItemCategory(item) == kCategoryFood) {
    v /= 4;
  } else if (GetItemCategory(item) == kCategoryWands) {
    v = AddWandCharges(v, item);
  }
  if (level_kind == kLevelKindOutlawVillage) {
    v /= HeadsThievesGuild() ? 2 : InThievesGuild() ? 3 : 4;
    if (IsFemalePC()) v = AppearanceOffer(v);
  } else if (IsFemalePC() && level_kind != kLevelKindFlashyLights) {
    v = AppearanceOffer(v);
  }
  if (Game.Identity.classIndex == kMerchant) v = Scale(v, 4, 3);
  // The keeper's race factor works in reverse here: a factor of 120 raises prices to 120 per cent
  // and lowers offers to 80. The floor of 10 keeps the offer positive for factors near or above
  // 200.
  if (const int factor = KeeperRaceFactor(); factor != 0) v = Scale(v, std::max(10, 200 - factor), 100);
  // A tampered save gets little for what it sells.
  if (Game.SaveTamperedFlag != 0) v /= 20;
  // An offer never exceeds 70 per cent of the shop's price for one piece, divided by the surcharge
  // steps plus one. A price of 1000 with one step caps it at 350.
  v = std::min(v, Scale(ItemShopPrice(&one), 7, 10) / (SurchargeSteps() + 1));
  if (item->id == kHerbSeed) {
    v /= 3;
  } else if (item->id == kPlantSeed) {
    v /= 5;
  } else if (item->id == kAntediluvianDwarvenMapFragment) {
    while (v > kFragmentMostOffer) v /= 10;
  }
  return ForTheStack(v, item);
}

void SellDroppedItem(Item* item) {
  if (item->unpaid != 0 || !IsShopRoomAt(Game.Vitals.x, Game.Vitals.y) || !IsShopAttended()) return;
  LevelInfo& level = CurrentLevelInfo();
  // The keeper pays no more than his account holds. With an empty account the PC gets nothing, yet
  // the item still becomes a ware below.
  const int64_t pay = std::min(ShopOfferPrice(item), level.shop_account);
  if (pay > 0) {
    level.shop_account -= pay;
    std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
    gold->pieces = pay;
    AddItemToBackpack(std::move(gold));
  }
  item->unpaid = 1;
  EmpowerShopkeeperForArtifact(item);
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  if (IsArtifact(item) && keeper != nullptr && CanPCSeeMonster(keeper)) {
    const std::string name = GetMonsterSubjectName(keeper);
    PrintMessage("%s seems to grow in confidence! And power...", name.c_str());
  }
}

}  // namespace varn
