// Weapons that drink blood: the experience a weapon gains from the damage it
// deals, the precision, lethality and parry levels it earns, and the
// experience it loses again.
#pragma once

namespace varn {

// The weapon at the body part learns from the damage it dealt.
void GainWeaponExperience(int body_part, int damage);

}  // namespace varn
