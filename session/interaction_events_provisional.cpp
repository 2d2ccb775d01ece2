// For now: no pipelines exist yet, so there is nothing to set up or free.
#include "session/interaction_events.h"

namespace varn {

void InitializeInteractionEvents() {}
void FreeInteractionEvents() {}

}  // namespace varn
