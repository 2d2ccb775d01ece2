// The game setups: how each game mode creates its characters.
#pragma once

namespace varn {

void ResetAllGameSetups();

}  // namespace varn
