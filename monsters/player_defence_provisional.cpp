// For now: the bare base DV, without attributes, skills or armour, and no PV.
#include "monsters/player_defence.h"

namespace varn {

int GetPCBaseDV() { return 10; }
int GetPCDV() { return GetPCBaseDV(); }
int GetPCPV() { return 0; }

}  // namespace varn
