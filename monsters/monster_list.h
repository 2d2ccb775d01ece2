// The monsters of the current level, held twice: in the MonsterList, a
// singly linked list that owns the records and fixes the order in which
// monsters are visited (newest first), and in the MonsterMap, one monster
// pointer per square through which every square test finds its monster.
// A listed monster on the level stands on its own square of the map; a
// follower waiting in the companion table is in neither.
#pragma once

#include <cstdint>

#include "monsters/monster.h"

namespace varn {

// One list node. The list starts with a dummy head node whose monster is
// unused.
struct MonsterListNode {
  Monster* monster = nullptr;
  MonsterListNode* next = nullptr;
};
// The dummy head: walks with their own node pointer start at its next node.
// Such walks must not delete monsters.
MonsterListNode* MonsterListHead();

// ---- The one walk that may delete ------------------------------------------------
// The cursor always holds the next node, so the monster just returned (or
// any other) may be deleted during the walk. Walks do not nest; a walk that
// stops before its end calls EndMonsterIteration.
void BeginMonsterIteration();
// A call after the end is fatal.
Monster* NextIteratedMonster();
bool IsMonsterIterationDone();
void EndMonsterIteration();

// ---- Look-ups -----------------------------------------------------------------------
// By serial through an index kept beside the list: the original record,
// never a short-lived copy while the original is listed.
Monster* FindMonsterBySerial(int serial);
Monster* FindMonsterOfType(int type);
Monster* LocateMonsterOfType(int type);  // the same look-up under its second name
int CountMonstersOfType(int type);
int CountMonstersInGroup(int group);
// A random member in list order; null (and no draw) for an empty group.
Monster* RandomMonsterOfGroup(int group);
// The first of that type on the eight squares around (x, y), column by
// column.
Monster* FindAdjacentMonsterOfType(int type, int x, int y);

// ---- The map --------------------------------------------------------------------------
// The square lies on the monster map; false everywhere while no level's map
// is allocated.
bool IsOnMonsterMap(int x, int y);
// The monster on a square; null for none or a square off the map.
Monster* GetMonsterAt(int x, int y);
bool IsMonsterAt(int x, int y);
// Stores a pointer without any test (the square must be on the map).
void SetMonsterMapCell(int x, int y, Monster* monster);
// The map for MapWidth x (MapHeight - 5) squares, all empty.
void AllocateMonsterMap();
void FreeMonsterMap();
// A level of another size (a game saved on another screen) gets a map of its
// own size; the monsters on the old one are deleted.
void FitMonsterMapToLevel();

// ---- Counting ------------------------------------------------------------------------
int GetLiveMonsterCount();
void SetLiveMonsterCount(int count);
void DecrementLiveMonsterCount();
void IncrementLiveMonsterCount();
int GetMaxMonstersForLevel();
bool IsRoomForMoreMonsters();

// ---- Flags and poison -----------------------------------------------------------------
// Mask 1 holds for every ghost, mask 0x80 never for a boss.
bool IsMonsterFlagSet(const Monster* monster, uint32_t mask);
void SetMonsterFlags(Monster* monster, uint32_t mask);
void ClearMonsterFlags(Monster* monster, uint32_t mask);
bool IsMonsterExtraFlagSet(const Monster* monster, uint32_t mask);
void SetMonsterExtraFlags(Monster* monster, uint32_t mask);
void ClearMonsterExtraFlags(Monster* monster, uint32_t mask);
void PoisonMonster(Monster* monster, int interval, int strength);

// ---- Linking, placing and deleting -----------------------------------------------------
// Puts the monster at the front of the list; with `schedule` its first move
// is scheduled.
void LinkMonster(Monster* monster, bool schedule);
// The monster, or null when it was deleted because the square was taken or
// blocked (the report of an internal error is shown). The caller must have
// linked the monster first.
Monster* PlaceMonster(int x, int y, Monster* monster);
// No test of any kind.
Monster* PlaceMonsterUnchecked(int x, int y, Monster* monster);
// On a random square far from the PC and out of its sight; null when there
// is none (the monster is deleted).
Monster* PlaceMonsterOutOfSight(Monster* monster);
// Takes the monster out of the list; the record stays.
void UnlinkMonster(Monster* monster);
// Unlinks and frees a monster that is off the map, with its inventory, and
// clears the pointer.
void DeleteMonster(Monster** monster);
void DeleteMonsterAt(int x, int y);
// Empties the level before another is built or read. The level lives on in
// its file or was abandoned, so its monsters' inventories go without handing
// an artifact back (see ReleaseLevelMonsterInventories).
void DeleteAllMonsters();
// Between games and at shut-down: every monster, follower and traveller
// goes with its inventory, and no artifact is handed back.
void FreeMonsterModule();
// The record itself, for the monster module: a new zeroed record, and
// freeing one that is in no list or table.
Monster* NewMonsterRecord();
void FreeMonsterRecord(Monster* monster);

// ---- Display colour ---------------------------------------------------------------------
int MonsterTypeColor(int type);
bool IsShimmeringMonsterType(int type);
// A boss's own colour, else the kind's.
int GetMonsterColor(const Monster* monster);

}  // namespace varn
