// For now: alchemy keeps no state yet, so there are no recipes to shuffle or
// know, and mixing is not available yet (at no cost).
#include "core/message_line.h"
#include "items/alchemy.h"
#include "session/game_state.h"

namespace varn {

void FreeAlchemy() {}
void ShuffleRecipes() {}
bool KnowsAnyRecipe() { return false; }

void AlchemyCommand() {
  PrintMessage("Not available in this version yet: %s.", "alchemy");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
