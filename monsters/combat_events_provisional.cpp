// For now: no front end is attached, so no event is built.
#include "monsters/combat_events.h"

namespace varn {

// The senders take the same arguments as the real ones and drop them, so callers need no test for
// a front end.
void SendWeaponAttackEvent(int, int, int, int, int, int, bool, bool) {}
void SendUnarmedAttackEvent(int, int, int, int, bool, bool) {}
void SendBoltEvent(int, int, int) {}
void SendBallEvent(int, int, int) {}
void SendBallDistanceEvent(int, int, int, int) {}
void SendBreathEvent(int, int, int) {}
void SendSpellEvent(int, int, int) {}
void SendSpellDistanceEvent(int, int, int, int) {}
void SendMonsterSpellEvent(int, int, int) {}
void SendMonsterSpellTargetEvent(int, int, int) {}
void SendMentalPowerEvent(int, int, int) {}
void SendWaveEvent(int, int, int, int) {}
void SendLightEvent(int, int, int, int) {}
void SendSquareEffectEvent(int, int, int) {}
void SendDistanceEvent(int, int, int) {}
void SendItemEvent(int, int, int) {}
// The middle of the 0 to 100 range, the same value the real function gives for a square with a
// negative coordinate.
int GetEventPanning(int, int) { return 50; }

}  // namespace varn
