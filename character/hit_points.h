// The player character's hit points: every change goes through here with
// its cause.
#pragma once

namespace varn {

// HitPointChangeCause.
inline constexpr int kHitPointsByTalent = 0;
inline constexpr int kHitPointsByRegeneration = 1;
inline constexpr int kHitPointsByHealing = 3;
inline constexpr int kHitPointsByMaximumChange = 4;
inline constexpr int kHitPointsByDamage = 5;
inline constexpr int kHitPointsByBleeding = 6;
inline constexpr int kHitPointsByPoison = 7;
inline constexpr int kHitPointsByRealDate = 8;

void SetPCHitPoints(int hit_points, int cause);
// Changes the hit points by `delta`, never above the maximum.
void ChangePCHitPoints(int delta, int cause);
// Damage that no armour reduces.
void DamagePCUnchecked(int damage);
// Takes exactly `amount` hit points when it is above 0.
void DamagePC(int amount);
// A physical hit, reduced by the PC's protection value.
void HitPC(int damage);
// Elemental damage that the protection value does not reduce (0 fire, 1
// water, 4 lightning, 5 acid, 6 cold).
void ElementalDamagePC(int amount, int element);
// An elemental hit (0 fire): the element's resistance may soften it.
void ElementalHitPC(int amount, int element);

}  // namespace varn
