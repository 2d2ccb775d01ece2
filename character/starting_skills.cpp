#include "character/starting_skills.h"

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "core/failure.h"
#include "core/random.h"
#include "session/game_state.h"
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
  Amount& R(int n) {
    value_ += Random(n);
    return *this;
  }
  Amount& Dice(const char* dice) {
    value_ += RollDice("%s", dice);
    return *this;
  }
  operator int() const { return value_; }

 private:
  int value_;
};

int Le() { return GetPCAttribute(kLearning); }
int Wi() { return GetPCAttribute(kWillpower); }
int Dx() { return GetPCAttribute(kDexterity); }
int To() { return GetPCAttribute(kToughness); }
int Ch() { return GetPCAttribute(kCharisma); }
int Pe() { return GetPCAttribute(kPerception); }

void Learn(int skill, int amount) { LearnPCSkill(skill, amount); }

void SetUpClassSkills() {
  switch (Game.Identity.classIndex) {
    case kFighter:
      Learn(kSkillAthletics, Amount(25).R(5).R(To()));
      Learn(kSkillArchery, Amount(10).R(Dx()));
      Learn(kSkillDodge, Amount(15).R(Dx()));
      Learn(kSkillFindWeakness, Amount(10).R(10));
      Learn(kSkillMetallurgy, Amount(10).R(10));
      Learn(kSkillStealth, Amount(10).R(10));
      Learn(kSkillSwimming, Amount(20).R(20));
      Learn(kSkillTwoWeaponCombat, Amount(5).R(5));
      break;
    case kPaladin:
      Learn(kSkillAthletics, Amount(20).R(5).R(To()));
      Learn(kSkillConcentration, Amount(20).R(Wi()));
      Learn(kSkillDodge, Amount(20).R(Dx()));
      Learn(kSkillHealing, Amount(30).R(10));
      Learn(kSkillLiteracy, Amount(25).R(Le()));
      Learn(kSkillStealth, Amount(20).R(10).R(Dx()));
      Learn(kSkillSwimming, Amount(20).R(20));
      Learn(kSkillTwoWeaponCombat, Amount(5).R(5));
      if (GetPCAlignmentGroup() == kLawfulGroup) Learn(kSkillLaw, Amount(20).R(20));
      break;
    case kRanger:
      Learn(kSkillAlertness, Amount(20).R(Pe()));
      Learn(kSkillArchery, Amount(20).R(Dx()));
      Learn(kSkillAthletics, Amount(30).R(10).R(To()));
      Learn(kSkillClimbing, Amount(20).R(Dx()));
      Learn(kSkillDodge, 2 * Dx());
      Learn(kSkillFoodPreservation, Amount(0).Dice("8d5"));
      Learn(kSkillHealing, Amount(15).R(10));
      Learn(kSkillHerbalism, Amount(20).R(Le()));
      Learn(kSkillSurvival, Amount(30).R(2 * Pe()));
      Learn(kSkillSwimming, Amount(30).R(20));
      Learn(kSkillTwoWeaponCombat, Amount(50).R(10));
      Learn(kSkillWoodcraft, Amount(20).R(10));
      break;
    case kThief:
      Learn(kSkillAlertness, Amount(10).R(30));
      Learn(kSkillAppraising, Amount(0).R(Le()).Dice("2d6"));
      Learn(kSkillBackstabbing, Amount(5).R(5));
      Learn(kSkillClimbing, Amount(30).R(Dx()));
      Learn(kSkillDetectTraps, Amount(30).R(Pe()));
      Learn(kSkillDisarmTraps, Amount(25).R(Dx()));
      Learn(kSkillListening, Amount(20).R(Pe()));
      Learn(kSkillPickLocks, Amount(30).R(20));
      Learn(kSkillPickPockets, Amount(25).R(20));
      Learn(kSkillStealth, Amount(30).R(10));
      break;
    case kAssassin: {
      Learn(kSkillAlchemy, 10);
      Learn(kSkillAlertness, Amount(20).R(30));
      Learn(kSkillArchery, Amount(20).R(10));
      Learn(kSkillBackstabbing, Amount(30).R(20));
      Learn(kSkillClimbing, Amount(20).R(Dx()));
      Learn(kSkillDetectTraps, Amount(15).R(Pe()));
      Learn(kSkillDodge, Amount(10).R(10));
      Learn(kSkillFindWeakness, Amount(20).R(30));
      Learn(kSkillPickLocks, Amount(30).R(20));
      Learn(kSkillStealth, Amount(30).R(10));
      const int first = Random(6);
      const int second = Random(6);
      Learn(kSkillTwoWeaponCombat, 20 + first * second);
      break;
    }
    case kWizard:
      Learn(kSkillAlchemy, 2 * Amount(10).R(Le()));
      Learn(kSkillConcentration, Amount(30).R(10).R(Wi()));
      Learn(kSkillHealing, Amount(10).R(Le()));
      Learn(kSkillHerbalism, Amount(20).R(30));
      Learn(kSkillLiteracy, 100);
      Learn(kSkillStealth, Amount(20).R(10));
      Learn(kSkillVentriloquism, Amount(20).R(20));
      break;
    case kPriest:
      Learn(kSkillConcentration, Amount(20).R(10).R(Wi()));
      Learn(kSkillDetectItemStatus, Amount(50).R(50));
      Learn(kSkillFirstAid, Amount(20).R(20));
      Learn(kSkillHealing, Amount(40).R(Le()));
      Learn(kSkillHerbalism, Amount(30).R(30));
      Learn(kSkillLiteracy, Amount(60).R(30));
      Learn(kSkillMusic, Amount(20).R(10));
      break;
    case kBard:
      // A bard has dabbled in everything but a few serious callings.
      for (int skill = 0; skill < kSkillCount; ++skill) {
        if (skill == kSkillMusic) {
          Learn(skill, Amount(60).R(40));
        } else if (skill != kSkillNecromancy && skill != kSkillBridgeBuilding &&
                   skill != kSkillTactics && skill != kSkillLaw && skill != kSkillCourage &&
                   Random(100) <= 24) {
          Learn(skill, Amount(15).R(20));
        }
      }
      break;
    case kMonk:
      Learn(kSkillAlertness, Amount(20).R(30));
      Learn(kSkillAthletics, Amount(30).R(5).R(To()));
      Learn(kSkillConcentration, Amount(30).R(Wi()));
      Learn(kSkillDodge, Amount(20).R(Dx()));
      Learn(kSkillFindWeakness, Amount(20).R(20));
      Learn(kSkillHealing, Amount(30).R(10));
      Learn(kSkillLiteracy, Amount(40).R(Le()));
      Learn(kSkillStealth, Amount(20).R(20).R(Dx()));
      break;
    case kHealer:
      Learn(kSkillAlertness, Amount(10).R(10));
      Learn(kSkillConcentration, Amount(20).R(Wi()));
      Learn(kSkillCooking, Amount(10).R(30));
      Learn(kSkillFindWeakness, Amount(10).R(10));
      Learn(kSkillFirstAid, Amount(40).R(30));
      Learn(kSkillHealing, Amount(50).R(30));
      Learn(kSkillHerbalism, Amount(40).R(40));
      Learn(kSkillLiteracy, Amount(50).R(50));
      break;
    case kWeaponsmith:
      Learn(kSkillAppraising, Amount(10).R(30));
      Learn(kSkillAthletics, Amount(20).R(40));
      Learn(kSkillConcentration, Amount(10).R(10));
      Learn(kSkillDetectTraps, Amount(5).R(10));
      Learn(kSkillFindWeakness, Amount(10).R(10));
      Learn(kSkillHaggling, Amount(30).R(Ch()));
      Learn(kSkillMetallurgy, Amount(40).R(30));
      Learn(kSkillSmithing, Amount(40).R(30));
      break;
    case kArcher:
      Learn(kSkillAlertness, Amount(20).R(20));
      Learn(kSkillArchery, Amount(50).R(30));
      Learn(kSkillClimbing, Amount(30).R(20));
      Learn(kSkillConcentration, Amount(20).R(20));
      Learn(kSkillDodge, Amount(30).R(20));
      Learn(kSkillFletchery, Amount(30).R(20));
      Learn(kSkillListening, Amount(30).R(10));
      Learn(kSkillStealth, Amount(30).R(20));
      break;
    case kMerchant:
      Learn(kSkillAppraising, Amount(30).R(40));
      Learn(kSkillDetectItemStatus, Amount(10).R(10));
      Learn(kSkillGemology, Amount(30).R(30));
      Learn(kSkillHaggling, Amount(40).R(30));
      Learn(kSkillHerbalism, Amount(10).R(10));
      Learn(kSkillLiteracy, Amount(40).R(30));
      Learn(kSkillMetallurgy, Amount(20).R(20));
      Learn(kSkillPickPockets, Amount(20).R(20));
      if (Game.Misc.merchantSpecialty == kScrollSpecialty) {
        Learn(kSkillLiteracy, Amount(30).R(20));
      } else if (Game.Misc.merchantSpecialty == kPotionSpecialty) {
        Learn(kSkillAlchemy, Amount(1).R(Le()));
      }
      Learn(kSkillSurvival, Amount(20).R(20));
      break;
    case kFarmer:
      Learn(kSkillArchery, Amount(5).R(20));
      Learn(kSkillBridgeBuilding, Amount(10).R(10));
      Learn(kSkillCooking, Amount(10).R(10));
      Learn(kSkillFirstAid, Amount(30).R(20));
      Learn(kSkillFletchery, Amount(10).R(10));
      Learn(kSkillFoodPreservation, Amount(40).R(30));
      Learn(kSkillGardening, Amount(20).R(2 * Le()));
      Learn(kSkillHaggling, Amount(20).R(20));
      Learn(kSkillHerbalism, Amount(20).R(30));
      Learn(kSkillSmithing, Amount(10).R(10));
      Learn(kSkillStealth, Amount(10).R(10));
      Learn(kSkillSurvival, Amount(40).R(20));
      Learn(kSkillWoodcraft, Amount(5).R(10));
      break;
    case kMindcrafter:
      Learn(kSkillConcentration, Amount(50).R(20));
      Learn(kSkillGemology, Amount(20).R(30));
      Learn(kSkillHaggling, Amount(10).R(10));
      Learn(kSkillHerbalism, Amount(10).R(10));
      Learn(kSkillLiteracy, Amount(50).R(40));
      Learn(kSkillMusic, Amount(20).R(20));
      Learn(kSkillStealth, Amount(20).R(10));
      break;
    case kBarbarian:
      Learn(kSkillAthletics, Amount(30).R(30));
      Learn(kSkillClimbing, Amount(50).R(20));
      Learn(kSkillDodge, Amount(50).R(20));
      Learn(kSkillFirstAid, Amount(20).R(20));
      Learn(kSkillHerbalism, Amount(20).R(10));
      Learn(kSkillStealth, Amount(30).R(30));
      Learn(kSkillSwimming, Amount(30).R(30));
      Learn(kSkillTwoWeaponCombat, Amount(20).R(20));
      Learn(kSkillSurvival, Amount(30).R(20));
      Learn(kSkillWoodcraft, Amount(10).R(10));
      break;
    case kDruid:
      Learn(kSkillClimbing, Amount(30).R(20));
      Learn(kSkillConcentration, Amount(30).R(20));
      Learn(kSkillFirstAid, Amount(40).R(20));
      Learn(kSkillGardening, Amount(5).R(5));
      Learn(kSkillHealing, Amount(40).R(10));
      Learn(kSkillHerbalism, Amount(60).R(30));
      Learn(kSkillListening, Amount(30).R(20));
      Learn(kSkillLiteracy, Amount(40).R(20));
      Learn(kSkillSwimming, Amount(30).R(20));
      Learn(kSkillSurvival, Amount(30).R(20));
      Learn(kSkillWoodcraft, Amount(5).R(5));
      break;
    case kNecromancer:
      Learn(kSkillAlchemy, Amount(30).R(30));
      Learn(kSkillAppraising, Amount(10).R(10));
      Learn(kSkillConcentration, Amount(30).R(20));
      Learn(kSkillFoodPreservation, Amount(30).R(20));
      Learn(kSkillFindWeakness, Amount(10).R(10));
      Learn(kSkillHerbalism, Amount(20).R(20));
      Learn(kSkillLiteracy, Amount(50).R(30));
      Learn(kSkillNecromancy, Amount(50).R(30));
      Learn(kSkillStealth, Amount(30).R(20));
      break;
    case kElementalist:
      Learn(kSkillClimbing, Amount(20).R(20));
      Learn(kSkillConcentration, Amount(50).R(30));
      Learn(kSkillGemology, Amount(20).R(20));
      Learn(kSkillHealing, Amount(5).R(10));
      Learn(kSkillListening, Amount(10).R(10));
      Learn(kSkillLiteracy, Amount(30).R(30));
      Learn(kSkillMetallurgy, Amount(20).R(20));
      Learn(kSkillSwimming, Amount(20).R(20));
      break;
    case kBeastfighter:
      for (int skill : {kSkillAthletics, kSkillClimbing, kSkillDodge, kSkillHealing,
                        kSkillHerbalism, kSkillListening, kSkillStealth, kSkillSwimming}) {
        Learn(skill, Amount(30).R(30));
      }
      Learn(kSkillSurvival, Amount(20).R(10));
      break;
    case kChaosKnight:
      Learn(kSkillAthletics, Amount(35).R(5).R(To()));
      Learn(kSkillBackstabbing, Amount(5).R(5));
      Learn(kSkillDodge, Amount(10).R(Dx()));
      Learn(kSkillFindWeakness, Amount(15).R(10));
      Learn(kSkillTwoWeaponCombat, Amount(5).R(5));
      break;
    case kDuelist:
      Learn(kSkillAlertness, Amount(15).R(10));
      Learn(kSkillAthletics, Amount(15).R(25));
      Learn(kSkillConcentration, Amount(10).R(10));
      Learn(kSkillDodge, Amount(10).R(2 * Dx()));
      Learn(kSkillFindWeakness, Amount(15).R(10));
      Learn(kSkillHealing, Amount(5).R(5));
      Learn(kSkillLaw, Amount(10).R(10));
      break;
    default:
      FatalError("Trying to set up class skills for an unknown class (%d).",
                 Game.Identity.classIndex);
  }
}

void SetUpRaceSkills() {
  switch (Game.Identity.race) {
    case kHuman:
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
  ClearPCSkills();
  SetUpStartingSkills();
}

void SetUpStartingSkills() {
  Learn(kSkillClimbing, Amount(20).R(10).R(Dx()));
  Learn(kSkillFirstAid, Amount(15).R(10).R(Le()));
  Learn(kSkillHaggling, Amount(15).R(10).R(Ch()));
  Learn(kSkillListening, Amount(20).R(10).R(Pe()));
  SetUpClassSkills();
  SetUpRaceSkills();
  const int sign = MonthOfDay(Game.Birthday);
  if (sign == kSwordSign) {
    GetSkillAdvancementDiceOfSkill(kSkillTactics);
    if (GetPCSkill(kSkillTactics) > 0) AdvanceSkill(kSkillTactics);
  } else if (sign == kFalconSign) {
    Learn(kSkillSurvival, 10);
  }
  SortPCSkills();
}

}  // namespace varn
