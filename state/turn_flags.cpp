#include "state/turn_flags.h"

namespace varn {

TurnFlags Turn;

}  // namespace varn
