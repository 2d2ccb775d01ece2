// The corpses whose flesh only tastes: one line for everybody, or one for an
// Orc or Troll and another for the rest. A taste that begins in lower case
// is about the PC and is printed with "You " in front. Read by
// EatCorpseEffect (magic/corpse_effects.cpp).
#pragma once

#include <span>
#include <string_view>

namespace varn {

struct CorpseTasteRow {
  int kind;                         // monster kind
  std::string_view taste;           // everybody, or everybody but an Orc or Troll
  std::string_view orc_or_troll;    // empty: the taste above for every race
};

extern const std::span<const CorpseTasteRow> CorpseTasteTable;

}  // namespace varn
