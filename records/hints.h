// Hints, quick hints and the lesson ledger.
#pragma once

namespace varn {

void InitHints();
void FreeHints();

// Offers quick hint `number`, whose text names the keys for `action`.
void OfferQuickHint(int number, const char* action);

}  // namespace varn
