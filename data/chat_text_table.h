// What an ordinary monster says when the PC talks to it: one line per
// monster kind, in type order, and a null entry after the last kind that
// the start-up check looks for. A kind whose line is empty holds a
// conversation of its own (town/dialogue.cpp), so an empty line is never
// spoken.
#pragma once

#include <span>

#include "data/monster_table.h"

namespace varn {

inline constexpr int kChatTextEntries = kMonsterKindCount + 1;

extern const char* const MonsterChatTextTable[kChatTextEntries];

// How many lines the table holds before its first null entry, at most one
// for every monster kind. The build checks the table with it, and the
// start-up check reports a table it is handed.
constexpr int CountChatLines(std::span<const char* const> table) {
  int lines = 0;
  while (lines < kMonsterKindCount && lines < static_cast<int>(table.size()) &&
         table[static_cast<size_t>(lines)] != nullptr) {
    ++lines;
  }
  return lines;
}

}  // namespace varn
