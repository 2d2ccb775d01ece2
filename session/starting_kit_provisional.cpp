// For now: no starting kit is handed out yet, so its item filter stays off.
#include "session/starting_kit.h"

namespace varn {

int32_t StartingKitItemFilter = 0;

}  // namespace varn
