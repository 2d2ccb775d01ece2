// Small tests of the PC's surroundings that decide whether a command makes
// sense here and now.
#pragma once

namespace varn {

// A companion travels with the PC: one waits to follow it, or one is on the
// level.
bool HasCompanions();

}  // namespace varn
