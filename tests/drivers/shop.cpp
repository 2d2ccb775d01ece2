// Drives selling to a shopkeeper and paying the merchants' guild in a real
// terminal for the end-to-end tests: a human Fighter stands in an attended
// shop room with a human keeper. Start-up runs the game's own phases; then
// the scene is set up and its command runs:
//
//   varn_driver_shop <scene>
//
//   sell       a potion of blindness in the backpack, the keeper has 1,000 gold; the
//              drop command
//   sell-poor  the same with a keeper who has 100 gold
//   debt       300 gold owed to the guild, 500 carried; the pay command
//   refund     the guild owes the PC 500 gold; the keeper talks of it
//
// Afterwards the second row from the bottom shows "gold <g> keeper <k> debt
// <d> floor <items>/<unpaid> settled <0/1>" (the gold carried, the keeper's
// gold, the stored debt, the items on the PC's square and how many of them
// are unpaid, and whether the guild has refunded money), and the driver
// waits for q.
#include <cstdio>
#include <memory>
#include <string>

#include "commands/pick_drop_menu.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "town/debts.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kAnyWares = 25;

std::unique_ptr<Item> Plain(int kind, int64_t pieces = 1) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->pieces = pieces;
  item->status = kUncursedStatus;
  item->known = 1;
  item->prefix = -1;
  item->suffix = -1;
  item->unpaid = 0;
  const ItemDefinition& definition = GetItemDefinition(kind);
  item->pv_mod = definition.pv_mod;
  item->dv_mod = definition.dv_mod;
  item->me_attack_mod = definition.me_attack_mod;
  item->me_damage_mod = definition.me_damage_mod;
  item->memin_damage = definition.memin_damage;
  item->memax_damage = definition.memax_damage;
  return item;
}

Monster* keeper = nullptr;

void SetUpShop(int64_t keeper_gold) {
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Identity.gender = kMale;
  Game.Vitals.level = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 12;
    Game.Attributes.potential[a] = 12;
  }
  Game.Vitals.hitPoints = 20;
  Game.CurrentLevelRow = 1;
  Game.CurrentLevelColumn = 0;
  LevelInfo& info = CurrentLevelInfo();
  info.Kind = -1;
  info.DungeonLevel = 1;
  info.Flags |= kLevelFlagShop;
  info.shop_closed = 0;
  info.shop_item_category = kAnyWares;
  info.shop_account = keeper_gold;
  info.price_level = 100;
  info.price_percentage = 100;
  info.surcharge_steps = 0;
  for (int x = 4; x <= 16; ++x) {
    for (int y = 1; y <= 8; ++y) PlaceTile(x, y, 10);
  }
  SetRoomFlags(AddRoom(4, 1, 16, 8), kRoomFlagShop);
  Game.Vitals.x = 10;
  Game.Vitals.y = 4;
  keeper = CreateMonster(kShopkeeper);
  keeper->base_kind = -2 - kHuman;
  keeper->attitude = kAttitudePeaceful;
  PlaceMonster(12, 4, keeper);
  RedrawGameScreen();
}

void GiveGold(int64_t pieces) { AddItemToBackpack(Plain(kGoldPiece, pieces)); }

bool RunScene(const std::string& scene) {
  if (scene == "sell" || scene == "sell-poor") {
    SetUpShop(scene == "sell" ? 1000 : 100);
    AddItemToBackpack(Plain(kPotionOfBlindness));
    PickDropCommand(kDropMode);
  } else if (scene == "debt") {
    SetUpShop(1000);
    Game.ShopDebt = 300;
    GiveGold(500);
    PayForItem();
  } else if (scene == "refund") {
    SetUpShop(1000);
    Game.ShopDebt = -500;
    TalkAboutGuildDebt(keeper);
  } else {
    return false;
  }
  EndMessageLine();
  return true;
}

void ShowResult() {
  const Item* gold = GetBackpackGold();
  int items = 0;
  int unpaid = 0;
  for (ItemListNode* node = GetItemListAt(Game.Vitals.x, Game.Vitals.y); node != nullptr; node = node->next) {
    if (node->item == nullptr) continue;
    ++items;
    if (node->item->unpaid != 0) ++unpaid;
  }
  MoveCursor(0, MapHeight - 2);
  ClearToEndOfLine();
  PrintAtCursor("%s", Format("gold %lld keeper %lld debt %lld floor %d/%d settled %d",
                             static_cast<long long>(gold != nullptr ? gold->pieces : 0),
                             static_cast<long long>(CurrentLevelInfo().shop_account),
                             static_cast<long long>(Game.ShopDebt), items, unpaid, GuildDebtSettled())
                          .c_str());
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunShopDriver(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  varn::test::StartLikeTheGame();
  if (!varn::RunScene(scene)) {
    varn::test::EndLikeTheGame();
    std::fprintf(stderr, "usage: varn_driver_shop <scene>\n");
    return 2;
  }
  varn::ShowResult();
  varn::test::EndLikeTheGame();
  return 0;
}
