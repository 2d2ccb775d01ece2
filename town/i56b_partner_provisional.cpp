// For now: kicking a magic statue is not available yet, and spells and wands
// leave statues alone.
#include "core/message_line.h"
#include "session/game_state.h"
#include "town/magic_statues.h"

namespace varn {

void CastSpellAtStatue(int) {}
void ZapWandAtStatue(const Item*) {}

int KickStatue(int, int) {
  PrintMessage("Not available in this version yet: %s.", "kicking statues");
  Game.PCActionTookTime = 0;
  return 1;
}

}  // namespace varn
