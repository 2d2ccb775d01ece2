// The zap command and its checks, the hand question, and the piece that is
// taken out of its slot for the zap and returned or deleted afterwards.
#include "magic/zapping.h"

#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/info_tabs.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/game_accessors.h"
#include "state/item_record.h"
#include "magic/consumables.h"
#include "magic/mana_absorption.h"
#include "magic/staffs.h"
#include "magic/wand_effects.h"
#include "monsters/companions.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/rooms.h"

namespace varn {

namespace {

int CheckZapGuard(int quiet) { return CheckActionPossible(quiet, 0, 1, 1, 1, 1, 1, 0); }

bool IsReadyInHand(int hand) {
  return IsActivatableAtBodyPart(hand) && !IsRechargingAtBodyPart(hand);
}

// The piece goes back to its body part (onto the stack left there, or into
// the backpack when the slot is taken by something else) or into the
// backpack.
void ReturnZappedItem(std::unique_ptr<Item> piece, int slot) {
  if (slot >= 0 && slot < kBodyPartCount) {
    Item* held = GetItemAtBodyPart(slot);
    if (held == nullptr) {
      PutItemAtBodyPart(slot, std::move(piece));
      return;
    }
    if (ItemsCanStack(held, piece.get())) {
      held->pieces += piece->pieces;
      return;
    }
  }
  AddItemToBackpack(std::move(piece));
}

// The hand whose item the player zaps: -1 to zap from the backpack, -2 when
// the command ends.
int ChooseWieldedItem() {
  const bool right = IsReadyInHand(kRightHandPart);
  const bool left = IsReadyInHand(kLeftHandPart);
  if (!right && !left) return -1;
  SetDialogAnchor(PCX(), PCY());
  if (!AskDoYouWant("zap an item you wield", 0)) return -1;
  if (!right || !left) return right ? kRightHandPart : kLeftHandPart;
  switch (AskQuestion("LRZ", 'Z', "Zap wand in hand",
                      "Do you want to zap your\n\n    [L] left hand or\n    [R] right hand?\n\n"
                      "Your choice [LR, Z to abort]:")) {
    case 'L': return kLeftHandPart;
    case 'R': return kRightHandPart;
    default: return -2;
  }
}

}  // namespace

bool CanZap() {
  return !HasNothingToZap(true) && !IsPCConfused() && !IsPCStunned() && CheckZapGuard(1) != 0;
}

bool CanZapAt(int x, int y) {
  if (!CanZap()) return false;
  const int dx = x - PCX();
  const int dy = y - PCY();
  const bool next = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
  return dx == 0 || dy == 0 || dx == dy || dx == -dy || next;
}

int CheckZapPossible() {
  if (IsPCConfused() || IsPCStunned()) {
    PrintYouMessage("are not able to hold any wand firmly enough to use it.");
    return 0;
  }
  return CheckZapGuard(0) != 0 ? 1 : 0;
}

int ZapCommand() {
  Item* item = GetPreselectedItem();
  int slot = item != nullptr ? GetPreselectedItemSource() : kBackpackSource;
  ClearPreselectedItem();
  if (HasNothingToZap(true)) {
    PrintYouMessage("don't own any wands (or other charged items for that).");
    Game.PCActionTookTime = 0;
    return 0;
  }
  if (CheckZapPossible() == 0) {
    Game.PCActionTookTime = 0;
    return 0;
  }
  if (item == nullptr && ConfigIsTrue("Zap_Wands_In_Hand")) {
    const int hand = ChooseWieldedItem();
    if (hand == -2) {
      Game.PCActionTookTime = 0;
      return 0;
    }
    if (hand >= 0 && GetItemAtBodyPart(hand) != nullptr) {
      return ZapItem(hand, TakeOneItemFromCarried(GetItemAtBodyPart(hand), hand));
    }
  }
  if (item == nullptr) {
    InfoTabReaction choice;
    SelectFromBackpack(&choice, "Select an item to zap", kCategoryWands);
    if (choice.letter < 0 || GetBackpackItem(choice.letter) == nullptr) {
      RedrawGameScreen();
      Game.PCActionTookTime = 0;
      return 0;
    }
    item = GetBackpackItem(choice.letter);
  }
  RedrawGameScreen();
  return ZapItem(slot, TakeOneItemFromCarried(item, slot));
}

int ZapItem(int slot, std::unique_ptr<Item> item) {
  AbsorbItemMana(item.get(), slot);
  const std::unique_ptr<Item> copy = CopyItem(item.get());
  // No path of the effect keeps the piece: even when the PC dies of it, the
  // piece is back (or gone) before the game ends.
  const int used_up = ZapWandEffect(item.get(), copy.get(), slot);
  if (used_up == 0) {
    if (KnownStateOfItem(item.get()) != 0) item->known = 1;
    ReturnZappedItem(std::move(item), slot);
  }
  return used_up;
}

void ApplyHornOfPlenty(Item* item, int slot) {
  if (IsShopRoomAt(PCX(), PCY()) && IsShopAttended()) {
    int x = -1;
    int y = -1;
    MonsterOrVoiceSays(FindShopkeeper(&x, &y), "yells", "A voice in your mind grunts", "%s",
                       "Keep your fingers off that in my shop! I need no chaos in my inventory!");
    return;
  }
  const std::unique_ptr<Item> copy = CopyItem(item);
  ZapStaffEffect(item, copy.get(), slot);
}

void ApplyCornucopia(Item* item, int slot) { ApplyHornOfPlenty(item, slot); }

}  // namespace varn
