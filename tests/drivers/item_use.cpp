// Drives the equipment screen, the use commands and the backpack menu in a
// real terminal for the end-to-end tests, in a small lit room with a human
// Fighter. Start-up runs the game's own phases; then the scene is set up
// and its command runs. The turns of a multi-turn action are the game's own
// player's turns; what happens around her is the scene's:
//
//   varn_driver_item_use <scene>
//
//   two-handed        a quarterstaff in the right hand, a long sword in the
//                     backpack; the equipment screen
//   cursed-ring       gauntlets and a cursed ring worn; the equipment screen
//   arrows            twenty arrows in the backpack; the equipment screen
//   bow               a long sword in the right hand, a short bow in the
//                     backpack; the equipment screen
//   armor-dungeon     leather armour worn in a dungeon; the equipment
//                     screen, and something disturbs her after every turn
//                     of a multi-turn action (as a monster's blow would)
//   armor-wilderness  the same on the wilderness map
//   worn-armor-vanishes    leather armour worn in a dungeon, destroyed in
//                          the first turn of taking it off
//   packed-armor-vanishes  leather armour in the backpack, gone in the
//                          first turn of putting it on
//   use-empty         nothing carried; "Use item in backpack"
//   use-picks         thieves picks in the backpack; "Use item in backpack"
//   use-water         five potions of water; "Use item in backpack"
//   use-water-wild    the same on the wilderness map
//   use-potion        a potion of healing; "Use item in backpack"
//   use-pick-axe      a pick axe; "Use item in backpack"
//   use-sword         a long sword in the backpack, preselected; "Use item
//                     in inventory"
//   use-wielded       a long sword in the right hand, preselected
//   view              a long sword and a potion of water in the backpack on
//                     the wilderness map; the backpack menu in view mode
//
// Afterwards the second row from the bottom shows "took <t> hand <n> missiles <n> armor <n> pack
// <entries>/<pieces> launcher <n>" (the time flag, the pieces in the right
// hand, in the missiles slot and on the body, the backpack's entries and
// pieces, the pieces in the missile-weapon slot), and the driver waits for q.
#include <cstdio>
#include <memory>
#include <string>

#include "character/experience.h"
#include "character/info_tabs.h"
#include "character/player_character.h"
#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "session/interaction_events.h"
#include "session/new_character.h"
#include "session/turn_loop.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "tests/drivers/lit_room.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

std::unique_ptr<Item> Plain(int kind, int64_t pieces = 1, int status = 1) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->pieces = pieces;
  item->status = status;
  item->known = 1;
  item->prefix = -1;
  item->suffix = -1;
  item->broken = 0;
  item->rusty = 0;
  item->unpaid = 0;
  const ItemDefinition& definition = GetItemDefinition(kind);
  item->pv_mod = definition.pv_mod;
  item->dv_mod = definition.dv_mod;
  return item;
}

// Where the armour disappears from during the first turn of the action
// (a body part, or 16 for the backpack); -1 when it stays.
int vanishing_from = -1;
int turns_run = 0;

// The game's own turn; after each turn that counted a multi-turn action
// down, the scene's event: a blow that disturbs the PC, or, in the scenes
// where the armour goes, its loss in the first turn.
void TurnAndWhatFollows() {
  const int left_before = MultiTurnState().MultiTurnActionTurnsLeft;
  PCTurn();
  if (MultiTurnState().MultiTurnActionTurnsLeft >= left_before) return;
  ++turns_run;
  if (vanishing_from < 0) {
    DisturbPC(0);
    return;
  }
  if (turns_run > 1) return;
  if (vanishing_from == kBackpackSource) {
    if (BackpackIsNotEmpty()) DeleteItemFromBackpack(GetBackpackItem(0));
  } else if (GetItemAtBodyPart(vanishing_from) != nullptr) {
    DeleteItemAtBodyPart(vanishing_from);
  }
}

// Orwenna, a human Fighter, in the lit room.
void SetUpLevel(int level_kind) {
  test::MakeSceneFighter("Orwenna", kHuman, 12);
  test::BuildLitRoom(level_kind, 1, 10, 4);
  SetConfigValue("Check_Item_In_Hand", "false", true);
}

void Dispatch(CommandId command) {
  Game.PCActionTookTime = 1;
  DispatchCommand(&command);
}

void Equipment() {
  InfoTabReaction result;
  EquipmentTabCommand(&result);
}

int64_t PiecesAt(int part) {
  const Item* item = GetItemAtBodyPart(part);
  return item == nullptr ? 0 : item->pieces;
}

bool RunScene(const std::string& scene) {
  const bool wild = scene == "armor-wilderness" || scene == "use-water-wild" || scene == "view";
  SetUpLevel(wild ? kLevelKindWilderness : -1);
  if (scene == "two-handed") {
    PutItemAtBodyPart(kRightHandPart, Plain(kQuarterstaff));
    AddItemToBackpack(Plain(kLongSword));
    Equipment();
  } else if (scene == "cursed-ring") {
    PutItemAtBodyPart(kGauntletsPart, Plain(kGauntlets));
    PutItemAtBodyPart(kRightRingPart, Plain(kRingOfProtection, 1, 0));
    Equipment();
  } else if (scene == "arrows") {
    AddItemToBackpack(Plain(kArrow, 20));
    Equipment();
  } else if (scene == "armor-dungeon" || scene == "armor-wilderness") {
    PutItemAtBodyPart(kBodyArmorPart, Plain(kLeatherArmor));
    Equipment();
  } else if (scene == "bow") {
    PutItemAtBodyPart(kRightHandPart, Plain(kLongSword));
    AddItemToBackpack(Plain(kShortBow));
    Equipment();
  } else if (scene == "worn-armor-vanishes") {
    PutItemAtBodyPart(kBodyArmorPart, Plain(kLeatherArmor));
    vanishing_from = kBodyArmorPart;
    Equipment();
  } else if (scene == "packed-armor-vanishes") {
    AddItemToBackpack(Plain(kLeatherArmor));
    vanishing_from = kBackpackSource;
    Equipment();
  } else if (scene == "use-empty") {
    Dispatch(1);
  } else if (scene == "use-picks") {
    AddItemToBackpack(Plain(kThievesPicks));
    Dispatch(1);
  } else if (scene == "use-water" || scene == "use-water-wild") {
    AddItemToBackpack(Plain(kPotionOfWater, 5));
    Dispatch(1);
  } else if (scene == "use-potion") {
    AddItemToBackpack(Plain(kPotionOfHealing));
    Dispatch(1);
  } else if (scene == "use-pick-axe") {
    AddItemToBackpack(Plain(kPickAxe));
    Dispatch(1);
  } else if (scene == "use-sword") {
    AddItemToBackpack(Plain(kLongSword));
    SetPreselectedItem(GetBackpackItem(0), kBackpackSource);
    Dispatch(15);
  } else if (scene == "use-wielded") {
    PutItemAtBodyPart(kRightHandPart, Plain(kLongSword));
    SetPreselectedItem(GetItemAtBodyPart(kRightHandPart), kRightHandPart);
    Dispatch(15);
  } else if (scene == "view") {
    AddItemToBackpack(Plain(kLongSword));
    AddItemToBackpack(Plain(kPotionOfWater));
    InfoTabReaction result;
    RunItemListMenu(&result, GetBackpack(), "", kFilterAll, 1, true);
    Game.PCActionTookTime = result.command;
  } else {
    return false;
  }
  return true;
}

void ShowResult() {
  MoveCursor(0, MapHeight - 2);
  ClearToEndOfLine();
  PrintAtCursor("%s", Format("took %d hand %lld missiles %lld armor %lld pack %d/%lld launcher %lld",
                             Game.PCActionTookTime,
                             static_cast<long long>(PiecesAt(kRightHandPart)),
                             static_cast<long long>(PiecesAt(kMissilesPart)),
                             static_cast<long long>(PiecesAt(kBodyArmorPart)), BackpackEntryCount(),
                             static_cast<long long>(ListQuantity(GetBackpack())),
                             static_cast<long long>(PiecesAt(kMissileWeaponPart)))
                          .c_str());
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunItemUseDriver(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  varn::test::StartLikeTheGame();
  varn::TurnLoopActors actors;
  actors.pc_turn = varn::TurnAndWhatFollows;
  varn::SetTurnLoopActors(actors);
  varn::ScheduleStartEvents();
  if (!varn::RunScene(scene)) {
    varn::test::EndLikeTheGame();
    std::fprintf(stderr, "usage: varn_driver_item_use <scene>\n");
    return 2;
  }
  varn::ShowResult();
  varn::test::EndLikeTheGame();
  return 0;
}
