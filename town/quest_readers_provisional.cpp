// For now: the deeds of the dwarves' of old quests are never done, and no
// level keeps an omen countdown.
#include "town/quests.h"

namespace varn {

int HeartCorrupted() { return 0; }
int HeartDamageRepaired() { return 0; }
void AdvanceLevelOmenCountdown() {}

}  // namespace varn
