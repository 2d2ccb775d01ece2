// For now: nothing can be dipped yet; a dip would take one piece.
#include "items/dipping.h"

namespace varn {

bool CanDip() { return false; }
int PiecesToDip(const Item*) { return 1; }

}  // namespace varn
