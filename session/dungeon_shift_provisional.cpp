// For now: no level has a shifting section, so the event is dropped.
#include "session/dungeon_shift.h"

namespace varn {

int DoShiftDungeon(JsonPtr) { return 0; }

}  // namespace varn
