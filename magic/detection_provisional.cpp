// For now: nothing can be sensed, lit, darkened or enchanted yet.
#include "magic/detection.h"
#include "session/turn_flags.h"

namespace varn {

void DetectGold() { ReportNotAvailable("detection"); }
void DetectMonsters(int) { ReportNotAvailable("detection"); }
void DetectItems() { ReportNotAvailable("detection"); }
void ReadScrollOfLight(Item*) { ReportNotAvailable("light and darkness"); }
void ReadScrollOfDarkness(Item*) { ReportNotAvailable("light and darkness"); }
void ReadScrollOfPower(Item*) { ReportNotAvailable("scrolls of power"); }
void EnchantMeleeWeapon(Item*, int) { ReportNotAvailable("enchanting"); }
void EnchantArmour(Item*, int) { ReportNotAvailable("enchanting"); }

}  // namespace varn
