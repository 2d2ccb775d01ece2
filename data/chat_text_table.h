// What an ordinary monster says when the PC talks to it: one line per
// monster kind, in type order, and a null entry after the last kind that
// the start-up check looks for. A kind whose line is empty holds a
// conversation of its own (town/dialogue.cpp), so an empty line is never
// spoken.
#pragma once

#include "data/monster_table.h"

namespace varn {

inline constexpr int kChatTextEntries = kMonsterKindCount + 1;

extern const char* const MonsterChatTextTable[kChatTextEntries];

}  // namespace varn
