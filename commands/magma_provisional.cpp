// For now: no level has magma yet.
#include "commands/magma.h"

namespace varn {

void ApplyMagmaToSquares() {}

}  // namespace varn
