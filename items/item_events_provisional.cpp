// For now: carried items neither scatter nor give feelings; kicking items is
// not available; the stone of the ages takes the years without a word.
#include "items/item_events.h"

#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

void StoneOfAgesAbsorbsAgeing(Item*, int) {}
void CheckItemFeelings() {}
void ScatterCarriedItems() {}

void KickItems(int, int, int) {
  PrintMessage("Not available in this version yet: %s.", "kicking items");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
