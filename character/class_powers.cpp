#include "character/class_powers.h"

#include "session/game_state.h"

namespace varn {

bool PCHasClassPowers() {
  const int profession = Game.Identity.classIndex;
  return profession == kMindcrafter || profession == kNecromancer || Game.Vitals.level > 5;
}

}  // namespace varn
