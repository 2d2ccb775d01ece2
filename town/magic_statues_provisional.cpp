// For now: no statue exists yet.
#include "town/magic_statues.h"

namespace varn {

void InitializeMagicStatues() {}
void FreeMagicStatues() {}

}  // namespace varn
