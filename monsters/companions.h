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
// Keeps a monster that left the level, with its inventory, among the
// travellers. The caller has taken it off the map and out of the list.
void AddTraveler(Monster* monster);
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
// A new Bard's or Farmer's companion: created, linked and placed.
void CreateStartingCompanion();
// The level's shopkeeper (a peaceful one preferred) and its square; null,
// with (-1, -1), when there is none.
Monster* FindShopkeeper(int* x, int* y);
// The PC's reward for healing a monster it has never harmed, once per
// monster: alignment +100, or +300 when `large` is nonzero.
void RewardMonsterHealing(Monster* monster, int large);

}  // namespace varn
