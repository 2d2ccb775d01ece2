// For now: the PC can neither leave an area nor enter a location; the player
// is told so and the action takes no time.
#include "commands/wilderness_locations.h"

#include "commands/player_turn.h"

namespace varn {

void LeaveArea() { ReportNotAvailable("leaving the area"); }
void EnterLocation() { ReportNotAvailable("entering locations"); }

}  // namespace varn
