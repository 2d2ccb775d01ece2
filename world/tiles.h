// Terrain tiles and features: codes and classes.
#pragma once

namespace varn {

// The tile is wall-like, or the square lies outside the map.
bool IsWallAt(int x, int y);

}  // namespace varn
