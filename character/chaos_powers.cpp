#include "character/chaos_powers.h"

#include <algorithm>
#include <utility>

#include "core/random.h"
#include "items/equipment.h"
#include "session/game_state.h"

namespace varn {

int CorruptionOrder[kCorruptionCount];
int64_t CorruptionLevelWidthTable[kMaxCorruptionLevel + 1];
int64_t CorruptionThresholdTable[kMaxCorruptionLevel + 1];

namespace {

constexpr int64_t kLevelWidth = 1'000'000;

bool IsFixedInOrder(int corruption) {
  return corruption == 17 || corruption == 18 || corruption == 19;
}

bool MustComeEarly(int corruption) {
  return corruption == 2 || corruption == 13 || corruption == 15;
}

// 17, 18 and 19 never move, so they stay the 18th to 20th corruption
// gained; 2, 13 and 15 stay among the first seventeen.
bool CanSwapCorruptionOrder(int i, int j) {
  const int a = CorruptionOrder[i];
  const int b = CorruptionOrder[j];
  if (IsFixedInOrder(a) || IsFixedInOrder(b)) return false;
  if ((MustComeEarly(a) && j > 16) || (MustComeEarly(b) && i > 16)) return false;
  return true;
}

}  // namespace

void InitChaosPowers() {
  // Every one of the 21 levels gets its width and threshold: a last
  // threshold left at 0 would put every PC at the top level.
  for (int k = 0; k <= kMaxCorruptionLevel; ++k) CorruptionLevelWidthTable[k] = kLevelWidth;
  CorruptionThresholdTable[0] = kLevelWidth;
  for (int k = 1; k <= kMaxCorruptionLevel; ++k) {
    CorruptionThresholdTable[k] = CorruptionThresholdTable[k - 1] + kLevelWidth;
  }
  for (int k = 0; k < kCorruptionCount; ++k) CorruptionOrder[k] = k;
  const int swaps = Random(20) + 111;
  for (int n = 0; n < swaps; ++n) {
    const int i = Random(kCorruptionCount);
    int j = Random(kCorruptionCount);
    while (j == i) j = Random(kCorruptionCount);
    if (CanSwapCorruptionOrder(i, j)) std::swap(CorruptionOrder[i], CorruptionOrder[j]);
  }
}

void ShutdownChaosPowers() {}

void RecomputeCorruptionThresholds() {
  const int level = CorruptionLevel();
  for (int k = level; k <= kMaxCorruptionLevel; ++k) {
    CorruptionLevelWidthTable[k] = kLevelWidth;
    CorruptionThresholdTable[k] = k == 0 ? 0 : CorruptionThresholdTable[k - 1] + kLevelWidth;
  }
}

bool HasCorruption(int corruption) {
  if (corruption < 0 || corruption >= 64) return false;
  return ((Game.Corruption.corruptionMask >> corruption) & 1) != 0;
}

bool PCHasPoisonousHands() {
  constexpr int kPoisonousHandsCorruption = 2;
  constexpr int kThickGauntletsKind = 66;
  return HasCorruption(kPoisonousHandsCorruption) && ItemTypeAtBodyPart(kGauntletsPart) != kThickGauntletsKind;
}

bool HasAnyCorruptionLevel() { return CorruptionLevel() > 0; }

int CorruptionLevel() {
  const int64_t points = Game.Corruption.corruptionPoints;
  if (points < CorruptionThresholdTable[1]) return 0;
  for (int level = kMaxCorruptionLevel; level >= 1; --level) {
    if (points >= CorruptionThresholdTable[level]) return level;
  }
  return 0;
}

int64_t GetCorruptionPoints() { return Game.Corruption.corruptionPoints / 1000; }

int GetCorruptionPercent() {
  const int64_t last = CorruptionThresholdTable[kMaxCorruptionLevel];
  if (last <= 0) return 0;
  const int64_t points = std::max<int64_t>(0, Game.Corruption.corruptionPoints);
  return static_cast<int>(std::min<int64_t>(99, points / last * 100 + points % last * 100 / last));
}

}  // namespace varn
