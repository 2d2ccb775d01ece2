/*
 * Holds the shared turn flags and answers unavailable commands with a message.
 */
#include "session/turn_flags.h"

#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

TurnFlags Turn;

void ReportCommandNotAvailable(CommandId command) {
  ReportNotAvailable(KeymapCommandDescription(command));
}

void ReportNotAvailable(const char* what) {
  PrintMessage("Not available in this version yet: %s.", what);
  // At zero, DoAct charges no energy and lets the player act again at once.
  Game.PCActionTookTime = 0;
}

}  // namespace varn
