// The handle command: the PC works the terrain feature it stands on,
// climbing stairs, pulling levers, shaking trees or entering handleable
// terrain.
#pragma once

namespace varn {

// The command procedure of "Handle something".
void OperateFeature();
// Whether the command applies at the PC's square now; trees count only
// with `include_trees`.
bool CanOperateFeatureHere(int include_trees);

}  // namespace varn
