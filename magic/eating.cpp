// The eat command: choosing the food (the floor first, then the backpack),
// the meal that lasts several turns, and what the meal leaves behind.
#include "magic/eating.h"

#include <string>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/hunger_states.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/code_sets.h"
#include "core/message_line.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "items/item_naming.h"
#include "monsters/companions.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_speech.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// Corpses of these monster kinds are refused by a dwarf who isn't starving; RefusesCorpse compares
// them with the corpse's special value.
constexpr int kDwarfKinds[] = {46, 96, 97, 98, 100, 356};
constexpr int kOrcKinds[] = {1, 17, 121, 122, 212, 224, 349, 350, 432, 433};

// Gargoyles and margoyles leave a rock behind in the stomach's place.
bool IsPetrifiedFlesh(int kind) { return kind == kGargoyle || kind == kMargoyle; }

// The list starts with a head that holds no item, hence head->next. The pointer is compared first
// and the uid read only once the item is found in the list, so a pointer to an item that is gone
// is not followed. The uid then catches a different item living at the same address.
bool IsNode(ItemListNode* head, const Item* item, int uid) {
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
    if (node->item == item) return item->uid == uid;
  }
  return false;
}

// After a meal of several turns the chosen item is looked for again where
// the PC kept it: the turns in between may have taken it away.
bool IsStillCarriedOrHere(const Item* item, int uid) {
  if (IsNode(GetBackpack(), item, uid)) return true;
  for (int part = 0; part < kBodyPartCount; ++part) {
    // As in IsNode, the item is read only after its pointer has been found in the slot.
    if (GetItemAtBodyPart(part) == item) return item->uid == uid;
  }
  return HasItemsAt(PCX(), PCY()) && IsNode(GetItemListAt(PCX(), PCY()), item, uid);
}

// The race taboos of flesh; a refusal is said here. A Troll eats anything.
bool RefusesCorpse(int kind) {
  const int race = Game.Identity.race;
  if (race == kTroll) return false;
  const bool starving = GetPCHungerState() >= kStarvingState;
  // This taboo comes before any look at hunger, so even a starving Hurthling refuses.
  if (race == kHurthling && kind == kBlackHurthling) {
    PrintYouMessage("%s", GetPCAlignmentGroup() == kChaoticGroup
                              ? "won't eat another member of your race, especially not one "
                                "who shared so many of your views."
                              : "won't eat a member of your race -- even if it was evil!");
    return true;
  }
  // The ultimate doppelganger is refused even when starving; the two lesser ones become acceptable
  // then.
  if (kind == kUltimateDoppelganger || (!starving && (kind == kDoppelganger ||
                                                      kind == kGreaterDoppelganger))) {
    PrintYouMessage("won't eat yourself!");
    return true;
  }
  // The taboos below concern only dwarves, and starvation lifts them.
  if (race != kDwarf || starving) return false;
  if (IsOneOf(kind, kDwarfKinds)) {
    PrintYouMessage("would never eat members of your own race.");
    return true;
  }
  if (IsOneOf(kind, kOrcKinds)) {
    PrintMessage("No self-respecting dwarf would do that!");
    return true;
  }
  return false;
}

// Clears the action flag as well, so a failed attempt to eat doesn't cost the PC a turn.
void SayNothingEdible() {
  PrintYouMessage("don't own anything edible!");
  Game.PCActionTookTime = 0;
}

// One piece leaves the place the eaten food came from.
void RemoveEatenPiece(Item* item, int source) {
  // A source that is a body part index means the item was held or worn there; any other value is
  // taken as the backpack. If the item has left its place, nothing is removed.
  if (source >= 0 && source < kBodyPartCount) {
    if (GetItemAtBodyPart(source) != item) return;
    if (item->pieces <= 1) {
      DeleteItemAtBodyPart(source);
    } else {
      --item->pieces;
    }
    return;
  }
  if (!IsNode(GetBackpack(), item, item->uid)) return;
  if (item->pieces <= 1) {
    DeleteItemFromBackpack(item);
  } else {
    --item->pieces;
  }
}

// Food from the PC's square. True when the menu was answered (eaten or
// not); false when it was aborted and the backpack is to be tried.
bool EatFromFloor() {
  // The chosen piece leaves the pile before the meal starts and is eaten as a separate copy. If
  // ConsumeFood returns null, that copy is put back on the square.
  ItemListNode* pile = GetItemListAt(PCX(), PCY());
  InfoTabReaction choice;
  ItemListMenu(&choice, pile, "Select an item to eat from the ground", kCategoryFood, 0);
  // The list covered the map; the meal's messages (or the backpack's
  // refusal) come on the game screen.
  RedrawGameScreen();
  const int chosen = choice.letter;
  if (chosen < 0) return false;
  // A guardian's refusal counts as an answer, so the backpack isn't offered afterwards.
  if (GuardianForbidsAction("EAT", "eat", PCX(), PCY()) != 0) return true;
  const Item* lying = GetListItem(pile, chosen);
  std::unique_ptr<Item> piece = CopyItem(lying);
  piece->pieces = 1;
  // The square is remembered because the piece must go back to where it lay, even if the PC is
  // elsewhere when the meal breaks off.
  const int x = PCX();
  const int y = PCY();
  TakeItemsFromSquare(x, y, piece.get());
  PoisonItemOnTouch(piece.get());
  // Tells ConsumeFood that this item belongs to the caller and is in no list, so it must not be
  // searched for after the meal.
  Game.EatingInProgress = 1;
  std::unique_ptr<Item> eaten = ConsumeFood(piece.get());
  Game.EatingInProgress = 0;
  if (eaten == nullptr) AddItemAt(x, y, std::move(piece));
  return true;
}

// A preselected item skips the menu and keeps its own source. Backing out of the menu costs no
// time.
void EatFromBackpack(Item* preselected, int source) {
  Item* food = preselected;
  if (food == nullptr) {
    if (BackpackHasNoFood()) {
      SayNothingEdible();
      return;
    }
    InfoTabReaction choice;
    SelectFromBackpack(&choice, "Select your next meal", kCategoryFood);
    const int chosen = choice.letter;
    if (chosen < 0) {
      RedrawGameScreen();
      Game.PCActionTookTime = 0;
      return;
    }
    food = GetBackpackItem(chosen);
    source = kBackpackSource;
  }
  RedrawGameScreen();
  // Read before the meal, because the food may no longer exist when ConsumeFood returns.
  const int uid = food->uid;
  std::unique_ptr<Item> eaten = ConsumeFood(food);
  // Both tests guard the removal: nothing is taken for a meal that failed, or when the item
  // vanished during the turns it lasted.
  if (eaten == nullptr || !IsStillCarriedOrHere(food, uid)) return;
  RemoveEatenPiece(food, source);
}

}  // namespace

bool CanEat() {
  const bool has_food = GetPreselectedItem() != nullptr || !BackpackHasNoFood() ||
                        !HasNoFoodAt(PCX(), PCY());
  return has_food && Game.StatusFlags.PCInWeb == 0 && GetPCHungerState() != kBloatedState;
}

void EatCommand() {
  ChooseFoodToEat();
  StatusRedrawFlags.all = 1;
}

void ChooseFoodToEat() {
  Item* preselected = GetPreselectedItem();
  const int source = GetPreselectedItemSource();
  // The selection is read first and then cleared at once, so it can't carry over to a later
  // command, whatever happens below.
  ClearPreselectedItem();
  if (preselected == nullptr && BackpackHasNoFood() && HasNoFoodAt(PCX(), PCY())) {
    SayNothingEdible();
    return;
  }
  if (Game.StatusFlags.PCInWeb != 0) {
    PrintYouMessage("try to eat something but fail due to the %s holding you in place!",
                    IsPCBlind() ? "sticky mess" : "webs");
    Game.PCActionTookTime = 0;
    return;
  }
  // A preselected item goes straight past the floor. False means the floor menu was aborted, and
  // then the backpack gets its turn.
  if (preselected == nullptr && !HasNoFoodAt(PCX(), PCY()) && EatFromFloor()) return;
  EatFromBackpack(preselected, source);
}

// Each limit belongs to the longer meal: 999 takes 4 turns and 1000 takes 8. Zero or negative
// nutrition still takes one turn.
int MealTurns(int nutrition) {
  if (nutrition >= 2000) return 12;
  if (nutrition >= 1000) return 8;
  if (nutrition >= 500) return 4;
  if (nutrition >= 100) return 2;
  return 1;
}

// First come the refusals, then the turns of eating, then the effect, which works on a one-piece
// copy so that it doesn't depend on the original still being there. The caller's item loses no
// piece here; removing it is left to the caller, guided by whether the result is null.
std::unique_ptr<Item> ConsumeFood(Item* item) {
  if (item->unpaid != 0 && IsShopAttended()) {
    int x = 0;
    int y = 0;
    const Monster* shopkeeper = FindShopkeeper(&x, &y);
    if (shopkeeper != nullptr) {
      MonsterOrVoiceSays(shopkeeper, GetMonsterSoundVerb(shopkeeper).c_str(),
                         "A voice in your head shouts", "%s", "Keep your fingers off that!");
    }
    return nullptr;
  }
  // Happens before the refusals below, so food that is then refused stays cursed.
  if (PCHasPoisonousHands()) item->status = kCursedStatus;
  if (item->id == kCorpse && RefusesCorpse(item->special)) return nullptr;
  if (item->id == kBone && Game.Identity.race != kTroll) {
    PrintMessage("Too hard.");
    return nullptr;
  }
  // Exactly 2500 still allows another meal; the test looks at the nutrition before eating, not at
  // what the meal would add.
  if (Game.Misc.nutrition > 2500) {
    PrintYouMessage("are too full to eat this right now.");
    return nullptr;
  }
  const int turns = MealTurns(ItemNutrition(item));
  if (IsPCConfused()) {
    PrintMessage("Your wandering mind fumbles all attempts to gobble up food!");
    return nullptr;
  }
  std::unique_ptr<Item> piece = CopyItem(item);
  piece->pieces = 1;
  const std::string name = ItemName(piece.get());
  const int uid = item->uid;
  // In the wilderness the meal is over at once: no turns run, so it can't be interrupted, and no
  // watching monsters are enraged.
  if (CurrentLevelKind() == kLevelKindWilderness) {
    PrintYouMessage("consume the %s.", name.c_str());
  } else {
    PrintYouMessage("start to consume the %s.", name.c_str());
    if (piece->id == kCorpse && IsValidMonsterType(piece->special)) {
      EnrageWatchingMonsters(piece->special);
    }
    SetUpkeepWarningsEnabled(0);
    // The flag is already 1 for a floor piece and must still be so at the check near the end.
    // Saving and restoring it keeps that, while a backpack meal goes back to its former value.
    const int floor_piece = Game.EatingInProgress;
    Game.EatingInProgress = 1;
    RunMultiTurnAction(turns, Format("continue to eat the %s", name.c_str()));
    Game.EatingInProgress = floor_piece;
    // Must come before the test for an interrupted meal, or its early return would leave the
    // warnings switched off.
    SetUpkeepWarningsEnabled(1);
    // An interrupted meal gives neither nutrition nor effect, and the null tells the caller to
    // keep the food.
    if (MultiTurnState().MultiTurnActionStopped != 0 ||
        MultiTurnState().MultiTurnActionAborted != 0)
      return nullptr;
    PrintYouMessage("are done eating the %s.", name.c_str());
  }
  EatFoodEffect(piece.get());
  if (piece->id == kCorpse && IsPetrifiedFlesh(piece->special)) {
    std::unique_ptr<Item> rock = CreateItem(kRock);
    rock->pieces = 1;
    AddItemToBackpack(std::move(rock));
  }
  // A floor piece is the caller's own copy; anything else must still be there.
  if (Game.EatingInProgress != 0 || IsStillCarriedOrHere(item, uid)) {
    // What eating revealed was recorded on the copy; this passes it on to the rest of the pile the
    // piece came from.
    item->known = piece->known;
    item->status_known = piece->status_known;
    item->status = piece->status;
  }
  return piece;
}

}  // namespace varn
