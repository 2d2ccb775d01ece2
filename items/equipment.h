// Equipment slots and the backpack.
#pragma once

namespace varn {

void InitializeEquipment();
void FreeEquipment();

}  // namespace varn
