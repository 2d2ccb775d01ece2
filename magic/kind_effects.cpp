/*
 * Keeps, in test builds only, a list of kinds that the row lookup must treat as having no row,
 * until one call empties the whole list.
 */
#include "magic/kind_effects.h"

#ifdef VARN_TEST_SEAMS

#include <algorithm>
#include <vector>

namespace varn {

namespace {

std::vector<int>& HiddenKinds() {
  static std::vector<int> kinds;
  return kinds;
}

}  // namespace

void HideKindEffectRows(int kind) { HiddenKinds().push_back(kind); }
void ShowAllKindEffectRows() { HiddenKinds().clear(); }
bool AreKindEffectRowsHidden(int kind) {
  const std::vector<int>& kinds = HiddenKinds();
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace varn

#endif
