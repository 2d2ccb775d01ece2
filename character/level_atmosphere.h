// The level's atmosphere around the PC: shopkeepers greeting and seeing off
// the PC, hints near wares and the level's own sounds.
#pragma once

namespace varn {

// Once per action of the PC.
void UpdateLevelAtmosphere();

}  // namespace varn
