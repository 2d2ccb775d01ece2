// For now: there is no map, so no feature is found.
#include "world/map_queries.h"

namespace varn {

bool FindFeature(int, int* x, int* y) {
  *x = -1;
  *y = -1;
  return false;
}

}  // namespace varn
