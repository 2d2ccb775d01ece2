// The experience a blood-drinking weapon needs for each of the twenty steps
// of its six bonus tracks, before the weapon's own scaling. Read by
// items/weapon_experience.cpp.
#pragma once

#include <array>
#include <cstdint>

namespace varn {

inline constexpr int kWeaponExperienceSteps = 20;

using WeaponExperienceThresholds = std::array<int32_t, kWeaponExperienceSteps>;

extern const WeaponExperienceThresholds ParryExperienceTable;
extern const WeaponExperienceThresholds BlockExperienceTable;
extern const WeaponExperienceThresholds PrecisionExperienceTable;
extern const WeaponExperienceThresholds LethalityExperienceTable;
extern const WeaponExperienceThresholds InfluenceExperienceTable;
extern const WeaponExperienceThresholds SpeedExperienceTable;

}  // namespace varn
