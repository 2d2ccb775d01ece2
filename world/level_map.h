// The current level: its per-square layers and their accessors.
#pragma once

namespace varn {

void InitMapper();
void FreeLevelMap();
void ResetLevelMapState();

}  // namespace varn
