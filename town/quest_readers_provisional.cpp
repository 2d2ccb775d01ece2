// For now: the deeds of the ice queen's and the dwarves' of old quests are
// never done, and no level keeps an omen countdown.
#include "town/quests.h"

namespace varn {

int JarlSlain() { return 0; }
int IceQueenDiplomatState() { return 0; }
int HeartCorrupted() { return 0; }
int HeartDamageRepaired() { return 0; }
void AdvanceLevelOmenCountdown() {}

}  // namespace varn
