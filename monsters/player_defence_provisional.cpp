// For now: the bare base DV, without attributes, skills or armour.
#include "monsters/player_defence.h"

namespace varn {

int GetPCBaseDV() { return 10; }

}  // namespace varn
