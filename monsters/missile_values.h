// What combat asks of missiles: whether the PC can shoot or throw now and
// how far, and the to-hit and damage values of the readied missiles.
#pragma once

namespace varn {

struct Item;

// The PC can shoot or throw now (`firing` 1 for a real shot, 0 for a check);
// on success the range goes to `range`. A refusal is printed unless `quiet`.
bool CanPCFireMissiles(int firing, int* range, int quiet);
// Of the launcher (null when throwing) and the missiles, tactic included.
int GetPCMissileToHit(const Item* launcher, const Item* missiles);
int GetPCMissileDamageBonus(const Item* launcher, const Item* missiles);

}  // namespace varn
