// What each breathing monster kind breathes: the name of its breath, the
// word for what the breath did to the PC, the ending text of a PC killed by
// it and the item damage kind it deals. Read by monsters/breath_kinds.cpp.
#pragma once

#include <span>
#include <string_view>

#include "state/elements.h"

namespace varn {

struct BreathKindRow {
  int kind;                      // monster kind
  std::string_view name;         // empty: the breath is named when it is drawn
  std::string_view effect_word;  // empty: the breath never wounds by damage
  // The ending text; with names_breather the breather's indefinite name
  // follows it after a blank ("was shredded by" "a stone dragon").
  std::string_view death_text;
  bool names_breather;
  // The element of its item damage; kElementNone for a breath that deals
  // none of its own (gas, spores, chaos, the karmic breaths that draw their
  // element anew for each breath).
  int damage_kind;
};

extern const std::span<const BreathKindRow> BreathKindTable;

}  // namespace varn
