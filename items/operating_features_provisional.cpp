// For now: no terrain feature can be operated yet.
#include "items/operating_features.h"

namespace varn {

bool CanOperateFeatureHere(int) { return false; }

}  // namespace varn
