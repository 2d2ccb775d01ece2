// The weekly challenge game and its rules.
#pragma once

namespace varn {

// In a challenge game, the week's rule flags contain the bit.
bool HasChallengeRule(int rule);
// The challenge settings' word for trapped doors (3: as in any game).
int ChallengeDoorSetting();
// The challenge settings' word for floor traps (3: as in any game).
int ChallengeTrapSetting();

}  // namespace varn
