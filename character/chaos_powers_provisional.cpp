// For now: no corruption exists yet.
#include "character/chaos_powers.h"

namespace varn {

void InitChaosPowers() {}
void ShutdownChaosPowers() {}

}  // namespace varn
