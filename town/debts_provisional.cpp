// For now: the guild's claim cannot be settled by talking yet; the
// conversation says so and takes no time.
#include "core/message_line.h"
#include "session/game_state.h"
#include "town/debts.h"

namespace varn {

void TalkAboutGuildDebt(Monster*) {
  PrintMessage("Not available in this version yet: %s.", "paying the merchants' guild");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
