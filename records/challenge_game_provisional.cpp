// For now: no challenge has rules, and doors are trapped as in any game.
#include "records/challenge_game.h"

namespace varn {

bool HasChallengeRule(int) { return false; }
int ChallengeDoorSetting() { return 3; }

}  // namespace varn
