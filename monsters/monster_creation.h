// Making monsters: the module's counters and tables and their resets,
// allocating and copying records, filling a new monster from its kind with
// every rule of the level, the PC and the game state, the creation helpers,
// and the first monsters of a new level. Also the per-kind kill and death
// counts.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

struct Monster;

// Program start and every new game.
void ResetMonsterModule();
// Start-up: the map, the list, the tables, the follower tables, the kind
// order and the name cursor.
void InitMonsterModule();

// A zeroed record with the next serial, counted live and linked.
Monster* AllocateMonster(bool schedule);
// A copy of every field (the serial too) and of the inventory, linked but
// not scheduled; null for null.
Monster* CopyMonster(const Monster* monster);
// A new monster of the type, or of a random one for the level (-1); linked
// and scheduled, not placed.
Monster* CreateMonster(int type);
int RollMonsterHitPoints(int type, int extra_dice);
int RandomInitialAttitude();
// The gender a new monster of the type gets from its gender rule.
int RandomGenderOfType(int type);
int NewMonsterGroupId();

Monster* CreateRandomUndead();
Monster* CreateRandomLesserUndead();
Monster* CreatePeacefulDwarf();
Monster* CreateStrongestMonster(int danger);
Monster* CreateStrongNonLawfulMonster(int danger);
Monster* CreateRandomMonster(int danger);
// The first monsters of a new level.
void PopulateLevel(int danger);
void PlaceRandomMonsterOutOfSight();

// More than 30 listed monsters that duplicate.
bool HasDuplicatorPlague();
// A square for a teleported monster; (x, y) itself when none is found.
void RandomMonsterTeleportSquare(int x, int y, int* new_x, int* new_y);

// The counters of the module, saved in GMST.
int32_t GetMonsterSerialCounter();
void SetMonsterSerialCounter(int32_t value);
int32_t GetMonsterGroupCounter();
void SetMonsterGroupCounter(int32_t value);
// The next of the invented names; the great wyrms and the guardians of
// artifacts take theirs from it, one after the other.
std::string NextInventedMonsterName();
int32_t GetMonsterNameCursor();
void SetMonsterNameCursor(int32_t value);
// While the builder lays out special areas, new monsters are at least one
// level deeper than the dungeon level.
void SetSpecialAreaCreation(bool on);

// Kills by the PC and deaths by any cause, per kind.
int GetMonsterTypeKillCount(int type);
int GetMonsterTypeDeathCount(int type);
// Whether a monster of the kind has died in this game, and whether by the PC.
inline bool HasDied(int type) { return GetMonsterTypeDeathCount(type) > 0; }
inline bool HasPCKilled(int type) { return GetMonsterTypeKillCount(type) > 0; }
void SetMonsterTypeKillCount(int type, int count);
void SetMonsterTypeDeathCount(int type, int count);
void CountMonsterTypeKill(int type);
void CountMonsterTypeDeath(int type);
// Kills / frequency (a frequency of 0..20 counts as 20).
int GetMonsterTypeKillRatio(int type);
// The kinds sorted by name.
int GetAlphabeticalMonsterType(int n);

}  // namespace varn
