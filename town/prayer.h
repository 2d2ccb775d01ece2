// Prayer: the PC asks its god for help, and the god answers by its favour.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

// Whether the PC may pray here and now (asked quietly, for the menus).
bool CanPray();
// Command 6.
void PrayCommand();
// Adds the favour change `amount` (a cost when negative) to the PC's god,
// scaled by what the PC is and where it prays. 64-bit throughout.
void ChargePrayerFavour(int64_t amount);
// The crowned champion is made immune to one element more.
void GrantElementImmunity();
// The god's answer in the box titled "... reacted...".
void ShowGodReaction(const std::string& text);

}  // namespace varn
