// The figures that wait in the village for the PC's quests there.
#pragma once

namespace varn {

// The figures of the village quests, each on a random free square inside
// the box.
void CreateCarpenter();
void CreateAncientSage();

}  // namespace varn
