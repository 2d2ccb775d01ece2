// The class powers that work on items.
#pragma once

namespace varn {

// The Wizard recharges a wand and lifts a curse.
void RechargeWand();
void UncurseItem();
// The Assassin turns a potion into poison.
void PoisonPotion();
// The Weaponsmith melts metal items into ingots at a forge.
void MeltDownItems();
// The Farmer turns a corpse into an iron ration.
void MakeIronRation();
// Blesses a potion of water; no class has it.
void SanctifyPotion();

}  // namespace varn
