// Class powers: the abilities a profession gains with its levels.
#pragma once

namespace varn {

// A Mindcrafter and a Necromancer have class powers from the start, every
// other profession above level 5.
bool PCHasClassPowers();

// The level-up hook at the levels that bring a power.
void AnnounceClassPowerGain();
// The Bard's and the Healer's rewards at every level gained.
void ApplyBardLevelReward();
void ApplyHealerLevelReward();

}  // namespace varn
