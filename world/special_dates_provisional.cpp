// For now: no day of the real calendar is special yet.
#include "world/special_dates.h"

namespace varn {

void ApplyRealDateEvents() {}

}  // namespace varn
