// Dungeon shift events: sections of a level that move now and then.
#pragma once

#include "core/json.h"

namespace varn {

int DoShiftDungeon(JsonPtr event);

}  // namespace varn
