// Hints, quick hints and the lesson ledger.
#pragma once

namespace varn {

void InitHints();
void FreeHints();
// The hints for the walk commands after a walk found no way on.
void OfferLeaveLevelHint();

// Offers quick hint `number`, whose text names the keys for `action`.
void OfferQuickHint(int number, const char* action);

}  // namespace varn
