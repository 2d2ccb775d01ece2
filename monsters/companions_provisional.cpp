// For now: no level has a shopkeeper yet, and healing a monster earns nothing.
#include "monsters/companions.h"

namespace varn {

Monster* FindShopkeeper(int* x, int* y) {
  *x = -1;
  *y = -1;
  return nullptr;
}

void RewardMonsterHealing(Monster*, int) {}

}  // namespace varn
