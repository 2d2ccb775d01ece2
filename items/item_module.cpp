// The start of the item module, at start-up and between two games.
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"

namespace varn {

void InitializeItems() {
  SetItemUidCounter(-1);
  ResetItemNamingSwitches();
  ResetItemCreationState();
  ClearPreselectedItem();
  FreeNiceItemChoosing();
  AllocateItemMap();
  InitializeItemDefinitions();
}

}  // namespace varn
