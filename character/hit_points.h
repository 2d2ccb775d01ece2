// The player character's hit points: every change goes through the two
// setters with its cause, and the damage operations sit on top of them. Hit
// points may fall to 0 or below here; the death check at the end of the
// action decides what that means.
#pragma once

namespace varn {

struct Item;

// HitPointChangeCause.
inline constexpr int kHitPointsByTalent = 0;
inline constexpr int kHitPointsByRegeneration = 1;
inline constexpr int kHitPointsByHealing = 3;
inline constexpr int kHitPointsByMaximumChange = 4;
inline constexpr int kHitPointsByDamage = 5;
inline constexpr int kHitPointsByBleeding = 6;
inline constexpr int kHitPointsByPoison = 7;
inline constexpr int kHitPointsByRealDate = 8;

// The ceiling of a stored value.
inline constexpr int kMostHitPoints = 9999;

// Stores min(hit_points, 9999); reaching the maximum from below ends the
// bleeding and redraws the status lines at once.
void SetPCHitPoints(int hit_points, int cause);
// Adds `delta`, never above the maximum and without a lower bound; a loss
// stops walks and repeated actions.
void ChangePCHitPoints(int delta, int cause);
// The trap-safety rule: a trap's blow that would kill a PC who had enough
// hit points leaves 1 and a daze. Only ChangePCHitPoints calls it.
void ApplyLowHitPointEffects();
// A physical hit, reduced by the PC's PV; it may wake a sleeping PC.
void HitPC(int damage);
// Exactly `amount` hit points, whatever its sign (a HitPC of amount + PV).
void DamagePCUnchecked(int amount);
// As DamagePCUnchecked; an amount of 0 or less does nothing.
void DamagePC(int amount);
// An elemental hit (0 fire, 1 water, 4 lightning, 5 acid, 6 cold), reduced
// by PV and resistance; 1 when damage got through.
int ElementalHitPC(int damage, int element);
// Elemental damage that the PV does not reduce; an amount of 0 or less
// does nothing and is returned.
int ElementalDamagePC(int amount, int element);
// The permanent bonus to the maximum, held within 0..9999.
void AddPCBaseHitPoints(int amount);
// The healing of a potion or staff, by the item's status.
void ApplyHealingItem(Item* item);

}  // namespace varn
