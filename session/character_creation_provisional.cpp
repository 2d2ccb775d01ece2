// For now: characters cannot be created yet; the player is told so and the
// menu comes back.
#include "core/terminal.h"
#include "session/character_creation.h"

namespace varn {

bool RunCharacterCreation() {
  ShowScreenNotice("New Game", "Creating a new character is not available in this version yet.");
  return false;
}

}  // namespace varn
