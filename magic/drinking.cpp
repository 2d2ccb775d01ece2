// The drink command: the guard, the pool under the PC, the choice of the
// potion, the shop's veto, and taking exactly one piece to drink.
#include "magic/drinking.h"

#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/chaos_powers.h"
#include "character/info_tabs.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_naming.h"
#include "state/game_accessors.h"
#include "state/item_record.h"
#include "magic/consumables.h"
#include "magic/potion_effects.h"
#include "monsters/companions.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/pools.h"
#include "town/shop_watch.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

// Drinking narrows down in stages: DrinkCommand screens the PC's state and offers the pool,
// SelectPotionToDrink settles on an item and where it is carried, and DrinkPotion splits off one
// piece and applies its effect. The shop's veto comes at the start of that last stage, while the
// stack is still whole. A preselected item lives in shared state and serves one selection.
// Refusals before the last stage give the turn back through TakeNoTime.
bool ShopForbidsDrinking(const Item* item) {
  if (item->unpaid == 0 || !IsShopRoomAt(PCX(), PCY()) || !IsShopAttended()) return false;
  // Being invisible is not enough: a theft that is noticed still brings the veto.
  if (IsPCInvisible() && IsTheftUnnoticed()) return false;
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  // The null test comes first, so the -1 coordinates are not looked up when there is no keeper.
  const std::string speaker = keeper != nullptr && PCCanSeeSquare(x, y) ? GetMonsterSubjectName(keeper)
                                                                        : "A voice in your head";
  PrintQuotingMessage("%s booms: \"DO NOT TRY THIS AGAIN!\".", speaker.c_str());
  EndMessageLine();
  PrintMessage("Some invisible force prevents you from utilizing the %s.", ItemName(item).c_str());
  return true;
}

// Only the first argument differs from the check in DrinkCommand, so a change to the others
// belongs in both.
bool CanDrinkInState() { return CheckActionPossible(1, 1, 1, 1, 1, 1, 1, 0) != 0; }

bool CanDrink() {
  if (!CanDrinkInState()) return false;
  const bool has_drink =
      BackpackHasCategory(kCategoryPotions) || GetFeature(PCX(), PCY()) == kFeaturePool;
  return has_drink && !IsPCStunned();
}

void DrinkCommand() {
  if (CheckActionPossible(0, 1, 1, 1, 1, 1, 1, 0) == 0) {
    TakeNoTime();
    return;
  }
  // Declining the pool falls through to the choice of a potion.
  if (GetFeature(PCX(), PCY()) == kFeaturePool && AskDoYouWant("drink from the pool", 1)) {
    DrinkFromPool(PCX(), PCY());
    return;
  }
  SelectPotionToDrink();
}

void SelectPotionToDrink() {
  // Both values are read before the clearing, and the clearing precedes every return, so a refused
  // drink leaves no stale item for the next command.
  Item* item = GetPreselectedItem();
  int source = GetPreselectedItemSource();
  ClearPreselectedItem();
  // A preselected item passes even when the backpack holds no potions.
  if (item == nullptr && !BackpackHasCategory(kCategoryPotions)) {
    PrintYouMessage("don't have anything to drink.");
    TakeNoTime();
    return;
  }
  if (IsPCStunned()) {
    PrintMessage("Your hands shake too much to open a potion.");
    TakeNoTime();
    return;
  }
  if (item == nullptr) {
    InfoTabReaction choice;
    SelectFromBackpack(&choice, "Select a potion to drink", kCategoryPotions);
    // A negative letter means nothing was chosen.
    if (choice.letter < 0) {
      RedrawGameScreen();
      TakeNoTime();
      return;
    }
    item = GetBackpackItem(choice.letter);
    source = kBackpackSource;
  }
  RedrawGameScreen();
  DrinkPotion(item, source);
}

void DrinkPotion(Item* item, int source) {
  if (ShopForbidsDrinking(item)) return;
  if (item->id == kPhialOfDuzodudav) {
    PrintMessage("The %s is empty.", ItemName(item).c_str());
    return;
  }
  // The piece leaves its stack first: poisonous hands spoil only the piece
  // that is drunk, and the stack is still found by its unchanged looks.
  std::unique_ptr<Item> piece = TakeOneItemFromCarried(item, source);
  if (PCHasPoisonousHands() && !IsArtifact(piece.get())) PoisonItem(piece.get());
  // The piece is destroyed when this function returns, so the effect must not keep the pointer.
  DrinkPotionEffect(piece.get());
}

}  // namespace varn
