// For now: the village figures do not come.
#include "monsters/monster_reactions.h"

namespace varn {

void CreateCarpenter() {}
void CreateAncientSage() {}

}  // namespace varn
