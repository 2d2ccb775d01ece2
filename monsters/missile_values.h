// What combat asks of the PC's missile fire: whether the PC can shoot or
// throw now and how far, which missiles fit which launcher, and the to-hit,
// damage and critical values of missiles. The launcher is the item at the
// missile weapon slot, the missiles the stack at the missiles slot.
#pragma once

namespace varn {

struct Item;

// The PC can shoot or throw now; on success writes the range. `firing` is
// nonzero for a real shot (a refusal then costs no time), 0 for a check
// (statistics, targeting, hints); `quiet` suppresses the refusals.
bool CanPCFireMissiles(int firing, int* range, int quiet);
// The missile can be shot from the launcher, or thrown when there is none.
bool IsMissileForLauncher(const Item* launcher, const Item* missile);
// The item fits the launcher at the missile weapon slot (the pick-up's
// Fast_Missile_Readying).
bool IsAmmunitionForReadiedLauncher(const Item* item);
// The missile to-hit value, the tactic included; either may be none.
int GetPCMissileToHit(const Item* launcher, const Item* missile);
// The to-hit roll against the monster at (x, y).
bool PCMissileHitsMonsterAt(const Item* launcher, const Item* missile, int x, int y);
// The missile damage bonus, the tactic included; either may be none.
int GetPCMissileDamageBonus(const Item* launcher, const Item* missile);
// The damage of one missile before armour, at least 1.
int RollPCMissileDamage(const Item* launcher, const Item* missile);
int GetPCMissileCriticalBonus();

// The readied launcher and missiles, none for an empty slot; a missile
// stack of fewer than one piece counts as none.
Item* ReadiedLauncher();
Item* ReadiedMissiles();
// The missiles are thrown rather than shot: no launcher, or potions.
bool IsThrowing(const Item* launcher, const Item* missile);
// The base range of a launcher kind with the Strength; -1 for a kind that
// has no range row.
int LauncherBaseRange(int kind, int strength);

}  // namespace varn
