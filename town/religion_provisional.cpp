// For now: religion keeps no state yet.
#include "town/religion.h"

namespace varn {

void InitializeReligion() {}
void FinishReligion() {}

}  // namespace varn
