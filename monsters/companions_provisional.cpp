// For now: no level has a shopkeeper yet.
#include "monsters/companions.h"

namespace varn {

Monster* FindShopkeeper(int* x, int* y) {
  *x = -1;
  *y = -1;
  return nullptr;
}

}  // namespace varn
