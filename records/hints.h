// Hints, quick hints and the lesson ledger.
#pragma once

namespace varn {

void InitHints();
void FreeHints();
// The hints for the walk commands after a walk found no way on.
void OfferLeaveLevelHint();

}  // namespace varn
