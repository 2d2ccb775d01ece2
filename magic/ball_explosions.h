// Ball explosions and blasts. ExplodeBall is the one explosion of the game:
// a ball of fire, lightning, acid, cold or corruption centred on a square,
// drawn ring by ring, that hits the ground, the items, the monsters and the
// PC within its radius (a game distance). Also the balls that spells and
// items centre on the PC, the improved fireball that flies to its target
// first, and the thunderclap of a staff.
#pragma once

#include "magic/blast_effects.h"

namespace varn {

struct Item;

// Casters: the PC, or no creature (traps, items, the ground); any other
// caster is the serial of the monster whose ball it is, which the ball
// spares.
inline constexpr int kCasterPC = -1;
inline constexpr int kCasterNone = -4;

// With `pc_responsible` (the PC's spells, wands and thrown potions) the hit
// monsters count as attacked by the PC, peaceful ones cost alignment and
// kills are the PC's. A ball of the PC spares the PC's square. An element
// other than fire (0), lightning (4), acid (5), cold (6) and corruption (7)
// is fatal.
void ExplodeBall(int x, int y, int caster, int radius, int damage, bool pc_responsible, int element);
// After a pause, redraws the squares of one ring of a blast (ring -1 is
// none).
void RedrawBallRing(int x, int y, int caster, int radius, int ring);

// A ball of the PC centred on the PC, with the numbers of the spell of
// that name. Not as a spell (wands, items) the damage loses the effectivity
// and, with Strong Magic, 2 more.
void FireballAroundPC(bool as_spell);
void IceBallAroundPC(bool as_spell);
void LightningBallAroundPC(bool as_spell);
void AcidBallAroundPC(bool as_spell);
// The improved fireball flies from the PC towards (x, y) and bursts at the
// first monster or obstacle on its way, or there.
void ImprovedFireballAt(int x, int y, bool as_spell);
// The staff's thunderclap deafens the PC and stuns or shakes the monsters
// around it; its reach and force follow the staff's status.
void ReleaseThunderclap(Item* staff);

}  // namespace varn
