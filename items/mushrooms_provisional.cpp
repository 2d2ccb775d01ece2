// For now: every mushroom kind is equally likely.
#include "core/random.h"
#include "items/item_creation.h"

namespace varn {

int RandomMushroomKind() {
  constexpr int kFirstMushroom = 837;
  constexpr int kMushroomKinds = 16;
  return kFirstMushroom + Random(kMushroomKinds);
}

}  // namespace varn
