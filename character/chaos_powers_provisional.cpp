// For now: no corruption exists yet, and the gate of chaos does nothing.
#include "character/chaos_powers.h"

namespace varn {

void InitChaosPowers() {}
void ShutdownChaosPowers() {}
bool HasCorruption(int) { return false; }
void ReopenChaosGate() {}
void StepOnChaosGate() {}

}  // namespace varn
