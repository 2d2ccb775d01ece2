// What a live monster's record means for play: the map tests of where it
// may stand and see, the combat values that all combat code reads instead
// of the kind's raw numbers (to-hit, DV, PV, damage, attacks, ability power,
// magic resistance, saving throws), its hit points and status timers, and
// the small reads of its state. Every value is computed at each call from
// the kind, the record, bosses, equipment, the monster-strength option and
// the network scaling; nothing is cached.
#pragma once

#include <cstdint>
#include <string>

#include "monsters/monster.h"

namespace varn {

// ---- The map ------------------------------------------------------------------------
bool IsMonsterMapCellOccupied(int x, int y);
void ClearMonsterMapCell(int x, int y);
// Empties the cell without deleting the record (fatal without a monster).
void RemoveMonsterFromMap(int x, int y);
// Off the map, a tile that is not floor-like, or a monster there.
bool IsSquareBlockedForMonster(int x, int y);
bool CanMonsterEnter(const Monster* monster, int x, int y);
bool IsSquareUnfitForMonster(const Monster* monster, int x, int y);
bool MonsterHasLineOfSightTo(const Monster* monster, int x, int y);

// ---- Combat values (a null monster is fatal) ------------------------------------------
int GetMonsterToHit(const Monster* monster);
int GetMonsterDV(const Monster* monster);
int GetMonsterPV(const Monster* monster);
int GetMonsterMinDamage(const Monster* monster);
int GetMonsterMaxDamage(const Monster* monster);
// One hit's damage, at least 1.
int RollMonsterDamageAt(int x, int y);
int GetMonsterAttackCount(const Monster* monster);
int GetEnragedToHitBonus(const Monster* monster);
int GetEnragedDamageBonus(const Monster* monster);
int GetEnragedAttackBonus(const Monster* monster);
int GetMonsterAbilityPower(const Monster* monster, uint32_t mask);
int GetMonsterPoisonStep(const Monster* monster);
int GetMonsterParalysisPower(const Monster* monster);
bool MonsterResistsMagic(const Monster* monster, int power);
int MonsterSavingThrow(const Monster* monster);
int GetMonsterDVAt(int x, int y);
int GetMonsterPVAt(int x, int y);
int GetMonsterAttackCountAt(int x, int y);
int GetMonsterMinDamageAt(int x, int y);
int GetMonsterMaxDamageAt(int x, int y);

// ---- Hit points ------------------------------------------------------------------------
// Cause codes of a change.
inline constexpr int kMonsterHPRegeneration = 1;
inline constexpr int kMonsterHPChaosHealing = 2;
inline constexpr int kMonsterHPHealing = 3;
inline constexpr int kMonsterHPPotionHarm = 4;
inline constexpr int kMonsterHPDamage = 5;
inline constexpr int kMonsterHPBleeding = 6;
inline constexpr int kMonsterHPPoison = 7;
inline constexpr int kMonsterHPRecovery = 9;
// Stores the value unbounded; nothing happens when it is unchanged.
void SetMonsterHP(Monster* monster, int hit_points, int cause);
void ChangeMonsterHP(Monster* monster, int delta, int cause);

// ---- Status timers ----------------------------------------------------------------------
// A timer below 0 lasts. The refusing setters return true when the monster
// is immune, so that callers can tell the PC.
void BlessMonsterAt(int x, int y, int turns);
void SlowMonsterAt(int x, int y, int turns);
void BlindMonsterAt(int x, int y, int turns);
void MakeMonsterInvisible(Monster* monster, int turns);
bool ConfuseMonster(Monster* monster, int turns);
bool StunMonster(Monster* monster, int turns);
bool PutMonsterToSleep(Monster* monster, int turns);
bool ParalyzeMonster(Monster* monster, int turns);
void AddMonsterBleeding(Monster* monster, int amount);
void SetMonsterStatusBits(Monster* monster, uint32_t bits);
void ClearMonsterStatusBits(Monster* monster, uint32_t bits);
bool HasCombatBonusAt(int x, int y);
bool IsMonsterSlowedAt(int x, int y);
bool IsMonsterBlindAt(int x, int y);
bool IsMonsterConfusedAt(int x, int y);
bool IsMonsterConfused(const Monster* monster);
bool IsMonsterParalyzed(const Monster* monster);
bool IsMonsterStunned(const Monster* monster);
bool IsMonsterPoisoned(const Monster* monster);

// ---- Visibility and other reads ------------------------------------------------------------
bool IsMonsterInvisibleToPC(const Monster* monster);
bool IsInvisibleMonsterAt(int x, int y);
int GetMonsterTotalLevel(const Monster* monster);
int GetMonsterTotalLevelAt(int x, int y);
// "critically", "severely", "moderately", "slightly", or "do not"/"not".
std::string GetMonsterWoundAdverbAt(int x, int y, int negated);
bool CanMonsterBleed(const Monster* monster);
// 3 aggravated or attacking the PC, 2 slightly aggravated, 0 friendly,
// peaceful or companion, 1 the others.
int GetMonsterThreatLevel(const Monster* monster);
// It mimics objects and lurks.
bool IsMonsterMimicking(const Monster* monster);
// The item type a lurking mimic at (x, y) shows itself as.
int MimicItemTypeAt(int x, int y);
int GetMonsterRegenerationInterval(const Monster* monster);
bool IsMonsterAlignmentKnown(const Monster* monster);
int GetSwarmLeaderType(const Monster* monster);

// ---- Frightening attacks in the current turn -------------------------------------------------
void CountFrighteningAttack();
void ResetFrighteningAttacks();
int GetFrighteningAttacks();
// The attacks on the PC counted since its last action (each one counts,
// whether it frightened or not).
int GetPCAttackCount();
// Added to the monsters' chance to hit the PC.
int GetFrightPenalty();

}  // namespace varn
