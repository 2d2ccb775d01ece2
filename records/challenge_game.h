// The weekly challenge game: its rules and settings.
#pragma once

namespace varn {

// In a challenge game, the week's rule flags contain the bit.
bool HasChallengeRule(int bit);
// The challenge settings' word for trapped doors (3: as in any game).
int ChallengeDoorSetting();

}  // namespace varn
