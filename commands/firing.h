// Firing and throwing missiles.
#pragma once

namespace varn {

// A monster at (x, y) can be shot at now.
bool CanFireAt(int x, int y);

}  // namespace varn
