// For now: no keeper deals.
#include "town/shops.h"

namespace varn {

bool IsMonsterWillingToTalk(Monster*) { return false; }

}  // namespace varn
