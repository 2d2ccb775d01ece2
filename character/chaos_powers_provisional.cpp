// For now: no corruption exists yet.
#include "character/chaos_powers.h"

namespace varn {

void InitChaosPowers() {}
void ShutdownChaosPowers() {}
bool HasCorruption(int) { return false; }
void ReopenChaosGate() {}

}  // namespace varn
