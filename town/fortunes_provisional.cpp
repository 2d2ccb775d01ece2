// For now: every fortune is the same one.
#include "town/fortunes.h"

namespace varn {

std::string RandomFortune() { return "A door you pass twice was never really closed"; }

}  // namespace varn
