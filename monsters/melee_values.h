// The numbers behind melee: the PC's to-hit, damage and critical values for
// the hand being resolved and for kicks, the rings that add damage, the
// slaying test, and one monster's to-hit roll against another.
#pragma once

namespace varn {

struct Item;
struct Monster;

// Combat state of the bout being resolved (not saved). The hand is the
// body part of the attacking hand: 5 the right hand, 6 the left.
extern int CurrentAttackHand;
// The two-weapon fighting modifier of this bout; 0 with one weapon.
extern int TwoWeaponToHitModifier;
// This hand's attack is a backstab.
extern int BackstabFlag;

// Of the attacking hand, without the tactic.
int GetPCMeleeToHit();
int GetPCMeleeDamageBonus();
// Of the attacking hand, with the tactic.
int GetPCMeleeToHitWithTactic();
int GetPCMeleeDamageBonusWithTactic();
// The to-hit roll against the monster's DV.
bool PCHitsMonster(Monster* monster);
// The to-hit roll itself: with n = max(10, to_hit + 20) and roll in 1..n,
// the roll n - 1 always hits; `chance_roll` 0 (one in 20) hits; otherwise
// the roll must reach the DV.
bool MeleeRollHits(int to_hit, int roll, int chance_roll, int dv);
// One hit of the current hand before armour, at least 1.
int RollPCMeleeDamage();
int GetRingDamageBonus();
int GetPCCriticalBonus();
// The class's divisor of the level that every to-hit value adds.
int ClassLevelDivisor();
bool WeaponSlaysMonster(const Item* item, const Monster* monster);

// Kicks; the tactic is included.
int GetPCKickToHit();
bool PCKickHitsMonsterAt(int x, int y);
int GetPCKickDamageBonus();
int RollPCKickDamage();

// The monster on (ax, ay) tries to hit the one on (tx, ty).
bool MonsterHitsMonster(int ax, int ay, int tx, int ty);
// On different, neighbouring squares.
bool AreMonstersAdjacent(const Monster* a, const Monster* b);
// 100 x x / (MapWidth - 1) inside the map, else 50.
int GetScreenColumnPercent(int x, int y);
// A coloured text over a monster for a front end; none is attached.
void ShowFloatingTextAtMonster(const Monster* monster, int color, const char* text);

}  // namespace varn
