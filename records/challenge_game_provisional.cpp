// For now: no challenge game is played, so no rule is in force.
#include "records/challenge_game.h"

namespace varn {

bool HasChallengeRule(int) { return false; }

}  // namespace varn
