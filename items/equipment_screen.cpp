/*
 * Shows the body parts with their items and lets the player take things off, put them on, write
 * notes on them or pick one for another command. EquipmentCommand loops: it draws the list, reads
 * a key and hands a filled slot to RemoveItem or an empty one to EquipItem. Both note in a shared
 * Visit whether the action costs a turn, and the loop passes that on to the game when it ends.
 * ShowEquipmentList also returns the letters it has drawn, so the prompts accept no slot that was
 * not offered. Changing body armour outside the wilderness runs game turns in the middle of this,
 * so item pointers taken before it may be stale afterwards.
 */
#include "items/equipment_screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>

#include "character/burden_hunger_speed.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "state/game_events.h"
#include "state/item_states.h"
#include "state/level_change_words.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "items/item_naming.h"
#include "magic/mana_absorption.h"
#include "monsters/monster_melee.h"
#include "records/hints.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "world/level_grid.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int kWeldedPrefix = 58;
constexpr int kSelfLockingPrefix = 56;
constexpr int kShootHint = 16;
constexpr int kEquipmentHint = 67;
constexpr int kNoteLength = 20;

// Set while the equipment screen covers the map. It is dropped around the backpack menu and the
// turns of an armour change, then set again.
bool full_screen_view = false;

// A key or number of a prompt in yellow, the rest of the line in brown.
std::string Keys(const std::string& text) { return ColorCode(14) + text + ColorCode(6); }

bool IsTorch(const Item* item) {
  return item->id == kTorch || item->id == kEverburningTorch;
}

bool IsRing(int slot) { return slot == kRightRingPart || slot == kLeftRingPart; }

// An empty slot has category -1, so it answers false without a separate test.
bool HoldsTwoHandedWeapon(int slot) {
  return CategoryAtBodyPartOrNone(slot) == kCategoryTwoHandedWeapons;
}

bool IsMeleeWeapon(const Item* item) {
  const int category = CategoryOfType(item->id);
  return category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons;
}

// A refusal on the prompt row, read before the screen goes on. Marked
// refusals wait only while the PC lives.
void Refuse(bool only_while_alive, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Refuse(bool only_while_alive, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatV(format, arguments);
  va_end(arguments);
  MoveCursor(0, MapHeight - 3);
  ClearToBottom();
  SetTextColor(kLightGray);
  // The finished text goes through "%s", so that a percent sign in an item's name is not read as a
  // format.
  PrintScreenText("%s", text.c_str());
  RefreshScreen();
  if (!only_while_alive || Game.Vitals.hitPoints > 0) PressSpaceToContinue();
}

// Runs a body-armour change as a multi-turn action; true when it ran to its
// end undisturbed.
bool ChangeBodyArmorOverTurns(const Item* armor, const char* verb) {
  // The turns are played on the normal game screen, so the view is given up here and taken back
  // after them.
  SetFullScreenView(false);
  RedrawGameScreen();
  // The name is taken as text now, because a worn armour can be lost during the turns and its
  // pointer with it.
  const std::string name = ItemName(armor);
  PrintYouMessage("start to %s the %s.", verb, name.c_str());
  // While it is being changed, the armour neither counts as worn nor takes damage. Both settings
  // and the long-action mark are put back after the turns, whether or not the action was
  // completed.
  SetBodyArmorWorn(0);
  ArmorDamageAllowed = 0;
  PCInLongAction() = 1;
  RunMultiTurnAction(ArmorChangeTurns(armor), Format("continue to %s the %s", verb, name.c_str()));
  SetBodyArmorWorn(1);
  ArmorDamageAllowed = 1;
  PCInLongAction() = 0;
  SetFullScreenView(true);
  // Either flag means that the change was broken off and the armour must stay where it was.
  return MultiTurnState().MultiTurnActionStopped == 0 &&
         MultiTurnState().MultiTurnActionAborted == 0;
}

// One visit covers the whole stay on the screen. The mark is set but not cleared again, so several
// changes together cost a single action.
struct Visit {
  bool action_taken = false;
};

// ---- Removing -------------------------------------------------------------------

void RemoveItem(Visit& visit, int slot) {
  // The slot must be filled: EquipmentCommand checks that, and the item is used without a null
  // test.
  Item* item = GetItemAtBodyPart(slot);
  if (Game.StatusFlags.PCInWeb != 0) {
    Refuse(false, "Not while stuck in the %s!", StuckMaterial());
    return;
  }
  // Curses do not bind missiles and tools, so these two slots can be emptied even when the item is
  // cursed.
  const bool loose_slot = slot == kMissilesPart || slot == kToolPart;
  // A burning torch cannot go into the backpack, so the player gets the chance to put it out
  // first. After an N it stays lit and the later torch test refuses the removal.
  if (IsTorch(item) && item->status != kCursedStatus && item->lit != 0) {
    MoveCursor(0, MapHeight - 3);
    ClearToBottom();
    PrintScreenText("Do you want to extinguish the torch? (y/n) ");
    const char answer = PromptUpperKeyIn("YN");
    PrintAtCursor("%c", answer);
    if (answer == 'Y') item->lit = 0;
  }
  const std::string name = ItemName(item);
  if (item->status == kCursedStatus && !loose_slot) {
    // The gauntlets are named as the obstacle before the curse comes into play, so a covered ring
    // does not reveal its status.
    if (IsRing(slot) && GetItemAtBodyPart(kGauntletsPart) != nullptr) {
      Refuse(false, "You first need to take off the gauntlets to get rid of the %s!", name.c_str());
    } else {
      // The failed attempt shows the player that the item is cursed.
      item->status_known = 1;
      Refuse(false, "You cannot bring yourself to remove the %s!", name.c_str());
    }
    // The vain attempt costs a turn, except for body armour outside the wilderness, whose change
    // is counted in turns of its own.
    if (slot != kBodyArmorPart || CurrentLevelKind() == kLevelKindWilderness) {
      visit.action_taken = true;
    }
    return;
  }
  // Two cases get here: a torch the player did not want to put out, and a cursed one in the tool
  // slot, for which no question was asked.
  if (IsTorch(item) && item->lit != 0) {
    Refuse(false, "You can't put a burning torch into your backpack!");
    visit.action_taken = true;
    return;
  }
  if (slot == kBodyArmorPart) {
    Item* girdle = GetItemAtBodyPart(kGirdlePart);
    // A girdle sits over the armour, so a cursed one (status 0) holds the armour on as well. The
    // attempt reveals the curse but costs no turn.
    if (girdle != nullptr && girdle->status == 0) {
      girdle->status_known = 1;
      Refuse(false, "You are unable to open your girdle to remove the %s!", name.c_str());
      return;
    }
    // Welded armour stays on whatever its status; this refusal costs no turn either.
    if (item->prefix == kWeldedPrefix) {
      const bool plural = ItemNameIsPlural(item);
      Refuse(false, "The %s seem%s to be welded to your body... you can't remove %s!",
             name.c_str(), plural ? "" : "s", plural ? "them" : "it");
      return;
    }
  }
  if (slot == kGauntletsPart) {
    // Gauntlets come off only when the hands can be emptied. A cursed item in either hand prevents
    // it, but a cursed shield does not.
    for (int hand : {kRightHandPart, kLeftHandPart}) {
      Item* held = GetItemAtBodyPart(hand);
      if (held != nullptr && held->status == 0 && CategoryOfType(held->id) != kCategoryShields) {
        Refuse(false, "You are unable to empty your hands to remove the %s!", name.c_str());
        visit.action_taken = true;
        return;
      }
    }
  }
  if (IsRing(slot) && GetItemAtBodyPart(kGauntletsPart) != nullptr) {
    Refuse(false, "You first need to take off the gauntlets to get rid of the %s!", name.c_str());
    visit.action_taken = true;
    return;
  }
  if (slot == kBodyArmorPart) {
    // In the wilderness the armour comes off at once for a single action; elsewhere the change
    // takes its full number of turns.
    if (CurrentLevelKind() == kLevelKindWilderness) {
      visit.action_taken = true;
    } else {
      // The uid is kept because the item may be freed during the turns; comparing pointers
      // afterwards could not tell the same armour from another.
      const int32_t uid = item->uid;
      const bool done = ChangeBodyArmorOverTurns(item, "remove");
      // The turns may have taken the armour away (a monster's touch, a
      // death); only the same armour still worn comes off.
      Item* still_worn = GetItemAtBodyPart(kBodyArmorPart);
      if (still_worn == nullptr || still_worn->uid != uid) return;
      if (Game.Vitals.hitPoints > 0) {
        if (!done) return;
        PrintYouMessage("have taken off the %s.", name.c_str());
        ForceMoreNow();
      }
    }
  } else {
    visit.action_taken = true;
  }
  Turn.PCDisturbed = 0;
  // The item goes straight into the list and not through AddItemToBackpack, which would announce
  // an artifact as received each time it is taken off. The slot gives up ownership in the same
  // step.
  InsertItemIntoList(GetBackpack(), RemoveItemFromBodyPart(slot));
}

// ---- Equipping -------------------------------------------------------------------

struct SlotWords {
  const char* object;
  const char* verb;
};

// The two words fill "Select %s to %s", as in "Select a ring to put on".
SlotWords WordsForSlot(int slot) {
  switch (slot) {
    case kHeadPart: return {"a helmet", "wear"};
    case kNeckPart: return {"a necklace", "wear"};
    case kBodyArmorPart: return {"an armor", "wear"};
    case kGirdlePart: return {"a girdle", "wear"};
    case kCloakPart: return {"a cloak", "wear"};
    case kRightHandPart:
    case kLeftHandPart: return {"an item", "wield"};
    case kRightRingPart:
    case kLeftRingPart: return {"a ring", "put on"};
    case kBracersPart: return {"a pair of bracers", "wear"};
    case kGauntletsPart: return {"gauntlets", "put on"};
    case kBootsPart: return {"boots", "put on"};
    case kMissileWeaponPart: return {"a missile weapon", "equip"};
    case kMissilesPart:
      // Without a launcher, BodyPartFilter offers every item for the missiles slot, so the words
      // are kept general.
      if (GetItemAtBodyPart(kMissileWeaponPart) == nullptr) return {"an item", "use"};
      return {"a missile", "load"};
    default: return {"a tool", "ready"};
  }
}

// The question for a missile weapon or missiles headed for a hand; returns
// the slot to fill, or -1 to abort.
int AskMissileDestination(const Item* item, int slot, bool ammunition) {
  std::string occupied;
  std::string selectable;
  ShowEquipmentList("PERSONAL EQUIPMENT", &occupied, &selectable, kFilterAll);
  // The item's own slot is offered as the alternative to the hand: missiles may go to the missiles
  // slot, launchers to the missile weapon slot. Arrows chosen for a hand while a bow is equipped
  // and the missiles slot is empty thus get the [e] choice.
  const int offer_slot = ammunition ? kMissilesPart : kMissileWeaponPart;
  const int other_slot = ammunition ? kMissileWeaponPart : kMissilesPart;
  // The other slot, when filled, must go with the item.
  const bool offer = GetItemAtBodyPart(offer_slot) == nullptr &&
                     (GetItemAtBodyPart(other_slot) == nullptr ||
                      ItemMatchesFilter(item, BodyPartFilter(offer_slot), ""));
  const std::string base = ItemBaseName(item);
  std::string extra;
  if (offer) {
    const char* them = item->pieces < 2 ? "it" : "them";
    extra = ammunition ? Format(", %s %s as ammunition", Keys("[e]quip").c_str(), them)
                       : Format(", %s %s as a missile weapon", Keys("[e]quip").c_str(), them);
  }
  MoveCursor(0, MapHeight - 3);
  ClearToBottom();
  SetTextColor(kBrown);
  PrintScreenText("Do you want to %sontinue equipping the %s in your hand instead of the %s%s or %sbort? ",
                  Keys("[c]").c_str(), base.c_str(), ammunition ? "missile slot" : "missile weapon slot",
                  extra.c_str(), Keys("[a]").c_str());
  SetCursorVisible(true);
  // E is accepted only when the prompt offered it, so the answer cannot name a filled or
  // unsuitable slot.
  const char answer = PromptUpperKeyIn(offer ? "CAE" : "CA");
  SetCursorVisible(false);
  if (answer == 'A') return -1;
  if (answer == 'E') return offer_slot;
  return slot;
}

// Decides how many pieces move: the whole stack for missiles, and for herbs or bandages in the
// tool slot; otherwise EquipItem takes a single piece.
bool TakesWholeStack(const Item* item, int slot) {
  if (slot == kMissilesPart) {
    // Comparing the item with itself asks whether it is of a sort that stacks at all.
    return CategoryOfType(item->id) == kCategoryMissiles || ItemsCanStack(item, item);
  }
  return slot == kToolPart && (IsHerb(item) || item->id == kBandage);
}

void EquipItem(Visit& visit, int slot) {
  // The refusals before the menu cost no turn, since nothing has been chosen yet.
  if (BackpackIsEmpty()) {
    Refuse(false, "You do not have anything to use in your pack.");
    return;
  }
  if (Game.StatusFlags.PCInWeb != 0) {
    Refuse(false, "Not while stuck in the %s!", StuckMaterial());
    return;
  }
  // A two-handed weapon lies in one hand slot and leaves the other empty, so the other hand has to
  // be asked before this one is filled.
  if (IsHand(slot) && HoldsTwoHandedWeapon(OtherHand(slot))) {
    Refuse(false, "Both of your hands are already full.");
    return;
  }
  if (IsRing(slot) && GetItemAtBodyPart(kGauntletsPart) != nullptr) {
    Refuse(false, "Not while you are wearing gauntlets.");
    return;
  }
  const SlotWords words = WordsForSlot(slot);
  InfoTabReaction choice;
  // The backpack menu draws its own screen; afterwards the view flags and the tab are set back to
  // the equipment screen.
  SetFullScreenView(false);
  SelectFromBackpack(&choice, Format("Select %s to %s", words.object, words.verb),
                     BodyPartFilter(slot));
  SetFullScreenView(true);
  SetItemScreenOpen(true);
  SelectInfoTab(kEquipmentInfoTab);
  if (choice.letter < 0) return;
  // The letter counts entries of the backpack as SelectFromBackpack left it after merging stacks,
  // so the item is looked up only now.
  Item* item = GetBackpackItem(choice.letter);
  // From here on the action costs a turn, even when one of the checks below refuses it. Body
  // armour is left out because its change is counted separately.
  if (slot != kBodyArmorPart) visit.action_taken = true;
  const int category = CategoryOfType(item->id);

  if (item->unpaid != 0 && IsShopRoomAt(Game.Vitals.x, Game.Vitals.y)) {
    Refuse(true, "First you should pay for this item.");
    return;
  }
  Item* girdle = GetItemAtBodyPart(kGirdlePart);
  // The armour goes under the girdle, so a cursed girdle prevents putting it on just as it
  // prevents taking it off.
  if (slot == kBodyArmorPart && girdle != nullptr && girdle->status == 0) {
    girdle->status_known = 1;
    Refuse(true, "You are not able to wear anything over the %s.", ItemName(girdle).c_str());
    return;
  }
  if (slot == kToolPart && ItemHasProperty(item, kPropertyToolUse) == 0) {
    Refuse(true, "This item has no direct use as a tool.");
    return;
  }
  const bool other_hand_busy = IsHand(slot) && GetItemAtBodyPart(OtherHand(slot)) != nullptr;
  if (category == kCategoryTwoHandedWeapons && other_hand_busy) {
    Refuse(true, "To wield a two-handed weapon you need two free hands.");
    return;
  }
  bool asked = false;
  if (other_hand_busy && (category == kCategoryMissileWeapons || category == kCategoryMissiles)) {
    // The answer may send the item to a missile slot. All the tests below then work with the new
    // slot, which is why this comes before them.
    slot = AskMissileDestination(item, slot, category == kCategoryMissiles);
    if (slot < 0) return;
    asked = true;
  }
  // Guards against holding something useless by mistake. Weapons, shields, torches and pickaxes
  // pass unasked, and so does an item whose destination the player has just confirmed.
  if (!asked && IsHand(slot) && !IsMeleeWeapon(item) && category != kCategoryShields &&
      !IsTorch(item) && TypeHasKindFlag(item->id, kKindFlagPickAxe) == 0 &&
      ConfigIsTrue("Check_Item_In_Hand")) {
    // A one-piece copy gives the name of a single item, since only one piece would be wielded.
    std::unique_ptr<Item> one = CopyItem(item);
    one->pieces = 1;
    MoveCursor(0, MapHeight - 3);
    ClearToBottom();
    PrintScreenText("Do you really want to wield the %s %s? ", ItemName(one.get()).c_str(),
                    Keys("[y/N]").c_str());
    // Enter and space count as a no, as the capital N in the prompt suggests.
    if (PromptUpperKeyIn("YN\n\r ") != 'Y') return;
  }
  if ((IsHand(slot) && (category == kCategoryShields || IsMeleeWeapon(item))) ||
      (slot == kMissileWeaponPart && category == kCategoryMissileWeapons) ||
      (slot == kHeadPart && category == kCategoryHelmets)) {
    // Putting these to their proper use makes the item known. The mark goes on the backpack entry
    // before the copy is made, so the copy carries it too.
    item->known = 1;
  }
  if (slot == kGauntletsPart) {
    for (int hand : {kLeftHandPart, kRightHandPart}) {
      Item* held = GetItemAtBodyPart(hand);
      // Gauntlets go on only over hands that can be emptied, so a cursed weapon stops them and is
      // revealed. A cursed shield is let through, as in RemoveItem.
      if (held != nullptr && held->status == 0 && CategoryOfType(held->id) != kCategoryShields) {
        held->status_known = 1;
        Refuse(true, "You do not manage to remove your %s to put on the gauntlets!",
               ItemName(held).c_str());
        return;
      }
    }
  }
  // The work is done on a copy and the backpack entry stays in place, so an interrupted armour
  // change loses nothing.
  std::unique_ptr<Item> copy = CopyItem(item);
  if (!TakesWholeStack(item, slot)) copy->pieces = 1;
  if (slot == kBodyArmorPart && CurrentLevelKind() != kLevelKindWilderness) {
    const bool done = ChangeBodyArmorOverTurns(copy.get(), "put on");
    // The armour must still be in the backpack after the turns it took.
    if (!done || !ListHasIdenticalItem(GetBackpack(), copy.get())) return;
    PrintYouMessage("are done putting on the %s.", ItemName(copy.get()).c_str());
    ForceMoreNow();
  } else if (slot == kBodyArmorPart) {
    visit.action_taken = true;
  }
  // Some items identify themselves when worn, but only in a slot where they are not out of place
  // and when nothing disturbed the change.
  if (ItemHasProperty(copy.get(), kPropertyKnownWhenWorn) != 0 &&
      !ItemDoesNotFitBodyPart(copy.get(), slot) && Turn.PCDisturbed == 0 &&
      MultiTurnState().MultiTurnActionAborted == 0) {
    Item* in_pack = item;
    IdentifyItem(copy.get());
    copy->known = 1;
    in_pack->known = 1;
  }
  // The copy says what to take: one arrow-like piece of a stack of 6 leaves 5, while a whole stack
  // takes the entry with it. This precedes filling the slot, so the pieces do not exist in both
  // places.
  RemoveItemsFromList(GetBackpack(), copy.get());
  // The unique_ptr is empty after the move, so the plain pointer is kept for the effects below;
  // the slot owns the item from then on.
  Item* placed = copy.get();
  PutItemAtBodyPart(slot, std::move(copy));
  if (IsHand(slot) && WouldPoisonOnTouch(placed)) PoisonItemOnTouch(placed);
  if ((IsHand(slot) || slot == kMissilesPart) && CanAbsorbItemMana(placed)) {
    AbsorbItemMana(placed, slot);
  }
  const std::string name = ItemName(placed);
  // PutItemAtBodyPart has already lit the torch. This tells the player in terms the PC can
  // perceive: by sight, by sound when blind, or by heat when both blind and deaf.
  if (placed->id == kEverburningTorch && (IsHand(slot) || slot == kToolPart)) {
    const char* text = !IsPCBlind()  ? "The %s lights itself."
                       : IsPCDeaf() ? "The %s heats up."
                                    : "The %s starts to sizzle.";
    PrintMessage(text, name.c_str());
  }
  const bool self_cursing = ItemHasProperty(placed, kPropertyPermanentlyCursed) != 0 ||
                            placed->prefix == kSelfLockingPrefix;
  // Missiles that are already cursed are passed over here, so the glow or locking is not told
  // again for them. In the other slots it is told each time.
  if (self_cursing && (slot != kMissilesPart || placed->status != 0)) {
    RedrawGameScreen();
    if (placed->prefix == kSelfLockingPrefix) {
      const bool plural = ItemNameIsPlural(placed);
      PrintMessage("The %s suddenly lock%s %s to your body.", name.c_str(), plural ? "" : "s",
                   plural ? "themselves" : "itself");
    } else {
      ShowItemGlow(placed, "black", "hot", 0);
    }
    // Status 0 is cursed, so from now on RemoveItem refuses to take the item off, unless it lies
    // in the missiles or tool slot.
    placed->status = 0;
  }
}

void ShowEquipmentPrompt(int may_change, const std::string& occupied, const std::string& selectable) {
  MoveCursor(0, MapHeight - 3);
  SetTextColor(kBrown);
  // The lower-case letters change a slot and the upper-case ones edit a note, so a view without
  // changes offers just the notes and the backpack.
  if (may_change != 0) {
    PrintCenteredLine(1, "%s Equip or remove item - %siew stuff",
                      Keys("[" + selectable + "]").c_str(), Keys("[V]").c_str());
  } else {
    PrintCenteredLine(1, "%siew stuff", Keys("[V]").c_str());
  }
  PrintCenteredLine(1, "%s Edit item note", Keys("[" + occupied + "]").c_str());
  const std::string navigation = InfoTabPromptText("-");
  PrintCenteredLine(0, "%s%s%s Exit", navigation.c_str(), navigation.empty() ? "" : " - ",
                    Keys("[Zz_]").c_str());
  RefreshScreen();
}

}  // namespace

void SetFullScreenView(bool covered) { full_screen_view = covered; }
bool IsFullScreenView() { return full_screen_view; }

// Heavy, clumsy armour takes longer. A pv_mod of 12 with a dv_mod of -3 gives 15 / 2 + 2 = 9
// turns; when dv_mod is at least pv_mod, the minimum of 2 remains.
int ArmorChangeTurns(const Item* item) { return std::max(0, item->pv_mod - item->dv_mod) / 2 + 2; }

// Returns -1 when no special colour applies, and the caller then picks its usual one. An unknown
// status also gives -1, so the colour does not betray a curse the player has not found.
int NiceStuffColor(const Item* item) {
  if (!ConfigIsTrue("Nice_Stuff") || item->status_known == 0 || item->id == kGoldPiece) {
    return -1;
  }
  if (item->status == kCursedStatus) return kRed;
  if (item->status == kBlessedStatus) return kGreen;
  const std::string configured = ConfigValue("Item_Status_Color");
  const int color = configured.empty() ? -1 : FindColorByName(configured);
  // A missing or misspelt colour name in the configuration falls back to cyan.
  return color >= 0 ? color : kCyan;
}

void ShowEquipmentList(const std::string& title, std::string* occupied, std::string* selectable,
                       int filter) {
  occupied->clear();
  selectable->clear();
  ClearScreen();
  MoveCursor(0, 0);
  SetTextColor(kBrown);
  // The colour, heap and name settings made for this list are undone at its end, so a return added
  // in between would leave them on for the next screen.
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  SetHeapNaming(false);
  if (IsInfoTabViewOpen()) {
    DrawInfoTabBar();
  } else {
    // The title is framed by equal runs of dashes: an 18-character title on a width of 80 gets (80
    // - 2 - 18) / 2 = 30 on each side.
    const int dashes = (MapWidth - 2 - static_cast<int>(title.size())) / 2;
    if (dashes > 0) {
      const std::string run(static_cast<size_t>(dashes), '-');
      PrintAtCursor("%s%s %s", run.c_str(), title.c_str(), run.c_str());
    } else {
      PrintAtCursor("%s", title.c_str());
    }
  }
  const int64_t weight = CarriedWeight();
  MoveCursor(0, 2);
  PrintScreenText("Total weight: %s stone%s", Keys(Format("%lld", static_cast<long long>(weight))).c_str(),
                  weight == 1 ? "" : "s");
  MoveCursor(HalfScreenWidth() - 10, 2);
  PrintScreenText("Carrying capacity: %s stones",
                  Keys(Format("%lld", static_cast<long long>(GetPCCarryingCapacity()))).c_str());
  MoveCursor(MapWidth - 9, 2);
  PrintAtCursor("Weight");

  bool short_names = false;
  bool abbreviate = false;
  // All names are measured before the first row is drawn, so that every row uses the same style.
  for (int slot = 0; slot < kBodyPartCount; ++slot) {
    const int length = static_cast<int>(ItemName(GetItemAtBodyPart(slot)).size());
    // The full slot names take up 20 columns and the short ones 7. On a width of 80, an item name
    // of 58 characters switches to short slot names, and one of 71 also turns off long custom
    // names.
    if (length + 20 >= MapWidth - 2) short_names = true;
    if (length + 7 >= MapWidth - 2) abbreviate = true;
  }
  if (abbreviate) DisableLongCustomNames();
  SetShortStatusWords(short_names);
  for (int slot = 0; slot < kBodyPartCount; ++slot) {
    const int row = 4 + slot;
    MoveCursor(0, row);
    Item* item = GetItemAtBodyPart(slot);
    // Under another filter only a held item that passes it can be chosen.
    const bool marked =
        filter == kFilterAll
            ? item != nullptr || ListHasItemMatchingFilter(GetBackpack(), BodyPartFilter(slot), "")
            : item != nullptr && ItemMatchesFilter(item, filter, "");
    const std::string slot_name = short_names ? BodyPartShortName(slot) : BodyPartName(slot);
    if (marked) {
      SetTextColor(14);
      PrintAtCursor("%c", 'a' + slot);
      SetTextColor(kBrown);
      PrintAtCursor(" - %s", slot_name.c_str());
      // Filled slots that are marked appear in both strings, lower case here and upper case in
      // `occupied`. An empty slot that the backpack could fill appears here alone.
      selectable->push_back(static_cast<char>('a' + slot));
      if (item != nullptr) occupied->push_back(static_cast<char>('A' + slot));
    } else {
      PrintAtCursor("    ");
      SetTextColor(kDarkGray);
      PrintAtCursor("%s", slot_name.c_str());
    }
    if (!short_names) {
      while (GetCursorX() < 18) PrintAtCursor(" ");
      PrintAtCursor(":");
    }
    PrintAtCursor(" ");
    const int nice = item != nullptr ? NiceStuffColor(item) : -1;
    // A status colour wins over the grey that tells selectable rows from the others.
    SetTextColor(nice >= 0 ? nice : (marked ? kLightGray : kDarkGray));
    std::string text;
    // The empty hand is explained, since EquipItem will refuse to fill it.
    if (item == nullptr && IsHand(slot) && HoldsTwoHandedWeapon(OtherHand(slot))) {
      text = "- (used up by wielding a two-handed weapon)";
    } else {
      text = ItemName(item);
    }
    const int room = MapWidth - 1 - GetCursorX();
    // Long names are cut at the right edge so that they do not run into the next row; the limit is
    // kept from going below zero.
    if (static_cast<int>(text.size()) > room) text.resize(std::max(0, room));
    PrintAtCursor("%s", text.c_str());
    if (item != nullptr) {
      const std::string weight_text =
          Format("[%llds]", static_cast<long long>(ItemWeight(item)));
      const int column = MapWidth - 3 - static_cast<int>(weight_text.size());
      // The weight stands at the right edge and is left out when the name already reaches that
      // far.
      if (GetCursorX() < column) {
        MoveCursor(column, row);
        PrintAtCursor("%s", weight_text.c_str());
      }
    }
  }
  SetShortStatusWords(false);
  if (abbreviate) EnableLongCustomNames();
  SetColoredText(false);
  SetTextColor(kLightGray);
  // The cursor is left below the list, at row 20; SelectFromEquipmentOrBackpack counts on from
  // there to place its prompt.
  MoveCursor(0, 4 + kBodyPartCount + 1);
  SetHeapNaming(true);
}

void EquipmentCommand(InfoTabReaction* result, int may_change) {
  SelectInfoTab(kEquipmentInfoTab);
  // An abort left over from earlier would otherwise close the screen after the first key.
  MultiTurnState().MultiTurnActionAborted = 0;
  SetFullScreenView(true);
  SetItemScreenOpen(true);
  Visit visit;
  *result = InfoTabReaction{};
  for (;;) {
    std::string occupied;
    std::string selectable;
    ShowEquipmentList("PERSONAL EQUIPMENT", &occupied, &selectable, kFilterAll);
    if (ShowScreenHint(kEquipmentHint)) {
      // The hint has been drawn over the list, so the list is drawn again.
      ShowEquipmentList("PERSONAL EQUIPMENT", &occupied, &selectable, kFilterAll);
    }
    ShowEquipmentPrompt(may_change, occupied, selectable);
    std::string keys = "Vv" + occupied + InfoTabKeySet();
    if (may_change != 0) keys += " " + selectable;
    const char key = PromptKeyIn(keys);
    // Letters a to o stand for slots 0 to 14. They are tested before the tab keys, and only those
    // drawn as selectable count.
    if (may_change != 0 && key >= 'a' && key < 'a' + kBodyPartCount &&
        selectable.find(key) != std::string::npos) {
      const int slot = key - 'a';
      if (GetItemAtBodyPart(slot) != nullptr) {
        RemoveItem(visit, slot);
      } else {
        EquipItem(visit, slot);
      }
    } else if (key >= 'A' && key < 'A' + kBodyPartCount && occupied.find(key) != std::string::npos) {
      // A letter in `occupied` stands for a filled slot, so the item passed on is not null.
      EditItemNote(MapHeight - 3, GetItemAtBodyPart(key - 'A'));
    } else if (key == 'V' || key == 'v') {
      InfoTabReaction stuff;
      SetFullScreenView(false);
      SelectFromBackpack(&stuff, "", kFilterAll);
      SetFullScreenView(true);
      SetItemScreenOpen(true);
      // Simply closing the backpack leads back to the equipment. Any other reaction, such as a
      // command or a change of tab, ends this screen and goes to the caller.
      if (stuff.kind == kInfoTabClose && stuff.command == kNoCommand) {
        SelectInfoTab(kEquipmentInfoTab);
      } else {
        *result = stuff;
        break;
      }
    } else {
      const InfoTabReaction reaction = InfoTabReactionForKey(key);
      if (reaction.kind < 0) FatalError("Unexpected key event: '%c'.", key);
      *result = reaction;
      break;
    }
    // An aborted armour change closes the screen, so the player can deal with whatever broke it
    // off.
    if (MultiTurnState().MultiTurnActionAborted != 0) {
      SetInfoTabReaction(result, kInfoTabClose);
      break;
    }
  }
  SetFullScreenView(false);
  SetItemScreenOpen(false);
  // Written once for the whole visit. An armour change outside the wilderness does not set the
  // mark, because its turns have already been played.
  Game.PCActionTookTime = visit.action_taken ? 1 : 0;
}

void EquipmentTabCommand(InfoTabReaction* result) {
  // The state before the visit is noted so that the event and the hint below come only when a slot
  // was newly filled, not at each visit with the items already in place.
  const bool had_tool = GetItemAtBodyPart(kToolPart) != nullptr;
  const bool had_missiles = GetItemAtBodyPart(kMissileWeaponPart) != nullptr &&
                            GetItemAtBodyPart(kMissilesPart) != nullptr;
  EquipmentCommand(result, 1);
  if (!had_tool && GetItemAtBodyPart(kToolPart) != nullptr) NotifyGameEvent(kToolEquippedEvent);
  if (!had_missiles && GetItemAtBodyPart(kMissileWeaponPart) != nullptr &&
      GetItemAtBodyPart(kMissilesPart) != nullptr) {
    OfferQuickHint(kShootHint, "shoot");
  }
}

Item* SelectFromEquipmentOrBackpack(const std::string& prompt, int* body_part, int filter) {
  *body_part = -1;
  // With nothing carried the function returns before any screen flag is set, leaving null and a
  // body part of -1, the same answer as a cancelled choice.
  if (CarriedItemGlyphs().empty()) return nullptr;
  SetItemScreenOpen(true);
  SetMapRedrawSuppressed(true);
  Item* chosen = nullptr;
  for (;;) {
    std::string occupied;
    std::string selectable;
    ShowEquipmentList(prompt, &occupied, &selectable, filter);
    MoveCursor(0, GetCursorY() + 1);
    SetTextColor(kBrown);
    SetColoredText(ConfigIsTrue("Colored_Menus"));
    PrintCenteredLine(0, "%siew stuff -- %s Choose item -- %s Exit", Keys("[V]").c_str(),
                      Keys("[" + occupied + "]").c_str(), Keys("[Z]").c_str());
    SetColoredText(false);
    RefreshScreen();
    // The slot letters end at O, so V and Z cannot clash with them. With this filter, `occupied`
    // names just the worn items that pass it.
    const char key = WaitForUpperKeyIn(occupied + "VZ ");
    if (key == 'V') {
      InfoTabReaction stuff;
      SelectFromBackpack(&stuff, prompt, filter);
      SetItemScreenOpen(true);
      // Leaving the backpack without a choice returns to the equipment list and does not cancel
      // the whole selection.
      if (stuff.letter < 0) continue;
      *body_part = kBackpackSource;
      chosen = GetBackpackItem(stuff.letter);
      break;
    }
    if (key == 'Z' || key == ' ') break;
    *body_part = key - 'A';
    chosen = GetItemAtBodyPart(*body_part);
    break;
  }
  // Every way out of the loop is a break, so both flags are reset whether or not something was
  // chosen.
  SetItemScreenOpen(false);
  SetMapRedrawSuppressed(false);
  return chosen;
}

void SelectFromBackpack(InfoTabReaction* result, const std::string& prompt, int filter) {
  // Merging frees the entries that are absorbed, so a pointer to a backpack item must not be kept
  // across this call. The letters of the menu count the merged list.
  MergeBackpackStacks();
  SelectInfoTab(kBackpackInfoTab);
  ItemListMenu(result, GetBackpack(), prompt, filter, 1);
}

void EditItemNote(int row, Item* item) {
  MoveCursor(0, row);
  ClearToEndOfLine();
  // The 38 columns hold the 17-character label and the 20 characters of a note, centred on the
  // row.
  MoveCursor((MapWidth - 38) / 2, row);
  ClearToEndOfLine();
  SetColoredText(true);
  SetTextColor(kBrown);
  PrintScreenText("Enter item note: %s", ColorCode(14).c_str());
  SetCursorVisible(true);
  const std::string note = ReadString(kNoteLength, 0);
  SetCursorVisible(false);
  SetColoredText(false);
  // Clearing the field first removes the rest of a longer old note and, as the copy stops one byte
  // short of the end, keeps the text terminated. Empty input therefore erases the note.
  std::memset(item->note, 0, sizeof(item->note));
  std::memcpy(item->note, note.data(), std::min(note.size(), sizeof(item->note) - 1));
}

}  // namespace varn
