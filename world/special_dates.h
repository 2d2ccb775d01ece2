// Real-date events: what the game does on a few days of the real calendar.
#pragma once

namespace varn {

// The real date's gifts and plagues for a new game on its first turn.
void ApplyRealDateEvents();

}  // namespace varn
