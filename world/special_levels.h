// The designed locations built from fixed character maps.
#pragma once

namespace varn {

// Builds the current level from its map and places its inhabitants.
void BuildSpecialLevel();

}  // namespace varn
