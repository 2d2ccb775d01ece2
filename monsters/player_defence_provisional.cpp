// For now: the bare base DV and no protection, without attributes, skills,
// tactic or armour.
#include "monsters/player_defence.h"

namespace varn {

int GetPCBaseDV() { return 10; }
int GetPCDV() { return 10; }
int GetPCPV() { return 0; }

}  // namespace varn
