// Class powers: the abilities a profession gains with its levels.
#pragma once

namespace varn {

// The level-up hook at the levels that bring a power.
void AnnounceClassPowerGain();
// The Bard's and the Healer's rewards at every level gained.
void ApplyBardLevelReward();
void ApplyHealerLevelReward();

}  // namespace varn
