// For now: no statue exists yet, so none has anything to say or to
// give.
#include "town/magic_statues.h"

namespace varn {

void InitializeMagicStatues() {}
void FreeMagicStatues() {}
void DescribeMagicStatue(int, int) {}
void WaitAtStatue() {}

}  // namespace varn
