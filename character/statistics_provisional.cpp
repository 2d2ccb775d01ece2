// For now: no statistics are kept yet.
#include "character/statistics.h"

namespace varn {

void InitStatistics() {}
void ShutdownStatistics() {}

}  // namespace varn
