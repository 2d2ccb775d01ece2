// Equipment slots and the backpack.
#pragma once

namespace varn {

void InitializeEquipment();
void FreeEquipment();
// The item kind worn at body part 0..14 (12 the missile weapon), -1 when empty.
int ItemTypeAtBodyPart(int body_part);

}  // namespace varn
