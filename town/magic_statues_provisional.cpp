// For now: no statue exists yet, so none has anything to say.
#include "town/magic_statues.h"

namespace varn {

void InitializeMagicStatues() {}
void FreeMagicStatues() {}
void DescribeMagicStatue(int, int) {}

}  // namespace varn
