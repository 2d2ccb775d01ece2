#include "character/talents.h"

#include "session/game_state.h"

namespace varn {

bool PCHasTalent(int talent) {
  return talent >= 0 && talent < kTalentCount && Game.PCTalents[talent] != 0;
}

}  // namespace varn
