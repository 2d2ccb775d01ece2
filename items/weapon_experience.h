// Weapons that drink blood: the experience a weapon gains from the damage it
// deals, the bonus levels of its six tracks (parry, block, precision,
// lethality, influence on an attribute, speed), and the experience it loses
// again with time.
#pragma once

#include <cstdint>

#include "data/weapon_experience_tables.h"

namespace varn {

struct Item;

// 0..20: how many steps of the table, scaled by the weapon's kind (140 %,
// or 210 % or 98 %), the item's experience has reached; 0 for an item
// without weapon experience.
int WeaponExperienceLevel(const Item* item, const WeaponExperienceThresholds& table);
// 0 without the track's kind flag.
int ParryExperienceLevel(const Item* item);
int BlockExperienceLevel(const Item* item);
int PrecisionExperienceLevel(const Item* item);
int LethalityExperienceLevel(const Item* item);
int InfluenceExperienceLevel(const Item* item);
int SpeedExperienceLevel(const Item* item);

// The weapon at the body part learns from the damage it dealt; a weapon at
// the top of its influence track learns no more.
void GainWeaponExperience(int body_part, int64_t amount);
// The experience fades by `amount` (never below 0); the bonuses follow, and
// the loss is told unless `silent`.
void LoseWeaponExperience(Item* item, int silent, int64_t amount);
// Adds the amount unless the influence track is at its top; the influence
// level after.
int AddInfluenceLimitedExperience(Item* item, int64_t amount);

}  // namespace varn
