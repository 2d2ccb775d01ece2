// For now: no encounter happens; the local map counts as forest. The start
// square is only kept. The areas of the wilderness squares are not there
// yet, and the player is told so.
#include "session/turn_flags.h"
#include "world/wilderness.h"


namespace varn {

namespace {
int start_x = -1;
int start_y = -1;
}  // namespace

int EncounterTerrain() { return 18; }
int WildernessEncounter() { return 0; }

void SetWildernessStartSquare(int x, int y) {
  start_x = x;
  start_y = y;
}

void GetWildernessStartSquare(int* x, int* y) {
  *x = start_x;
  *y = start_y;
}

void EnterJungle() { ReportNotAvailable("the endless jungle"); }
void EnterEmptyWildernessArea() { ReportNotAvailable("the areas of the wilderness"); }

}  // namespace varn
