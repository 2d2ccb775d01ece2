// Every spell's numbers for the current PC (range, duration and effect dice),
// the compact label that shows them, and the spell menu: the known spells
// with knowledge, cost and label, where the player binds quick-cast digits,
// reads a spell's manual text and chooses a spell to cast.
#pragma once

#include <string>
#include <vector>

namespace varn {

struct InfoTabReaction;

// A range of -1 means line of sight; 0 and empty texts mean the spell has
// no such number. A bolt's effect text ends in "%d", which the bolt fills.
struct SpellNumbers {
  int effectivity = 0;
  int range = 0;
  std::string duration;
  std::string effect;
};
SpellNumbers SpellDamageDice(int spell);

// "P:+e, R:r, D:duration, E:effect", each value in yellow inside brown text;
// a bolt's "%d" shows as "R*".
std::string QuickCastLabel(int spell);

// One line of the spell menu per known spell, in list order: the name
// padded to the longest known name, the knowledge, the cost and the label.
struct SpellMenuEntry {
  int spell;
  std::string text;
};
std::vector<SpellMenuEntry> SpellMenuEntries();

// The spell screen. With `cast_mode` (the cast command) it returns the
// chosen spell, -1 for none. Otherwise it is the spells tab of the
// character view: a PC who can cast may pick a spell there, which sets the
// pending spell and makes the reaction run the cast command; the result is
// then -1.
int SpellMenu(InfoTabReaction* reaction, bool cast_mode);

}  // namespace varn
