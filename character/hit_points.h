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
// Damage that no armour reduces.
void DamagePCUnchecked(int damage);

}  // namespace varn
