/*
 * Picks the body part a blow lands on by a weighted roll, then reports it only if the item worn
 * there still has protection to lose.
 */
#include "items/item_handling.h"

#include <array>

#include "core/random.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"

namespace varn {

namespace {

constexpr std::array<int, kBodyPartCount> kHitLocationWeights = {10, 5, 50, 5, 10, 0, 0, 1,
                                                                 1,  3, 5, 3,  0, 0, 0};
// Must equal the sum of the weights: a larger total would let some rolls run past the last part
// and return -1.
constexpr int kHitLocationTotal = 93;

bool CanWear(const Item* item) { return item != nullptr && !IsArtifact(item) && item->pv_mod > 0; }

}  // namespace

int RandomArmorHitLocation() {
  int r = Random(kHitLocationTotal) + 1;
  int part = 0;
  for (; part < kBodyPartCount; ++part) {
    if (kHitLocationWeights[static_cast<size_t>(part)] == 0) continue;
    // A roll of 15 leaves 5 after part 0 and 0 after part 1, so part 1 is hit; 16 reaches part 2.
    r -= kHitLocationWeights[static_cast<size_t>(part)];
    if (r <= 0) break;
  }
  if (part >= kBodyPartCount) return -1;
  // If the gauntlets cannot wear, the ring itself is tested below.
  if ((part == kRightRingPart || part == kLeftRingPart) &&
      CanWear(GetItemAtBodyPart(kGauntletsPart))) {
    return kGauntletsPart;
  }
  return CanWear(GetItemAtBodyPart(part)) ? part : -1;
}

}  // namespace varn
