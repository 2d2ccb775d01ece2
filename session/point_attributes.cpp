/*
 * Lets the player trade points for attribute values on a text screen. A character record, taken
 * from the PC or from a setup, is turned into a budget holding prices, values, bounds and
 * modifiers. The key loop then redraws the whole screen and changes that budget one point at a
 * time until the player accepts or goes back. Values and points change together, so the budget
 * stays balanced, and the modifiers are shown beside the values but are not added to the result.
 */
#include "session/point_attributes.h"

#include <algorithm>
#include <string>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/player_character.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "session/background_story.h"
#include "session/game_setups.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "world/calendar.h"

namespace varn {

namespace {

// Indexed by attribute number, like the letters below; both must follow the same attribute order.
constexpr std::array<int, kAttributeCount> kAttributeCosts = {5, 4, 3, 4, 4, 2, 1, 4, 3};
// The letters that raise an attribute; the upper-case letters lower it.
constexpr char kAttributeLetters[kAttributeCount + 1] = "slwdtcamp";
constexpr int kFirstAttributeRow = 5;

// An index outside the table falls back to entry 0, so a gender other than 0 or 1 uses the tables
// of gender 0.
int KnownIndex(int value, int count) { return value >= 0 && value < count ? value : 0; }

int SumOfModifiers(const PointBudget& budget, int attribute) {
  int sum = 0;
  for (int modifier : budget.modifiers[attribute]) sum += modifier;
  return sum;
}

struct ScreenColors {
  int keys;
  int text;
  int bar;
};

void DrawAttributeLine(const PointBudget& budget, int attribute, bool selected,
                       const ScreenColors& colors) {
  MoveCursor(3, kFirstAttributeRow + attribute);
  ClearToEndOfLine();
  const char letter = kAttributeLetters[attribute];
  SetTextColor(colors.keys);
  PrintAtCursor("[%c%c]", letter, static_cast<char>(letter - 'a' + 'A'));
  SetInverseVideo(selected);
  SetTextColor(colors.text);
  PrintAtCursor(" %s (%d)", CapitalizeFirst(AttributeName(attribute)).c_str(),
                budget.cost[attribute]);
  SetInverseVideo(false);
  SetTextColor(colors.text);
  MoveCursor(30, kFirstAttributeRow + attribute);
  PrintAtCursor("%3d ", budget.values[attribute]);
  for (int modifier : budget.modifiers[attribute]) {
    PrintAtCursor("  %s", ModifierText(modifier).c_str());
  }
  // The bar shows the bare value without modifiers, one # for two points and a + for an odd one:
  // 11 gives five # and a +. A negative value draws no bar, since the repeat count must not go
  // below zero.
  const int value = std::max(0, budget.values[attribute]);
  SetTextColor(colors.bar);
  PrintAtCursor("  %s%s", RepeatCharacter('#', value / 2).c_str(), value % 2 != 0 ? "+" : "");
  SetTextColor(7);
}

void DrawPointScreen(const PointBuyCharacter& who, const PointBudget& budget, int selected,
                     const ScreenColors& colors) {
  ClearScreen();
  SetTextColor(colors.text);
  PrintScreenText("\n\tYour %s %s %s (%s, %d years, born under the %s)\n",
                  GenderWord(who.gender).c_str(), RaceAdjective(who.race).c_str(),
                  ClassName(who.profession).c_str(), AgeCategoryWord(who.ageCategory).c_str(),
                  who.age, MonthName(who.starSign).c_str());
  if (budget.points > 0) {
    PrintScreenText("\t%lld points to spend (use as many as possible)\n",
                    static_cast<long long>(budget.points));
  } else {
    PrintScreenText("\tNo points left to spend\n");
  }
  MoveCursor(3, kFirstAttributeRow - 1);
  PrintAtCursor("Attribute (price)");
  MoveCursor(30, kFirstAttributeRow - 1);
  PrintAtCursor("Val  Prf Sgn Age Sex");
  for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
    DrawAttributeLine(budget, attribute, attribute == selected, colors);
  }
  MoveCursor(0, kFirstAttributeRow + kAttributeCount + 1);
  PrintScreenText("___[_] Continue\n");
  PrintScreenText("___[-] Go back\n\n");
  PrintScreenText("___Use the cursor keys or the letters to alter the attribute values.\n");
  RefreshScreen();
}

// Gives the attribute whose letter was pressed, or -1. Named keys such as \S have two characters
// and are refused by the length test. With `upper` set, W becomes w and gives index 2, while a
// small w gives -1, so one key cannot both raise and lower.
int AttributeOfLetter(const std::string& key, bool upper) {
  if (key.size() != 1) return -1;
  const char letter = upper ? static_cast<char>(key[0] - 'A' + 'a') : key[0];
  if (upper ? !(key[0] >= 'A' && key[0] <= 'Z') : !(key[0] >= 'a' && key[0] <= 'z')) return -1;
  const std::string letters = kAttributeLetters;
  const size_t at = letters.find(letter);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

}  // namespace

PointBuyCharacter PointBuyCharacterOfPC() {
  PointBuyCharacter who;
  who.gender = Game.Identity.gender;
  who.race = Game.Identity.race;
  who.profession = Game.Identity.classIndex;
  // Whole division turns the day of birth into a month index, which serves as the star sign.
  who.starSign = Game.Birthday / kDaysPerMonth;
  who.age = GetPCAge();
  who.ageCategory = GetPCAgeCategory();
  return who;
}

PointBuyCharacter PointBuyCharacterOfSetup(const GameSetup& setup) {
  PointBuyCharacter who;
  who.gender = setup.gender;
  who.race = setup.race;
  who.profession = setup.profession;
  who.starSign = setup.starSign;
  who.age = RaceBaseAge(setup.race);
  who.ageCategory = AgeCategoryForAge(setup.race, who.age, who.age);
  return who;
}

// Works in two passes: the first sets values, bounds and points from the race tables and fills in
// the modifiers, the second corrects them for those modifiers and for the adjustment tables.
PointBudget PreparePointBudget(const PointBuyCharacter& who) {
  const int gender = KnownIndex(who.gender, 2);
  const int race = KnownIndex(who.race, kRaceCount);
  const int profession = KnownIndex(who.profession, kPCClassCount);
  PointBudget budget;
  budget.cost = kAttributeCosts;
  budget.points = PointAdditionTable[gender][race][profession];
  for (int a = 0; a < kAttributeCount; ++a) {
    const int base = RaceAttributeBaseTable[race][a];
    const int range = RaceAttributeRangeTable[race][a];
    budget.values[a] = base;
    budget.lower[a] = base - range / 2;
    budget.upper[a] = base + range - 1;
    // Grants half the price of climbing from the base to the top of the range, multiplying before
    // the division rounds down. With base 10, range 6 and price 5 the bounds are 7 and 15, and the
    // points grow by 5 * 5 / 2 = 12.
    budget.points += budget.cost[a] * (range - 1) / 2;
    budget.modifiers[a][kProfessionModifier] = ProfessionAttributeModifier(profession, a);
    budget.modifiers[a][kStarSignModifier] = GetStarSignAttributeModifier(a, who.starSign);
    budget.modifiers[a][kAgeModifier] = SumAgeAttributeModifiers(a, who.ageCategory);
    budget.modifiers[a][kGenderModifier] =
        (gender == kMale && a == kStrength) || (gender == kFemale && a == kDexterity) ? 1 : 0;
  }
  for (int a = 0; a < kAttributeCount; ++a) {
    // A value that the modifiers would take below 1 is raised first, at
    // the attribute's price.
    const int modifiers = SumOfModifiers(budget, a);
    // A value of 1 with modifiers of -3 rises to 4 and costs three times the price. The points may
    // drop below zero here; raises are then refused until lowering other attributes has earned
    // enough. The upper bound follows so that it is not below the raised value.
    while (budget.values[a] + modifiers < 1) {
      ++budget.values[a];
      budget.points -= budget.cost[a];
      budget.upper[a] = std::max<int64_t>(budget.upper[a], budget.values[a]);
    }
    // Keeps both the bare value and the value with its modifiers at 1 or more: modifiers of -3
    // give a floor of 4, modifiers of +2 a floor of 1.
    const int64_t lowest = std::max(1, 1 - modifiers);
    budget.lower[a] =
        std::max(budget.lower[a] + LowerBoundAdjustmentTable[gender][race][profession][a], lowest);
    budget.upper[a] += UpperBoundAdjustmentTable[gender][race][profession][a];
  }
  return budget;
}

// Comparing with >= also refuses a value that already lies above its bound, as a negative
// adjustment of the upper bound could leave it.
bool RaisePointAttribute(PointBudget& budget, int attribute) {
  if (budget.values[attribute] >= budget.upper[attribute] ||
      budget.points < budget.cost[attribute]) {
    return false;
  }
  ++budget.values[attribute];
  budget.points -= budget.cost[attribute];
  return true;
}

// The refund equals the price of a raise, so going down and up again leaves the budget as it was.
// Going below the starting value earns points for other attributes.
bool LowerPointAttribute(PointBudget& budget, int attribute) {
  if (budget.values[attribute] <= budget.lower[attribute]) return false;
  --budget.values[attribute];
  budget.points += budget.cost[attribute];
  return true;
}

AttributeValues AskAttributes(const PointBuyCharacter& who) {
  PointBudget budget = PreparePointBudget(who);
  const bool colored = ConfigIsTrue("Colored_Menus");
  const ScreenColors colors = colored ? ScreenColors{14, 7, 10} : ScreenColors{7, 7, 7};
  const bool was_colored = IsColoredText();
  SetColoredText(colored);
  int selected = 0;
  AttributeValues result{};
  for (;;) {
    DrawPointScreen(who, budget, selected, colors);
    const std::string key = ReadKeyString();
    if (key == "\\S") {
      for (int a = 0; a < kAttributeCount; ++a) result[a] = budget.values[a];
      break;
    }
    // Strength -1 is the sign for going back, so the caller must test it before using the values;
    // the tens in the other places are mere filler.
    if (key == "-") {
      result.fill(10);
      result[kStrength] = -1;
      break;
    }
    if (key == "\\U") {
      // Adding the count less one keeps the remainder from going negative: with nine attributes,
      // up from row 0 gives 8.
      selected = (selected + kAttributeCount - 1) % kAttributeCount;
    } else if (key == "\\D") {
      selected = (selected + 1) % kAttributeCount;
    } else if (key == "\\L") {
      LowerPointAttribute(budget, selected);
    } else if (key == "\\R") {
      RaisePointAttribute(budget, selected);
    } else if (const int raised = AttributeOfLetter(key, false); raised >= 0) {
      RaisePointAttribute(budget, raised);
    } else if (const int lowered = AttributeOfLetter(key, true); lowered >= 0) {
      LowerPointAttribute(budget, lowered);
      selected = lowered;
    }
  }
  // Both ways out of the loop leave by break, so the colour setting found on entry comes back in
  // either case.
  SetColoredText(was_colored);
  return result;
}

}  // namespace varn
