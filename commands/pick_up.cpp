// Picking up items and the automatic pick-up.
#include "commands/pick_up.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/command_ids.h"
#include "state/game_events.h"
#include "state/level_change_words.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/option_screens.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/mana_absorption.h"
#include "monsters/action_time.h"
#include "monsters/companions.h"
#include "monsters/missile_values.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/companions.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kRoyalTreasuryRoom = 29;
constexpr int kHatefulGroup = 2;
// A load that would reach this burden level is refused by PickUpItem before anything else is
// asked.
constexpr int kCrushedBurden = 5;
// Compared with a plain greater-than, so the offer to steal starts at level 18.
constexpr int kThiefStealLevel = 17;
constexpr uint32_t kKnownKindAmmunition = 0x20000000;
constexpr uint32_t kTurnedOnPC = 0x200400;
constexpr uint32_t kKeeperHasRemarked = 0x400000;  // extra flag
constexpr int kWalkReasonItems = 17;
constexpr int kPCTarget = -1;

bool PCSquareInAttendedShop() {
  return IsShopRoomAt(Game.Vitals.x, Game.Vitals.y) && IsShopAttended();
}

// The PC's chance of stealing unseen from under a shopkeeper's eyes.
int PCStealingChance() {
  // Dexterity 20 at level 20 gives 110, which the cap turns into 95 for an invisible PC; a visible
  // one gets 80. The penalty comes off before the cap, so very high values reach 95 even in plain
  // sight.
  int chance = GetPCAttribute(kDexterity) + Game.Vitals.level + 70;
  if (!IsPCInvisible()) chance -= 30;
  return std::min(chance, 95);
}

// A theft the shop did not stop: the thieves' guild hears of it.
void BookTheft(const Item* item) {
  Quests().ThiefTrialCount += 30;
  // Both callers book the whole stack as it lies, before an amount is asked. Three pieces worth 10
  // each cost 30 points of alignment; twenty of them cost 50, the most a single theft can.
  ChangePCAlignment(-std::min<int64_t>(50, ItemValue(item) * item->pieces));
  ReportExpensiveTheft(item);
}

// "pick up the dagger." when the square is seen; unseen, with the article.
void AnnouncePickUp(const Item* copy, int x, int y) {
  // The copy already holds the number being taken, so the name is built from that amount and not
  // from the whole pile. Gold and unseen plurals go without an article.
  const std::string name = ItemName(copy);
  const bool gold = copy->id == kGoldPiece;
  std::string before;
  if (PCCanSeeSquare(x, y)) {
    if (!gold) before = "the ";
  } else if (!gold && !ItemNameIsPlural(copy)) {
    const std::string article = ItemArticle(copy);
    if (!article.empty()) before = article + " ";
  }
  PrintYouMessage("pick up %s%s.", before.c_str(), name.c_str());
}

// A ware taken up in the attended shop: the keeper speaks up the first
// time, and mumbles his remarks from then on.
void RemarkOnWare(Monster* shopkeeper) {
  if (shopkeeper == nullptr) {
    int keeper_x = 0;
    int keeper_y = 0;
    shopkeeper = FindShopkeeper(&keeper_x, &keeper_y);
    if (shopkeeper == nullptr) return;
  }
  const std::string remark = RandomShopkeeperRemark();
  if (!IsMonsterExtraFlagSet(shopkeeper, kKeeperHasRemarked)) {
    MonsterOrVoiceSays(shopkeeper, "mumbles", "A voice in your head mumbles", "%s", remark.c_str());
    SetMonsterExtraFlags(shopkeeper, kKeeperHasRemarked);
    return;
  }
  const std::string speaker =
      IsPCDeaf() ? std::string("A voice in your mind") : CapitalizeFirst(GetMonsterSubjectName(shopkeeper));
  PrintQuotingMessage("%s mumbles: \"%s\".", speaker.c_str(), remark.c_str());
}

// Run for gold only, after it has left the floor: the taking is answered, not prevented. A
// guardian that is already aggravated is left alone, which keeps the speech and the order to
// attack from being repeated with further gold.
void GuardTheRoyalTreasury(int x, int y) {
  const Room* room = RoomAt(x, y);
  if (room == nullptr || room->special_kind != kRoyalTreasuryRoom) return;
  Monster* guardian = FindMonsterOfType(kRoyalGuardian);
  if (guardian == nullptr || GetMonsterAttitude(guardian) == kAttitudeAggravated) return;
  MonsterOrVoiceSays(guardian, "growls", "A commanding voice in your mind growls", "%s",
                     "You lousy thief! Stealing from thy king?!? Die for that!");
  SetMonsterAttitude(guardian, kAttitudeAggravated);
  SetMonsterFlags(guardian, kTurnedOnPC);
  OrderMonsterToAttack(guardian, kPCTarget);
}

void TurnTheHatefulGroup() {
  const int count = CountMonstersInGroup(kHatefulGroup);
  if (count <= 0) return;
  // A lone monster gets one draw. For 25 monsters the number of draws is 1 + Random(5); for 6 a
  // fifth would be 1, so the lower limit makes it 1 + Random(2).
  const int turned = count == 1 ? 1 : 1 + Random(std::max(2, count / 5));
  for (int i = 0; i < turned; ++i) {
    Monster* monster = RandomMonsterOfGroup(kHatefulGroup);
    // A draw that hits an already aggravated monster is used up, so fewer monsters than drawn may
    // change their attitude.
    if (monster == nullptr || GetMonsterAttitude(monster) == kAttitudeAggravated) continue;
    if (PCCanSeeSquare(monster->x, monster->y)) {
      const std::string name = CapitalizeFirst(GetMonsterSubjectName(monster));
      PrintMessage("%s suddenly gazes at you in a most hateful manner!", name.c_str());
    }
    SetMonsterAttitude(monster, kAttitudeAggravated);
    OrderMonsterToAttack(monster, kPCTarget);
  }
}

// Into the missile slot (joining its stack, or filling it after asking),
// else into the backpack.
void StowTakenItem(std::unique_ptr<Item> copy, int x, int y) {
  SetDialogAnchor(x, y);
  Item* missiles = GetItemAtBodyPart(kMissilesPart);
  if (missiles != nullptr && ItemsCanStack(missiles, copy.get())) {
    const std::string name = ItemName(copy.get());
    PrintYouMessage("add the %s to your ammunition.", name.c_str());
    // Only the count is carried over; the copy itself is freed when the function returns.
    missiles->pieces += copy->pieces;
    return;
  }
  const bool ammunition = GetItemCategory(copy.get()) == kCategoryMissiles ||
                          (ItemHasProperty(copy.get(), kKnownKindAmmunition) != 0 && copy->known != 0);
  // The question is put only for an empty slot, a paid item, the option switched on and ammunition
  // that fits the readied launcher. A refusal falls through to the backpack.
  if (missiles == nullptr && ammunition && copy->unpaid == 0 &&
      ConfigIsTrue("Fast_Missile_Readying") && IsAmmunitionForReadiedLauncher(copy.get())) {
    const std::string name = ItemName(copy.get());
    if (AskDoYouWant("add the %s to your missile slot", 1, name.c_str())) {
      PutItemAtBodyPart(kMissilesPart, std::move(copy));
      return;
    }
  }
  AddItemToBackpack(std::move(copy));
  MergeBackpackStacks();
}

}  // namespace

// Ownership and amount are settled first, while the entry on the square stays as it is until
// RemoveItemsFromList; the returns before that call take nothing. The order is weight, theft,
// amount, removal, then the effects of touching the item and the stowing.
int PickUpItem(Monster* shopkeeper, int x, int y, ItemListNode* list, Item* item, int verbose) {
  // The whole stack is weighed here, before an amount can be asked. The verbose argument affects
  // the messages alone, not the answer.
  if (GetBurdenLevelForWeight(CarriedWeight() + ItemWeight(item)) >= kCrushedBurden) {
    if (verbose != 0) {
      const std::string name = ItemName(item);
      PrintMessage("Picking up the %s would crush you terminally!", name.c_str());
      PrintYouMessage("abort your attempt.");
      ForceMoreNow();
    }
    return kPickUpWouldCrush;
  }
  SetDialogAnchor(x, y);
  const bool in_shop = PCSquareInAttendedShop();
  bool unpaid = item->unpaid != 0;
  bool unnoticed_theft = false;
  if (Game.Identity.classIndex == kThief && Game.Vitals.level > kThiefStealLevel && unpaid &&
      in_shop) {
    const std::string name = ItemName(item);
    if (AskDoYouWant("steal the %s", 0, name.c_str())) {
      const int roll = Random(100);
      // A keeper of power level 60 takes 20 off the chance, so 80 becomes 60; without a keeper
      // nothing is taken off.
      const int guard = shopkeeper == nullptr ? 0 : GetMonsterPowerLevel(shopkeeper) / 3;
      if (roll < PCStealingChance() - guard) {
        BookTheft(item);
        PrintYouMessage("pilfer the %s.", name.c_str());
        // The ware now belongs to the PC, and the second variable skips both the check for
        // invisible PCs and the keeper's remark.
        unpaid = false;
        unnoticed_theft = true;
      } else {
        if (shopkeeper != nullptr) {
          const std::string keeper = CapitalizeFirst(GetMonsterSubjectName(shopkeeper));
          PrintMessage("%s suddenly stares intensely at you!", keeper.c_str());
        }
        EndMessageLine();
        RaiseShopAlarm();
      }
    }
  }
  if (IsPCInvisible() && unpaid && !unnoticed_theft) {
    const bool unnoticed = IsTheftUnnoticed();
    // Away from an attended shop the unpaid mark goes in any case; inside one it goes only if the
    // theft is unnoticed. The booking depends on that answer alone.
    if (!in_shop || unnoticed) {
      if (unnoticed) BookTheft(item);
      unpaid = false;
      unnoticed_theft = unnoticed;
    }
  }

  std::unique_ptr<Item> copy = CopyItem(item);
  const int64_t free_capacity = GetPCFreeCarryingCapacity();
  if (free_capacity >= 1 && IsTooHeavyForPC(copy.get())) {
    // This is whole-number division: ten pieces weighing 5 together give 0 each. The lower limit
    // of 1 guards against dividing by a zero count.
    const int64_t piece_weight = ItemWeight(copy.get()) / std::max<int64_t>(1, copy->pieces);
    // No smaller amount can help when there is just one piece or when a single piece is over the
    // limit, so nothing is taken. AutoPickUp stops on this answer.
    if (copy->pieces == 1 || piece_weight > free_capacity) {
      const std::string name = ItemName(copy.get());
      PrintYouMessage("are already carrying too much to pick the %s.", name.c_str());
      EndMessageLine();
      return kPickedUpPart;
    }
    // Gold is reckoned at 100 pieces per unit of weight: 30 free units allow 3000. For other
    // items, 30 free units and pieces of weight 7 allow 4; a piece weight rounded down to 0 counts
    // as 1, which avoids a division by zero.
    const int64_t most = copy->id == kGoldPiece
                             ? std::min(copy->pieces, 100 * free_capacity)
                             : std::min(copy->pieces, free_capacity / std::max<int64_t>(1, piece_weight));
    const std::string article = ItemArticle(copy.get());
    const std::string name = ItemName(copy.get());
    copy->pieces = AskNumber(most, most, "Pick up items",
                             "Pick up %s%s%s.\n\nHow many do you want to pick up (ENTER = %lld)?",
                             article.c_str(), article.empty() ? "" : " ", name.c_str(),
                             static_cast<long long>(most));
  }
  if (copy->pieces < 1) return kPickedUpPart;
  const bool whole_stack = copy->pieces >= item->pieces;

  NotifyGameEvent(kPickUpEvent);
  AnnouncePickUp(copy.get(), x, y);
  // The copy is used for the removal while it differs from the entry at most in its count; the
  // unpaid mark, poison and mana are dealt with afterwards.
  RemoveItemsFromList(list, copy.get());
  item = nullptr;  // the square's entry may be gone now
  copy->unpaid = unpaid ? 1 : 0;
  PoisonItemOnTouch(copy.get());
  AbsorbItemMana(copy.get(), kBackpackSource);
  if (copy->unpaid != 0 && in_shop && !unnoticed_theft) RemarkOnWare(shopkeeper);
  if (copy->id == kGoldPiece) GuardTheRoyalTreasury(x, y);
  // The copy is null from here on, so whatever reads it has to stand above this line.
  StowTakenItem(std::move(copy), x, y);
  if (!whole_stack) return kPickedUpPart;

  if (CurrentLevelKind() == kLevelKindIceCastleTrainingGrounds) TurnTheHatefulGroup();
  // A head node without a next entry is an empty pile. It is deleted only while the square still
  // holds this very list, and a caller that goes on after kPickedUpAll must fetch the list anew.
  if (list->next == nullptr && GetItemListAt(x, y) == list) DeleteItemListAt(x, y);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
  StatusRedrawFlags.all = 1;
  AwakenStatueGuardians();
  return kPickedUpAll;
}

int PickUpItemFromPCSquare(ItemListNode* list, Item* item, int verbose) {
  int keeper_x = 0;
  int keeper_y = 0;
  Monster* shopkeeper = PCSquareInAttendedShop() ? FindShopkeeper(&keeper_x, &keeper_y) : nullptr;
  return PickUpItem(shopkeeper, Game.Vitals.x, Game.Vitals.y, list, item, verbose);
}

bool IsWantedByAutoPickup(const Item* item, const std::string& option) {
  // Rocks share the missile glyph, but the option names them by "o".
  if (item->id == kRock || item->id == kHugeRock) return option.find('o') != std::string::npos;
  return option.find(GlyphOfType(item->id)) != std::string::npos;
}

void AutoPickUp() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const std::string option = ConfigValue("Auto_Pickup");
  if (!HasItemsAt(x, y) || option.empty() || Game.AutoPickupSwitch == 0 ||
      CurrentLevelKind() == kLevelKindIcy) {
    return;
  }
  // PCTurn sets the previous position to the current one at the start of a turn, so a PC that has
  // stayed put since then does not have its walk interrupted here.
  if (x != Game.Vitals.previousX || y != Game.Vitals.previousY) {
    InterruptWalkingUnlessAttacking(kWalkReasonItems);
  }
  if (GuardianForbidsAction("TAKE", "take", x, y) != 0) return;
  int keeper_x = 0;
  int keeper_y = 0;
  Monster* shopkeeper = PCSquareInAttendedShop() ? FindShopkeeper(&keeper_x, &keeper_y) : nullptr;

  ItemListNode* list = GetItemListAt(x, y);
  // The count and the marks refer to the pile as it is now; the wanted entries are all marked
  // before the first one is taken.
  const int entries = CountListEntries(list);
  InitializeNiceItemChoosing(list);
  for (int n = 0; n < entries; ++n) {
    if (IsWantedByAutoPickup(GetListItem(list, n), option)) ChooseNiceItem(n);
  }
  int taken = 0;
  std::string last_name;
  bool stopped = false;
  // From the last entry to the first, so the positions still to come stay put.
  for (int n = entries - 1; n >= 0 && !stopped; --n) {
    if (!IsNiceItemChosen(n)) continue;
    Item* item = GetListItem(list, n);
    const std::string name = ItemName(item);
    const int result = PickUpItem(shopkeeper, x, y, list, item, 1);
    if (result == kPickedUpAll) {
      ++taken;
      last_name = name;
      // PickUpItem may have deleted the list along with its last item, so the old pointer must not
      // be used again.
      list = GetItemListAt(x, y);
      if (list == nullptr) break;
    } else {
      // Anything short of a whole stack ends the run, be it a refusal, a lack of capacity or a
      // smaller amount chosen by the player.
      stopped = true;
    }
  }
  FreeNiceItemChoosing();
  if (stopped) {
    if (taken > 0) Game.PCActionExtraCost += 1000;
  } else {
    if (HasItemsAt(x, y) && GetItemListAt(x, y)->next == nullptr) DeleteItemListAt(x, y);
    if (taken > 0) {
      AdjustPCActionTime(2000);
      ShowFloatingText(0xff00, taken == 1 ? "Picked up the " + last_name + "." : "Picked up stuff.");
    }
  }
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
}

void ToggleAutoPickupCommand() {
  if (!ConfigValue("Auto_Pickup").empty()) {
    Game.AutoPickupSwitch = Game.AutoPickupSwitch == 0 ? 1 : 0;
    ShowInfoBox("Auto Pickup", "The 'Auto_Pickup' feature is now turned %s.",
                Game.AutoPickupSwitch != 0 ? "on" : "off");
    return;
  }
  OptionsMenu("Auto_Pickup");
  RedrawGameScreen();
  if (ConfigValue("Auto_Pickup").empty()) {
    const std::string key = CommandKeyText(kConfigurationCommand);
    ShowInfoBox("Auto Pickup",
                "You need to configure 'Auto_Pickup' via the '%s' command before you can enable it.",
                key.c_str());
    return;
  }
  // Set and not toggled: the option has just been filled in, so the switch goes on whatever it was
  // before.
  Game.AutoPickupSwitch = 1;
  ShowInfoBox("Auto Pickup", "The 'Auto_Pickup' feature is now turned %s.", "on");
}

bool CanPickUpAt(int x, int y) {
  if (CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) == 0) return false;
  // Stricter than PickUpItem: at burden level 4 the command is already closed, while PickUpItem
  // itself refuses only loads that reach level 5.
  if (GetPCBurdenLevel() > 3) return false;
  return HasItemsAt(x, y) || IsHerbAt(x, y);
}

}  // namespace varn
