// For now: every forge may be used, and nobody asks for a fee.
#include "world/special_inhabitants.h"

namespace varn {

int PayForgeFee() { return 1; }

}  // namespace varn
