// The weekly challenge game and its rules.
#pragma once

#include <string>

namespace varn {

// In a challenge game, the week's rule flags contain the bit.
bool HasChallengeRule(int rule);
// The challenge settings' word for trapped doors (3: as in any game).
int ChallengeDoorSetting();
// The PC's race and profession in four letters ("DwFi"), for the compact
// status line.
std::string PCRaceClassCode();

}  // namespace varn
