// Hints, quick hints and the lesson ledger.
#pragma once

namespace varn {

void InitHints();
void FreeHints();

}  // namespace varn
