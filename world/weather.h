// Weather and the open sky.
#pragma once

namespace varn {

// Whether a square of the current level lies under the open sky.
bool IsOutdoorsAt(int x, int y);

}  // namespace varn
