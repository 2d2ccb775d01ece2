// For now: carried items neither change each turn nor scatter, and give no
// feelings; kicking items is not available; no shop is attended, so no
// unpaid item is ever carried out of one.
#include "items/item_events.h"

#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

void UpdateCarriedItemsEachTurn() {}
int StealUnpaidItems() { return 0; }
void CheckItemFeelings() {}
void ScatterCarriedItems() {}

void KickItems(int, int, int) {
  PrintMessage("Not available in this version yet: %s.", "kicking items");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
