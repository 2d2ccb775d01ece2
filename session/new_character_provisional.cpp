// For now: the wizard's character cannot be completed yet; the player is
// told so and the main menu comes back.
#include "core/random.h"
#include "core/terminal.h"
#include "session/character_creation.h"
#include "session/game_modes.h"
#include "session/game_state.h"
#include "session/new_character.h"
#include "world/calendar.h"

namespace varn {

bool CompleteNewCharacter() {
  Game.CharacterCreationActive = 0;
  RememberedFateStarSign = kNoStarSign;
  if (IsChallengeGame()) SetLcgMode(0);
  ShowScreenNotice("New Game",
                   "Your character is chosen, but the rest of a new game is not available in this "
                   "version yet.");
  return false;
}

}  // namespace varn
