// The player character's defence: the defensive value (DV) that makes it
// harder to hit, the protection value (PV) taken off every physical hit, and
// the monsters' to-hit rolls against it. Everything is computed afresh at
// each call from the PC's state and what it wears.
#pragma once

namespace varn {

struct Monster;

// Set by MonsterHitsPC: 1 when the last blow missed because of the PC's
// shields, else 0. Read by the monster's bout right after the roll.
extern int ShieldBlockedAttack;

// The DV before the tactic.
int GetPCBaseDV();
// With the tactic; at least 1.
int GetPCDV();
// Not clamped: it can be negative.
int GetPCPV();
// The Dodge skill's share of the DV.
int GetPCDodgeDV();
// A Fighter's extra PV from armour, and the per cent it takes by level.
int GetFighterArmorPVBonus();
int GetFighterArmorPercent();

// A monster's melee roll against the PC: 1 for a hit, 0 for a miss.
int MonsterHitsPC(Monster* monster);
// The missile of the monster standing at (x, y) against the PC.
int MonsterMissileHitsPC(int x, int y);

}  // namespace varn
