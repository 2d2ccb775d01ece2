// For now: power points change within their bounds; no level is gained by
// experience yet.
#include <algorithm>

#include "character/experience.h"
#include "character/status_lines.h"
#include "session/game_state.h"

namespace varn {

void AddPCPowerPoints(int delta) {
  const int64_t points = static_cast<int64_t>(Game.PowerPoints.powerPoints) + delta;
  Game.PowerPoints.powerPoints =
      static_cast<int32_t>(std::clamp<int64_t>(points, 0, GetPCMaxPowerPoints()));
  StatusRedrawFlags.power = 1;
}

void UpdatePCLevel() {}

}  // namespace varn
