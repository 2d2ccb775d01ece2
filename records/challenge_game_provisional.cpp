// For now: no challenge game is played, so no rule is in force and doors and
// floors are trapped as in any game.
#include "records/challenge_game.h"

namespace varn {

bool HasChallengeRule(int) { return false; }
int ChallengeDoorSetting() { return 3; }
int ChallengeTrapSetting() { return 3; }

}  // namespace varn
