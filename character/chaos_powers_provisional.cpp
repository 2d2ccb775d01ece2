// For now: corruption points are added and held within 0 .. the 19th
// threshold, without the scaling of gains or any level change; the gates
// of chaos and the corrupted senses do nothing yet, and a Chaos Knight
// starts uncorrupted.
#include <algorithm>

#include "character/chaos_powers.h"
#include "session/game_state.h"

namespace varn {

void AddCorruptionPoints(int64_t amount) {
  int64_t& points = Game.Corruption.corruptionPoints;
  const int64_t top = CorruptionThresholdTable[kMaxCorruptionLevel - 1];
  points = std::clamp<int64_t>(points + std::clamp<int64_t>(amount, -top, top), 0, top);
}

void GiveChaosKnightStartingCorruption() {}
void StepOnChaosGate() {}
void ReopenChaosGate() {}
void SensesWhileWalking() {}

}  // namespace varn
