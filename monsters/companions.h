// Monsters off the map: the followers that wait in the CompanionTable while
// the PC changes level, and the monsters that travel in the TravelerTable.
// Each keeps its detached inventory beside it. The moves of followers
// between the level and the table, and the companions screen (DCO).
#pragma once

#include "monsters/monster.h"

namespace varn {

struct MonsterInventory;

inline constexpr int kCompanionSlots = 8;
inline constexpr int kTravelerSlots = 100;

// Storage. The tables own the records and inventories they hold.
struct FollowerSlot {
  Monster* monster = nullptr;
  MonsterInventory* inventory = nullptr;
};
struct CompanionTableRecord {
  FollowerSlot slots[kCompanionSlots];
  int16_t count = 0;
};
struct TravelerTableRecord {
  FollowerSlot slots[kTravelerSlots];  // entries 0 .. count - 1, without gaps
  int16_t count = 0;
};
extern CompanionTableRecord CompanionTable;
extern TravelerTableRecord TravelerTable;

// Frees slot i's inventory and monster and empties it: the follower is gone
// for good, so its artifacts go back to the pool.
void FreeCompanionSlot(int slot);
// Frees every follower and traveller with its inventory (new game, a game
// read over this one, shut-down), handing no artifact back.
void FreeAllFollowersAndTravelers();

bool HasWaitingCompanions();
// Puts a monster that is off the map and out of the list into the lowest
// empty slot, with its inventory; fatal when all are taken.
void AddCompanion(Monster* monster);
bool HasFreeCompanionSlot();
// The waiting follower of that type in the lowest slot, or null.
Monster* FindCompanionOfType(int type);
// Keeps a monster that left the level, with its inventory, among the
// travellers. The caller has taken it off the map and out of the list.
// A full table first lets one traveller go (DropOneTraveler).
void AddTraveler(Monster* monster);
// Deletes the one traveller the game can best spare: ordinary ones and
// those without artifacts go first.
void DropOneTraveler();
// Takes traveller i out of the table; the later ones move down. With
// `delete_it` it is deleted with its inventory, else it gets its inventory
// back and belongs to the caller. Returns the new count.
int RemoveTraveler(int index, bool delete_it);
bool HasTravelers();
bool IsTravelerTableFull();
// A random traveller and its index; fatal when there is none.
Monster* RandomTraveler(int* index);
// Some monster on the map is a companion.
bool IsCompanionOnLevel();

// Attitude friendly, peaceful or companion, and not ordered against the PC.
bool IsMonsterFriendly(const Monster* monster);
bool IsMonsterHostile(const Monster* monster);
// The square of the only companion on the level that the PC sees; (-1, -1)
// when there is none or more than one.
void FindLoneVisibleCompanion(int* x, int* y);
// On the PC's square or one of its eight neighbours: the only monster the PC
// sees that is of the type (-1 any); null when there is none or more than one.
Monster* FindLoneVisibleNeighbour(int type);
// The PC sees some monster on its square or one of its eight neighbours.
bool IsVisibleMonsterNextToPC();
// Some friendly, or some hostile, monster on the PC's square or beside it.
bool IsFriendlyMonsterNextToPC();
bool IsThreatNextToPC();
// The first monster of the level that is (slightly) aggravated, town folk
// aside; null when there is none.
Monster* FindFirstHostileMonster();
// Some eternal guardian of the level is not peaceful or is set against the PC.
bool IsEternalGuardianAngry();

// ---- Followers between levels ------------------------------------------------------
// Before the PC leaves by stairs or an area's edge: the monsters on the
// nine squares of the PC that go along.
void GatherFollowers();
// After arrival: the waiting followers around the first square of the
// feature (the PC's square for 0), in direction order.
void PlaceCompanionsAroundPC(int feature);
// After each step of the PC: one waiting follower takes the square the PC
// has left.
void PlaceArrivingFollower();
void DismissFollowersOnAscent();
void KillFallingFollowers();
void ShowCompanions();
// The level's shopkeeper (a peaceful one preferred) and its square; null,
// with (-1, -1), when there is none.
Monster* FindShopkeeper(int* x, int* y);
// The PC's reward for healing a monster it has never harmed: alignment
// +100, or +300 when `large` is nonzero; a healer will hear of it.
void RewardMonsterHealing(Monster* monster, int large);

}  // namespace varn
