// Casting: whether the PC can cast at all and at what, the power-point cost
// of a spell, the payment (beyond the PC's power at the price of life and
// training), and the cast command.
#pragma once

namespace varn {

// Not on the wilderness map, not mute, not stuck in a web and not with a
// shield in each hand. Silent.
bool CanCastSpells();
// Some known spell can be aimed at the square.
bool CanCastSpellAt(int x, int y);
// CanCastSpellAt holds for the PC's square or one next to it.
bool CanCastSpellNearby();

// Power points one casting costs now (at least 1).
int SpellPowerCost(int spell);
// The percentages the professions take off their spells' costs by level.
int WizardSpellCostReduction();
int PriestSpellCostReduction();

// Pays for the spell (cast straight from a book costs more) and, unless the
// PC died of it, casts it. With `ask` a cost above the power points asks
// whether the PC exhausts itself; false when the player declined.
bool PaySpellPower(int spell, bool from_book, bool ask);

// The spell the next cast command casts without asking; -1 for none.
void SetPendingSpell(int spell);
int PendingSpell();

// Command 22.
void CastSpellCommand();

}  // namespace varn
