// For now: the player carries nothing yet.
#include "items/equipment.h"

namespace varn {

void InitializeEquipment() {}
void FreeEquipment() {}
int ItemTypeAtBodyPart(int) { return -1; }

}  // namespace varn
