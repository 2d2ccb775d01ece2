// For now: no death of a special figure has consequences yet.
#include "monsters/kill_records.h"

namespace varn {

void HandleSpecialVictim(const Monster*, int) {}

}  // namespace varn
