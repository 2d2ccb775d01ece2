// For now: the reads that need the material damage table of elemental
// damage to items, the spellbooks' own list and the pager of the item
// screens answer from what exists or stop the game where they cannot.
#include "core/failure.h"
#include "items/item_definition.h"

namespace varn {

// Spellbooks count once here until each spell's book can be asked about.
int CountIdentifiedItemTypes() {
  int count = 0;
  for (int n = 0; n < kItemKindCount; ++n) {
    const int kind = ItemKindByNameIndex(n);
    if (WasItemTypeIdentified(kind) && !UnidentifiedNameOfType(kind).empty()) ++count;
  }
  return count;
}

// Of the metals only iron takes water damage in the damage table to come.
bool MaterialCanRust(int material) { return material == kMaterialIron; }

namespace {

[[noreturn]] void NotBuiltYet(const char* operation) {
  FatalError("'%s' is not available before its module exists.", operation);
}

}  // namespace

// Until the material damage table exists no acid corrodes an item: a blow
// against acid skin must not stop the game.
bool AcidCorrodesItem(const Item*) { return false; }

// Needs the pager of the item screens.
void ShowItemDistribution() { NotBuiltYet("ShowItemDistribution"); }

}  // namespace varn
