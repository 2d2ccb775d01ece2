// The player character's melee attack: one bout of the right hand and, with
// two weapons or in place of an idle right hand, the left hand; each hand's
// blow with its question, backstab, to-hit roll, critical hit, damage,
// messages, wounds, kills, brands and the wear of the weapon.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// The bout ended without a real attack (question declined, places swapped,
// stopped while walking).
extern int MeleeAttackAborted;
// The PC's bash request applies to this bout.
extern int BashActive;

// One attack bout against the monster at (x, y); sets the action's time.
int PCMeleeAttackAt(int x, int y);
// One hand's attack, the hand given by CurrentAttackHand. No monster there
// is an internal error.
void PCAttacksMonster(int x, int y);
// Nonzero when the attack on the peaceful monster goes ahead; writes 0
// through `answer` when the player declined.
int ConfirmAttackOnPeaceful(Monster* monster, int* answer);
// The PC attacked a monster that was not hostile: a shopkeeper costs 500 more
// and raises the alarm, the monster turns hostile and warns the others, and
// the alignment falls by the penalty. False when the PC died of it.
bool ChargeAttackOnPeaceful(Monster* monster, int64_t penalty);
// A kick or a missile at a monster that was not hostile, once the player
// confirmed it: a companion's anger and betrayal as in melee, then 250 for a
// chaotic monster that is not innocent, else 600 for one with its own name
// and 400 for any other, charged as above. False when the PC died of it.
bool ChargeKickOrShotAtPeaceful(Monster* monster);
// Companions near the square take its monster as their target.
void CompanionsJoinAttack(int x, int y);
// Both hands hold an item and neither is a shield.
bool IsPCTwoWeaponFighting();
// The to-hit modifier of fighting with a weapon in each hand: the skill, the
// weight of both and the talent.
int GetTwoWeaponToHitModifier();
bool IsPCBerserking();
// The PC kicks the monster at (x, y).
void PCKickMonsterAt(int x, int y);
// The chance in 100 that a Thief's critical blow stuns the monster; 0 for
// anyone else and for monsters a Thief cannot stun.
int GetThiefStunValue(const Monster* monster);

}  // namespace varn
