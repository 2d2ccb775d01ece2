// For now: the crafting class powers are not available yet.
#include "character/class_power_crafts.h"
#include "session/turn_flags.h"

namespace varn {

void RechargeWand() { ReportNotAvailable("recharging"); }
void UncurseItem() { ReportNotAvailable("uncursing"); }
void PoisonPotion() { ReportNotAvailable("poisoning potions"); }
void MeltDownItems() { ReportNotAvailable("melting items"); }
void MakeIronRation() { ReportNotAvailable("iron rations"); }
void SanctifyPotion() { ReportNotAvailable("sanctifying potions"); }

}  // namespace varn
