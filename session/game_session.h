// The game session: the turn loop over the event pipelines.
#pragma once

#include <cstdint>

namespace varn {

void PlayGameSession();

// The running session continues a saved game (1) rather than a new one.
extern int32_t SessionResumed;

}  // namespace varn
