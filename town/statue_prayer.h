// What a magic statue does when the PC prays on it.
#pragma once

namespace varn {

// Right after the PC begins to pray: a ready statue under the PC that acts
// on a prayer takes effect; the prayer goes on afterwards.
void PrayAtSpecialStatue();
// Next: 1 when a ready statue under the PC answers the prayer in the god's
// stead (the prayer ends there, whether or not anything happened), else 0.
int PrayAtStatue();

}  // namespace varn
