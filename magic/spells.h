// Spell knowledge and the spell order of a game.
#pragma once

namespace varn {

void InitializeSpellSystem();
void FinishSpellSystem();
void SortSpellsByName();

}  // namespace varn
