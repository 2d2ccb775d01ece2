// For now: the turns are counted and the dynamic field of the status lines
// is marked; no upkeep and no timed event runs yet, so the papyrus scroll
// never appears.
#include "character/upkeep.h"

#include "character/status_lines.h"
#include "session/game_state.h"

namespace varn {

void RunPCTurnUpkeep() {}

void AdvancePCTurnCounters() {
  ++Game.Vitals.turnCounter;
  ++Game.Vitals.turnCounterOnLevel;
  StatusRedrawFlags.dynamic = 1;
}

bool HasPapyrusAppeared() { return false; }

}  // namespace varn
