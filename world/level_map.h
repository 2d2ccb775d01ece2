// The current level: its per-square layers and their accessors.
#pragma once

namespace varn {

void InitMapper();
void FreeLevelMap();
void ResetLevelMapState();

// The tile and the feature of a square; outside the map tile 2 and no
// feature.
int GetTile(int x, int y);
int GetFeature(int x, int y);

}  // namespace varn
