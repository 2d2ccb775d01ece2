// For now: a thrown potion shatters on the monster, every given item is
// refused and goes back into the backpack, and a thrown item simply lands.
#include "town/item_reactions.h"

#include "core/message_line.h"
#include "core/text.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/item_record.h"
#include "magic/thrown_potions.h"
#include "monsters/monster.h"
#include "monsters/monster_names.h"

namespace varn {

int ClassifyItemReaction(const Monster*, const Item* item, int thrown) {
  return thrown != 0 && CategoryOfType(item->id) == kCategoryPotions ? 2 : -1;
}

std::unique_ptr<Item> ReactToItem(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (thrown != 0 && CategoryOfType(item->id) == kCategoryPotions) {
    ThrownPotionEffectViaReaction(item.get(), monster->x, monster->y);
    return nullptr;
  }
  PrintMessage("%s refuses to take the %s.", CapitalizeFirst(GetMonsterDefiniteName(monster)).c_str(),
               ItemName(item.get()).c_str());
  AddItemToBackpack(std::move(item));
  return nullptr;
}

void LandThrownItem(int x, int y, std::unique_ptr<Item> item) { AddItemAt(x, y, std::move(item)); }

}  // namespace varn
