// For now: the turns are counted and the dynamic field of the status lines
// is marked; of the upkeep only the hive, the herbs and the eruptions run,
// and no timed event yet, so the papyrus scroll never appears.
#include "character/upkeep.h"

#include "character/status_lines.h"
#include "commands/eruptions.h"
#include "session/game_state.h"
#include "world/level_arrival.h"

namespace varn {

void RunPCTurnUpkeep() {
  UpdateHive();
  GrowHerbs();
  CheckEruptions();
}

void AdvancePCTurnCounters() {
  ++Game.Vitals.turnCounter;
  ++Game.Vitals.turnCounterOnLevel;
  StatusRedrawFlags.dynamic = 1;
}

bool HasPapyrusAppeared() { return false; }

}  // namespace varn
