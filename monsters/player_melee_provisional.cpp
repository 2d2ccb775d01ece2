// For now: the PC cannot fight in melee yet; the player is told so and the
// attack takes no time.
#include "monsters/player_melee.h"

#include "commands/player_turn.h"

namespace varn {

void PCMeleeAttackAt(int, int) { ReportNotAvailable("melee attacks"); }

}  // namespace varn
