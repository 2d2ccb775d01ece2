// For now: there is no map to see or draw.
#include "world/view.h"

namespace varn {

void UpdateView() {}
void DrawMap() {}

}  // namespace varn
