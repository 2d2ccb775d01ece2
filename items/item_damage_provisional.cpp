// For now: items take no elemental damage yet.
#include "items/item_damage.h"

namespace varn {

void DamageItemsAt(int, int, int, int) {}

void DamageCarriedItemsByElement(int, int) {}

void MeltItemsInMagma(int, int) {}

void DamageCarriedItems(int, int, int, int, int, int) {}
}  // namespace varn
