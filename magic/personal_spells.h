// The spells that heal, bless, slow, calm, scare, hide, move or petrify the
// PC or a monster next to it, and those that work on items or the PC's
// knowledge.
#pragma once

#include <string>

#include "magic/spell_menu.h"

namespace varn {

// One cast as the spell's branch sees it.
struct SpellCast {
  int spell = 0;
  bool ask = false;
  // The spell's numbers as the caster has them now.
  SpellNumbers numbers;
  // The title of any direction question.
  std::string title;
};

// Runs the spell when it is one of the self, touch and item spells; false
// for any other spell number.
bool CastPersonalSpell(const SpellCast& cast);

}  // namespace varn
