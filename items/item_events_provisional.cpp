// For now: of the item events only the choice by status and taking items
// from a square; carried items neither change each turn nor scatter, and
// give no feelings; kicking items is not available and hands poison nothing.
#include "items/item_events.h"

#include "core/message_line.h"
#include "items/item_list.h"
#include "session/game_state.h"

namespace varn {

int SelectByItemStatus(const Item* item, int blessed, int uncursed, int cursed) {
  if (item->status == 2) return blessed;
  return item->status == 1 ? uncursed : cursed;
}

void TakeItemsFromSquare(int x, int y, const Item* item) { RemoveItemsAt(x, y, item); }

void UpdateCarriedItemsEachTurn() {}
void CheckItemFeelings() {}
void ScatterCarriedItems() {}

void KickItems(int, int, int) {
  PrintMessage("Not available in this version yet: %s.", "kicking items");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
