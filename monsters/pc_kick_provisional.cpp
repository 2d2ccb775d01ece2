// For now: kicking a monster is not possible yet; the player is told so and
// the kick costs no time.
#include "core/message_line.h"
#include "monsters/pc_melee.h"
#include "session/game_state.h"

namespace varn {

void PCKickMonsterAt(int, int) {
  PrintMessage("Not available in this version yet: %s.", "kicking monsters");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
