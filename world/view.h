// What the PC sees, and drawing the map.
#pragma once

namespace varn {

// Recomputes what the PC sees from its square and redraws what changed.
void UpdateView();
// Draws the whole level map.
void DrawMap();

}  // namespace varn
