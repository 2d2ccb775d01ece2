// For now: the PC hears everything.
#include "character/status.h"

namespace varn {

int IsPCDeaf() { return 0; }

}  // namespace varn
