// Operating the terrain feature under the PC: stairs, machines, levers,
// trees and handleable terrain.
#pragma once

namespace varn {

// Whether the feature under the PC can be operated now; trees count only
// with `include_trees`.
bool CanOperateFeatureHere(int include_trees);

}  // namespace varn
