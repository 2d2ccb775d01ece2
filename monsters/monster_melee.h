// Melee of monsters against the PC: a monster's bout with its blows,
// criticals, thefts, special touches, shield blocks and disarms; the cold
// aura of two kinds, the vortices that explode instead of striking, the
// Necromancer's resistance to undead touches and petrification into a
// living statue. The bout of one monster against another is declared here
// as well.
#pragma once

namespace varn {

struct Monster;

// While 1 a monster's hit may wear the armour at the hit location. It is 1
// except while the equipment screen has the PC put on or take off body
// armour.
extern int ArmorDamageAllowed;

// The attacks of one turn of the monster on (x, y) against the PC; no
// monster there is an internal error.
void MonsterAttacksPC(int x, int y);
// The attacks of one turn of the monster on (x, y) against the monster on
// (target_x, target_y); the target may die.
void MonsterAttacksMonster(int x, int y, int target_x, int target_y);
// One pulse of the cold aura of the frost salamander or the ice queen.
void MonsterAuraAttack(Monster* monster);
// 1 when the vortex exploded (and is gone) instead of attacking.
int ExplodeVortex(Monster* monster);
// Replaces the monster by a stone statue in place; *monster then designates
// the statue (unchanged when the square does not allow it).
void PetrifyMonster(Monster** monster);
// 1 when the PC, a Necromancer, shrugs off the undead monster's touch.
int NecromancerResistsUndeadTouch(const Monster* monster);
int GetNecromancerUndeadResistance();
// A blow's damage after the mercy of criticals: a critical blow that passes
// the PV by more than 25 and would kill a PC above 15 hit points, where the
// plain blow would not, leaves an undoomed PC with 1.
int SpareFromCritical(int plain, int damage, int pv, int hit_points, bool critical, bool doomed);
// The ending text of a PC turned into something else by the monster's drain.
void SetTransformedEndingDescription(const Monster* monster);

}  // namespace varn
