// Arrival messages and the effects of a level on the PC.
#pragma once

namespace varn {

// The current level's environment acts, once every 1000 time units.
void ApplyLevelEnvironment();

}  // namespace varn
