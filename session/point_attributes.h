// The point-based attribute screen: every attribute starts at its race's
// base value, and a budget of points buys raises within bounds that depend
// on gender, race and profession. Each raise costs the attribute's price
// (Strength most, Appearance least). Reached only through game setups that
// name the point-based (or the chaotic) method.
#pragma once

#include <array>
#include <cstdint>

#include "state/pc_record.h"
#include "data/point_attribute_tables.h"
#include "session/character_creation.h"

namespace varn {

// The modifiers the screen shows beside each value, in this order.
inline constexpr int kProfessionModifier = 0;
inline constexpr int kStarSignModifier = 1;
inline constexpr int kAgeModifier = 2;
inline constexpr int kGenderModifier = 3;
inline constexpr int kShownModifierCount = 4;

// Who the points are spent for.
struct PointBuyCharacter {
  int gender = 0;
  int race = kHuman;
  int profession = kFighter;
  int starSign = 0;
  int age = 0;
  int ageCategory = 0;
};
PointBuyCharacter PointBuyCharacterOfPC();
// A setup's character, at the youngest age of its race.
PointBuyCharacter PointBuyCharacterOfSetup(const GameSetup& setup);

struct PointBudget {
  int64_t points = 0;
  std::array<int, kAttributeCount> cost{};
  std::array<int, kAttributeCount> values{};
  std::array<int64_t, kAttributeCount> lower{};
  std::array<int64_t, kAttributeCount> upper{};
  std::array<std::array<int, kShownModifierCount>, kAttributeCount> modifiers{};
};
// The values, bounds and points a character starts the screen with.
PointBudget PreparePointBudget(const PointBuyCharacter& who);
// One point up (below the upper bound, when the points suffice) or down
// (above the lower bound, refunding the price); false when refused.
bool RaisePointAttribute(PointBudget& budget, int attribute);
bool LowerPointAttribute(PointBudget& budget, int attribute);

// The screen. SPACE accepts the values shown; '-' gives St -1 (go back).
AttributeValues AskAttributes(const PointBuyCharacter& who);

}  // namespace varn
