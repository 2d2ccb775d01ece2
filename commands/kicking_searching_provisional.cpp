// For now: no search is made and no statue is kicked away; the door dialog
// opens the door at once, as its
// SPACE would.
#include "commands/kicking_searching.h"

#include "commands/doors.h"

namespace varn {

void SearchCommand(int) {}

bool DoorBumpDialog(int x, int y) {
  OpenDoorAt(x, y);
  return true;
}

int StatueKickedAway() { return 0; }

}  // namespace varn
