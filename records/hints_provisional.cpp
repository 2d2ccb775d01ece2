// For now: no hint exists yet.
#include "records/hints.h"

namespace varn {

void InitHints() {}
void FreeHints() {}
void OfferLeaveLevelHint() {}

}  // namespace varn
