// Monsters picking up, equipping and using the items they meet. All of it
// runs inside a monster's movement step: a monster takes the items it
// values from its square, puts on and wields what makes it more dangerous
// (by its kill experience with the item worn), and drinks potions when it
// has reason to. Every decision is gated by the monster's intelligence.
#pragma once

#include <cstdint>

namespace varn {

struct Item;
struct Monster;
struct MonsterInventory;

// A desire or rating that means "never".
inline constexpr int64_t kNeverWanted = -1000000;

// The items a pick-up may take, most desired first. It points into the
// square's item list and owns nothing; refilled for every pick-up.
inline constexpr int kPickUpCandidateCount = 10;
struct PickUpCandidate {
  Item* item = nullptr;
  int64_t desire = 0;
};
struct PickUpCandidateTable {
  PickUpCandidate entries[kPickUpCandidateCount];
  int16_t count = 0;
};
// The table of the latest CollectPickUpCandidates.
const PickUpCandidateTable& GetPickUpCandidates();

// ---- Picking up --------------------------------------------------------------------------

// Whether it took something from its square.
bool MonsterTryPickUp(Monster* monster);
// Whether the monster may pick up on its square now (a full stuff list
// also marks its items as handled).
bool MonsterCanPickUpHere(Monster* monster);
// kNeverWanted means never.
int64_t MonsterItemDesire(const Monster* monster, const Item* item);
// Fills the candidate table from the square's list.
void CollectPickUpCandidates(const Monster* monster, int x, int y);
// Whether it took at least one candidate; marks its items as handled.
bool MonsterPickUpItems(Monster* monster);

// ---- Equipping -----------------------------------------------------------------------------

// Whether it put anything on; the wearing time of body armour costs energy.
bool MonsterEquipItems(Monster* monster);
// Whether it put something on that body part.
bool MonsterEquipBodyPart(Monster* monster, MonsterInventory* inventory, int part);
// The monster's kill experience with the item at that part, or kNeverWanted
// when it does not go there. What the monster wears is left as it was.
void RateItemForBodyPart(Monster* monster, MonsterInventory* inventory, int part, const Item* item,
                         int64_t* rating);
// Takes the item off that part into the stuff list, or onto the floor when
// the list is full.
void MonsterTakeOffItem(Monster* monster, MonsterInventory* inventory, int part, Item* item);

// ---- Drinking ------------------------------------------------------------------------------

// Whether it drank something.
bool MonsterTryUsePotions(Monster* monster);
// Whether it used that item (only potions are usable); `remove` deletes the
// used stuff entry whole.
bool MonsterTryUseItem(Monster* monster, Item* item, bool remove);
bool MonsterQuaffPotion(Monster* monster, Item* potion, bool remove);
// "<monster> drinks the <potion>. <effect>" when the PC sees the monster;
// with `identify` the potion's kind becomes known then.
void PrintMonsterQuaffMessage(Monster* monster, Item* potion, bool identify, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace varn
