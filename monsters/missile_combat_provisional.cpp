// For now: firing is not built, so nothing counts as ammunition; readied
// missiles can be fired two squares far without any bonus.
#include "monsters/missile_combat.h"
#include "monsters/missile_values.h"

#include "core/message_line.h"
#include "items/equipment.h"
#include "session/game_state.h"

namespace varn {

bool IsAmmunitionForLauncher(const Item*) { return false; }

bool CanPCFireMissiles(int firing, int* range, int quiet) {
  const bool has_launcher = GetItemAtBodyPart(kMissileWeaponPart) != nullptr;
  if (GetItemAtBodyPart(kMissilesPart) == nullptr) {
    if (quiet == 0) {
      PrintYouMessage("%s", has_launcher ? "need some sort of ammunition!"
                                         : "should find some missile weapon first.");
    }
    if (firing != 0) Game.PCActionTookTime = 0;
    return false;
  }
  *range = 2;
  return true;
}

int GetPCMissileToHit(const Item*, const Item*) { return 0; }
int GetPCMissileDamageBonus(const Item*, const Item*) { return 0; }

}  // namespace varn
