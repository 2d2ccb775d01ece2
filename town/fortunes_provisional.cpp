// For now: every fortune is the same one, and a cookie holds none.
#include "town/fortunes.h"

namespace varn {

std::string RandomFortune(int) { return "A door you pass twice was never really closed"; }

void EatFortuneCookie(Item*) {}

}  // namespace varn
