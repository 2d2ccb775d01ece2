#include "character/experience.h"

#include <algorithm>

#include "character/attributes.h"
#include "items/equipment.h"
#include "session/game_state.h"

namespace varn {

namespace {

constexpr int kLifeSuffix = 38;
constexpr int kManaSuffix = 37;

// The Toughness bonus to every level's hit points.
int ToughnessHitPointBonus(int toughness) {
  if (toughness <= 8) return (toughness - 9) / 2;
  if (toughness <= 12) return 0;
  int bonus = (std::min(toughness, 20) - 12) / 2;
  if (toughness > 20) bonus += (std::min(toughness, 30) - 20) / 3;
  if (toughness > 30) bonus += (std::min(toughness, 40) - 30) / 4;
  if (toughness > 40) bonus += (std::min(toughness, 50) - 40) / 5;
  if (toughness > 50) {
    bonus += Game.Identity.race == kTroll ? (toughness - 50) / 5 : (toughness - 50) / 10;
  }
  return bonus;
}

int LevelsGained() { return std::clamp<int>(Game.Vitals.level, 1, kMaxPCLevel) - 1; }

}  // namespace

int GetPCMaxHitPoints() {
  const int toughness = GetPCAttribute(kToughness);
  const int bonus = ToughnessHitPointBonus(toughness);
  int64_t m = static_cast<int64_t>(Game.Vitals.hitPointBonus) + GetPCAttribute(kStrength) / 2 +
              (toughness + GetPCAttribute(kWillpower)) / 2;
  for (int i = 0; i < LevelsGained(); ++i) {
    m += std::max<int64_t>(1, static_cast<int64_t>(bonus) + Game.Vitals.hitPointsPerLevel[i]);
  }
  const int64_t divisor = Game.Vitals.hitPointDivisor;
  const int64_t level = Game.Vitals.level;
  if (divisor > 1) {
    if (Game.Identity.race == kMistElf) {
      m = divisor == 2 ? std::max<int64_t>(1, m / 2) + level
                       : std::max<int64_t>(1, m / divisor) + level / (divisor - 1);
    } else {
      m = std::max<int64_t>(1, m / divisor);
    }
  }
  if (SuffixAtBodyPart(kBodyArmorPart) == kLifeSuffix) m = m * 12 / 10;
  return static_cast<int>(std::clamp<int64_t>(m, INT32_MIN, INT32_MAX));
}

int GetPCMaxPowerPoints() {
  const int mana = GetPCAttribute(kMana);
  const int will = GetPCAttribute(kWillpower);
  const int a = std::max(0, (mana - 12) / 4) + std::min(0, (mana - 9) / 4) +
                std::max(0, (will - 12) / 8) + std::min(0, (will - 9) / 8);
  int64_t m = Game.PowerPoints.powerPointBase;
  for (int i = 0; i < LevelsGained(); ++i) {
    m += std::max<int64_t>(0, static_cast<int64_t>(a) + Game.PowerPoints.powerPointsPerLevel[i]);
  }
  if (SuffixAtBodyPart(kBodyArmorPart) == kManaSuffix) m += m / 5;
  if (Game.Birthday / 30 == kSalamanderSign) m += m / 5;
  return static_cast<int>(std::clamp<int64_t>(m, INT32_MIN, INT32_MAX));
}

int GetPCPowerPoints() { return Game.PowerPoints.powerPoints; }

}  // namespace varn
