// Searches over the level map.
#pragma once

namespace varn {

// The first square with the feature, column by column; (-1, -1) and false
// when there is none.
bool FindFeature(int feature, int* x, int* y);

}  // namespace varn
