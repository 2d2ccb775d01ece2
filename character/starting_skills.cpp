/*
 * Gives a new player character the starting skills: four general ones, then those of the class,
 * the race and the birth sign. Each amount is a base plus random parts and goes through
 * LearnPCSkill, which sets a new skill to the full amount but raises a known one by roughly a
 * quarter of it. The order of the groups therefore matters to the result. Class skills come from
 * the rows of a table, while race skills are written out in a switch.
 */
#include "character/starting_skills.h"

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "core/failure.h"
#include "core/random.h"
#include "data/class_skill_table.h"
#include "state/game_state.h"
#include "world/calendar.h"

namespace varn {

namespace {

// Merchant specialties (item categories).
constexpr int kPotionSpecialty = 17;
constexpr int kScrollSpecialty = 18;

// An amount whose random parts are drawn left to right, as written.
class Amount {
 public:
  explicit Amount(int base) : value_(base) {}
  // Each call draws at once and returns the same object, so a chain consumes random numbers from
  // left to right; in a plain sum C++ would leave that order open. Amount(10).R(10) is 10 to 19.
  Amount& R(int n) {
    value_ += Random(n);
    return *this;
  }
  Amount& Dice(const char* dice) {
    value_ += RollDice("%s", dice);
    return *this;
  }
  // Implicit on purpose: it lets a finished chain be passed straight to Learn as an int.
  operator int() const { return value_; }

 private:
  int value_;
};

int Le() { return GetPCAttribute(kLearning); }
int Dx() { return GetPCAttribute(kDexterity); }
int Ch() { return GetPCAttribute(kCharisma); }
int Pe() { return GetPCAttribute(kPerception); }

void Learn(int skill, int amount) { LearnPCSkill(skill, amount); }

// One part of a class skill's amount.
int DrawOf(const SkillDraw& draw) {
  // An attribute number of 0 or more makes the attribute the source: times 2 with an attribute of
  // 12 gives 24, used as it is when `fixed`, else as a roll of 0 to 23.
  const int n = draw.attribute >= 0 ? draw.times * GetPCAttribute(draw.attribute) : draw.range;
  if (draw.fixed) return n;
  // A part with no attribute and no range draws no random number at all, so an empty part does not
  // shift the rolls after it.
  return draw.attribute >= 0 || n > 0 ? Random(n) : 0;
}

bool ClassSkillApplies(ClassSkillNeed need) {
  switch (need) {
    case ClassSkillNeed::kAlways:
      return true;
    case ClassSkillNeed::kLawful:
      return GetPCAlignmentGroup() == kLawfulGroup;
    case ClassSkillNeed::kScrollSpeciality:
      return Game.Misc.merchantSpecialty == kScrollSpecialty;
    case ClassSkillNeed::kPotionSpeciality:
      return Game.Misc.merchantSpecialty == kPotionSpecialty;
    case ClassSkillNeed::kQuarterChance:
      // 0 to 24 are 25 of the 100 possible rolls.
      return Random(100) <= 24;
  }
  return false;
}

void SetUpClassSkills() {
  const int profession = Game.Identity.classIndex;
  if (profession < 0 || profession >= kPCClassCount) {
    FatalError("Trying to set up class skills for an unknown class (%d).", profession);
  }
  for (const ClassSkill& row : ClassSkillTable()) {
    // The class is compared first, so rows of other classes cost no random number for their
    // quarter chance.
    if (row.profession != profession || !ClassSkillApplies(row.need)) continue;
    // Two statements fix the order of the draws, which a single expression would not.
    const int first = DrawOf(row.first);
    const int second = DrawOf(row.second);
    // With base 10 and draws of 3 and 4 the amount is 22 as a product and 17 as a sum. The dice
    // are added next, and `times` multiplies the whole.
    int amount = row.base + (row.product ? first * second : first + second);
    if (row.dice != nullptr) amount += RollDice("%s", row.dice);
    Learn(row.skill, row.times * amount);
  }
}

void SetUpRaceSkills() {
  switch (Game.Identity.race) {
    case kHuman:
      // Climbing is already known from the general skills, so 10 to 19 here adds just 2 to 7
      // points.
      Learn(kSkillClimbing, Amount(10).R(10));
      Learn(kSkillFoodPreservation, Amount(10).R(10));
      Learn(kSkillHaggling, Amount(10).R(20));
      Learn(kSkillSwimming, Amount(20).R(20));
      break;
    case kTroll:
      Learn(kSkillAthletics, Amount(20).R(30));
      Learn(kSkillBridgeBuilding, Amount(10).R(10));
      Learn(kSkillFoodPreservation, Amount(20).R(40));
      Learn(kSkillGemology, Amount(10).R(5));
      Learn(kSkillMining, Amount(10).R(10));
      break;
    case kHighElf:
      Learn(kSkillDodge, Amount(20).R(10));
      Learn(kSkillListening, Amount(20).R(10));
      Learn(kSkillLiteracy, Amount(20).R(10));
      Learn(kSkillStealth, Amount(20).R(10));
      break;
    case kGrayElf:
      Learn(kSkillDodge, Amount(10).R(10));
      Learn(kSkillListening, Amount(15).R(10));
      Learn(kSkillLiteracy, Amount(30).R(10));
      Learn(kSkillStealth, Amount(30).R(10));
      break;
    case kDarkElf:
      Learn(kSkillAlertness, Amount(10).R(30));
      Learn(kSkillClimbing, Amount(20).R(20));
      Learn(kSkillFindWeakness, Amount(10).R(10));
      Learn(kSkillStealth, Amount(30).R(20));
      break;
    case kDwarf:
      Learn(kSkillClimbing, Amount(10).R(10));
      Learn(kSkillDetectTraps, Amount(10).R(10));
      Learn(kSkillMetallurgy, Amount(20).R(30));
      Learn(kSkillSmithing, Amount(20).R(30));
      // Sets Mining to 60 to 69 if the class did not teach it; otherwise it adds 15 to 33 points,
      // up to the cap of 100.
      Learn(kSkillMining, Amount(60).R(10));
      break;
    case kGnome:
      Learn(kSkillGemology, Amount(10).R(10));
      Learn(kSkillListening, Amount(10).R(30));
      Learn(kSkillPickPockets, Amount(10).R(10));
      Learn(kSkillVentriloquism, Amount(20).R(20));
      Learn(kSkillMining, Amount(5).R(5));
      break;
    case kHurthling:
      Learn(kSkillArchery, Amount(10).R(5));
      Learn(kSkillCooking, Amount(50).R(20));
      Learn(kSkillFoodPreservation, Amount(30).R(30));
      Learn(kSkillStealth, Amount(40).R(20));
      Learn(kSkillGardening, Amount(15).R(15));
      break;
    case kOrc:
      Learn(kSkillBackstabbing, Amount(5).R(5));
      Learn(kSkillClimbing, Amount(20).R(20));
      Learn(kSkillFindWeakness, Amount(5).R(5));
      Learn(kSkillMetallurgy, Amount(5).R(5));
      Learn(kSkillMining, Amount(5).R(10));
      break;
    case kDrakeling:
      Learn(kSkillAlertness, Amount(20).R(20));
      Learn(kSkillFoodPreservation, Amount(20).R(25));
      Learn(kSkillMusic, Amount(5).R(10));
      Learn(kSkillSwimming, Amount(40).R(20));
      break;
    case kMistElf:
      Learn(kSkillAlertness, Amount(10).R(10));
      Learn(kSkillDodge, Amount(10).R(10));
      Learn(kSkillConcentration, Amount(15).R(10));
      Learn(kSkillLiteracy, Amount(40).R(10));
      Learn(kSkillStealth, Amount(40).R(10));
      Learn(kSkillNecromancy, Amount(10).R(10));
      break;
    case kRatling:
      Learn(kSkillAppraising, Amount(30).R(20));
      Learn(kSkillClimbing, Amount(20).R(20));
      Learn(kSkillSwimming, Amount(30).R(20));
      Learn(kSkillDetectItemStatus, Amount(5).R(5));
      Learn(kSkillHaggling, Amount(30).R(20));
      Learn(kSkillSurvival, Amount(30).R(20));
      Learn(kSkillStealth, Amount(20).R(10));
      break;
    default:
      FatalError("Trying to setup skills for an unknown race (%d).", Game.Identity.race);
  }
}

}  // namespace

void InitializePcSkills() {
  // The list must be empty first, or skills left in it would be raised instead of learned afresh.
  ClearPCSkills();
  SetUpStartingSkills();
}

void SetUpStartingSkills() {
  // Dexterity 15 gives 20 plus 0 to 9 plus 0 to 14, so Climbing starts at 20 to 43.
  Learn(kSkillClimbing, Amount(20).R(10).R(Dx()));
  Learn(kSkillFirstAid, Amount(15).R(10).R(Le()));
  Learn(kSkillHaggling, Amount(15).R(10).R(Ch()));
  Learn(kSkillListening, Amount(20).R(10).R(Pe()));
  SetUpClassSkills();
  SetUpRaceSkills();
  const int sign = MonthOfDay(Game.Birthday);
  if (sign == kSwordSign) {
    GetSkillAdvancementDiceOfSkill(kSkillTactics);
    // The sign improves Tactics only for a PC who has it by now, so this must follow the class and
    // race skills.
    if (GetPCSkill(kSkillTactics) > 0) AdvanceSkill(kSkillTactics);
  } else if (sign == kFalconSign) {
    // A PC without Survival learns it at 10; one who has it, such as a Ratling, gains 2 or 3
    // points.
    Learn(kSkillSurvival, 10);
  }
  SortPCSkills();
}

}  // namespace varn
