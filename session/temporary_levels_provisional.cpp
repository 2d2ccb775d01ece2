// For now: no level is ever written to a temporary file yet, so there is nothing to remove.
#include "session/temporary_levels.h"

namespace varn {

void PurgeTemporaryLevelFiles() {}
void DeleteTemporaryLevelFiles() {}

}  // namespace varn
