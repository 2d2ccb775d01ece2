// For now: a monster leaving the level travels while there is room; otherwise it is gone.
#include "monsters/companions.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"

namespace varn {

void AddTraveler(Monster* monster) {
  if (TravelerTable.count >= kTravelerSlots) {
    if (MonsterHasInventory(monster)) DeleteMonsterInventory(monster);
    FreeMonsterRecord(monster);
    return;
  }
  FollowerSlot& slot = TravelerTable.slots[TravelerTable.count];
  slot.inventory = DetachMonsterInventory(monster);
  monster->x = -1;
  monster->y = -1;
  slot.monster = monster;
  ++TravelerTable.count;
}

}  // namespace varn
