// For now: the player wears and carries nothing yet.
#include "core/failure.h"
#include "items/equipment.h"
#include "session/game_state.h"

namespace varn {

void InitializeEquipment() {}
void FreeEquipment() {}

Item* GetItemAtBodyPart(int body_part) {
  if (body_part < 0 || body_part >= kBodyPartCount) {
    FatalError("Trying to get an item from an illegal bodypart (%d).", body_part);
  }
  return nullptr;
}

int ItemTypeAtBodyPart(int) { return -1; }
int PrefixAtBodyPart(int) { return -1; }
int SuffixAtBodyPart(int) { return -1; }
int StatusAtBodyPart(int body_part) {
  FatalError("No item with any status at body part #%d.", body_part);
}
bool IsRustyAtBodyPart(int) { return false; }
bool ItemFitsBodyPart(const Item*, int) { return false; }
bool ItemDoesNotFitBodyPart(const Item*, int) { return false; }

int CountWornItemsWithProperty(uint32_t) { return 0; }
int CountWornItemsGrantingIntrinsic(uint32_t) { return 0; }
int64_t CarriedWeight() { return 0; }
Item* GetBackpackGold() { return nullptr; }
bool HandsAreEmpty() { return true; }
// With nothing worn a Duelist always fights in the duelist's style.
bool FightsInDuelistStyle() { return Game.Identity.classIndex == kDuelist; }
bool CarriesSkillKit(int) { return false; }
int64_t UnpaidCarriedItemsPrice() { return 0; }
// Nothing worn brings luck or bad luck.
int RollLuck() { return 0; }
int RollBadLuck() { return 0; }

}  // namespace varn
