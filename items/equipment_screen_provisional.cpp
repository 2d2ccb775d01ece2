// For now: the backpack chooser is the plain item list menu, without the
// tabs of the character-information view.
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_menus.h"

namespace varn {

int SelectFromBackpack(const std::string& prompt, int filter) {
  MergeBackpackStacks();
  return ItemListMenu(GetBackpack(), prompt, filter, 1);
}

}  // namespace varn
