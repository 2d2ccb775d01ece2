// Volcanic eruptions and magma.
#pragma once

namespace varn {

// The magma of the current level flows and burns.
void ApplyMagmaToSquares();

}  // namespace varn
