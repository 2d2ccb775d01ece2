// The seven game options that customise a game and scale its score.
#pragma once

namespace varn {

void InitializeGameOptions();

}  // namespace varn
