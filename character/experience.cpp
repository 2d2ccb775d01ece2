/*
 * Tracks experience and turns it into levels, hit point and power point maxima, and attribute
 * growth. GainPCExperience only raises the experience total; the level follows when UpdatePCLevel
 * compares that total with the thresholds and runs GainOneLevel once for each one crossed. Every
 * level gain stores its own hit point and power point roll. Both maxima are summed afresh from
 * those rolls and the current attributes on each call, so a changed attribute also counts for
 * levels gained long ago. Exercise marks left by level gains become attribute changes, by chance,
 * in ConvertExercise.
 */
#include "character/experience.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/class_powers.h"
#include "character/hit_points.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "character/statistics.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "character/turn_counters.h"
#include "core/configuration.h"
#include "core/key_recorder.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kLifeSuffix = 38;
constexpr int kManaSuffix = 37;

// The Toughness bonus to every level's hit points.
int ToughnessHitPointBonus(int toughness) {
  // Integer division rounds toward zero, so a toughness of 8 still gives 0, 7 and 6 give -1, and 5
  // gives -2.
  if (toughness <= 8) return (toughness - 9) / 2;
  if (toughness <= 12) return 0;
  // Each band adds its full share before the next one starts, and the steps get dearer: 14 gives
  // 1, 20 gives 4, 30 gives 7, 40 gives 9 and 50 gives 11. At 60 a troll has 13 and any other race
  // 12.
  int bonus = (std::min(toughness, 20) - 12) / 2;
  if (toughness > 20) bonus += (std::min(toughness, 30) - 20) / 3;
  if (toughness > 30) bonus += (std::min(toughness, 40) - 30) / 4;
  if (toughness > 40) bonus += (std::min(toughness, 50) - 40) / 5;
  if (toughness > 50) {
    bonus += Game.Identity.race == kTroll ? (toughness - 50) / 5 : (toughness - 50) / 10;
  }
  return bonus;
}

// The number of per-level rolls to sum, 0 to 49. The clamp keeps the loops over the per-level
// arrays in range even if the stored level is not.
int LevelsGained() { return std::clamp<int>(Game.Vitals.level, 1, kMaxPCLevel) - 1; }

}  // namespace

int GetPCMaxHitPoints() {
  const int toughness = GetPCAttribute(kToughness);
  const int bonus = ToughnessHitPointBonus(toughness);
  // Summed in 64 bits and narrowed only at the end, so large stored values cannot overflow on the
  // way.
  int64_t m = static_cast<int64_t>(Game.Vitals.hitPointBonus) + GetPCAttribute(kStrength) / 2 +
              (toughness + GetPCAttribute(kWillpower)) / 2;
  for (int i = 0; i < LevelsGained(); ++i) {
    // A level is worth at least 1 hit point, however low Toughness is: a roll of 2 with a bonus of
    // -4 counts as 1, not -2.
    m += std::max<int64_t>(1, static_cast<int64_t>(bonus) + Game.Vitals.hitPointsPerLevel[i]);
  }
  const int64_t divisor = Game.Vitals.hitPointDivisor;
  const int64_t level = Game.Vitals.level;
  // Divisors of 1 or less leave the sum alone, which also rules out a division by zero here and in
  // level / (divisor - 1).
  if (divisor > 1) {
    if (Game.Identity.race == kMistElf) {
      // A mist elf gets part of the loss back by level. At level 10, a sum of 80 with divisor 2
      // gives 40 + 10 = 50, and a sum of 90 with divisor 3 gives 30 + 5 = 35.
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
  // The share added to every level's roll. Each attribute has a bonus term from above and a
  // penalty term from below, and the values between give 0. Mana 20 and Willpower 20 give 2 + 1 =
  // 3; Mana 5 with Willpower 10 gives -1.
  const int a = std::max(0, (mana - 12) / 4) + std::min(0, (mana - 9) / 4) +
                std::max(0, (will - 12) / 8) + std::min(0, (will - 9) / 8);
  int64_t m = Game.PowerPoints.powerPointBase;
  for (int i = 0; i < LevelsGained(); ++i) {
    // Unlike hit points, a level may be worth nothing here, but it never takes power points away.
    m += std::max<int64_t>(0, static_cast<int64_t>(a) + Game.PowerPoints.powerPointsPerLevel[i]);
  }
  if (SuffixAtBodyPart(kBodyArmorPart) == kManaSuffix) m += m / 5;
  // Applied to the sum already raised by the armor suffix, so the two compound: 100 becomes 120,
  // then 144.
  if (Game.Birthday / 30 == kSalamanderSign) m += m / 5;
  return static_cast<int>(std::clamp<int64_t>(m, INT32_MIN, INT32_MAX));
}

int GetPCPowerPoints() { return Game.PowerPoints.powerPoints; }

}  // namespace varn

namespace varn {

namespace {

constexpr int kGoodLearnerTalent = 40;
constexpr int kGreatLearnerTalent = 46;
constexpr int kMerchantSpell = 26;
constexpr int kTalentLevelStep = 3;

// Both tables are indexed by classIndex, so their order must match the class constants. An entry
// is the number of sides of the die rolled at each level gain.
constexpr int kClassHitDieTable[kPCClassCount] = {10, 8, 8, 6, 6, 4,  6, 8, 8, 12, 8,
                                                  8,  6, 7, 5, 12, 8, 6, 6, 10, 10, 9};
constexpr int kClassPowerDieTable[kPCClassCount] = {2, 5, 4, 4, 4, 12, 8, 6, 5, 7, 6,
                                                    4, 3, 4, 9, 2, 8,  8, 8, 4, 5, 3};

constexpr const char* kDoomForebodingTable[] = {
    "feel a chill... you sense rapidly increasing danger in this place!",
    "sense that your time is running out in this place and Death's claws are gripping after "
    "you!",
    "sense a foreboding of doom... as if something here is going to kill you very soon!",
    "lose all sense of hope of getting out of here alive!",
    "feel the urge to run away from here... as fast as you can!",
};

// T(L): the experience at which level L + 1 is reached, L = 1..49.
int64_t Threshold(int level) {
  // The table starts at level 1, hence the - 1. Level 50 has no threshold of its own: the clamp
  // answers with T(49), so callers must check for the last level themselves.
  return Game.PCLevelThresholdTable[std::clamp(level, 1, kMaxPCLevel - 1) - 1];
}

// The smallest level M >= from with experience < T(M), or 50.
int ExperienceLevelFrom(int from, int64_t experience) {
  // Starting at `from` means the result is never below it, even when the experience has dropped
  // under an earlier threshold.
  for (int level = std::max(from, 1); level < kMaxPCLevel; ++level) {
    if (experience < Threshold(level)) return level;
  }
  return kMaxPCLevel;
}

// How many levels a single experience gain may cross, by the level the PC has before it.
int LevelGainLimit(int level) {
  if (level > 20) return 1;
  if (level > 15) return 2;
  if (level > 10) return 3;
  if (level > 5) return 4;
  return 5;
}

// Expects the level just reached and must run once per level. The exact comparisons would skip a
// reward if a level were passed over, and grant it twice if it were repeated.
void ApplyClassRewards(int level) {
  switch (Game.Identity.classIndex) {
    case kElementalist: GrantElementalistSpells(); break;
    case kHealer: ApplyHealerLevelReward(); break;
    case kWeaponsmith:
      if (level == 18) ChangePCAttribute(kStrength, 4);
      if (level == 40) ChangePCAttribute(kToughness, 8);
      break;
    case kFarmer:
    case kBarbarian:
      if (level == (Game.Identity.classIndex == kFarmer ? 40 : 32)) {
        ChangePCAttribute(kStrength, 3);
        ChangePCAttribute(kToughness, 3);
      }
      break;
    case kMindcrafter:
      if (level == 25) ChangePCAttribute(kWillpower, 5);
      break;
    case kBeastfighter:
      if (level == 50) {
        ChangePCAttribute(kStrength, 6);
        ChangePCAttribute(kToughness, 6);
      }
      break;
    case kMerchant:
      if (level == 50) ChangeSpellKnowledge(kMerchantSpell, 500);
      break;
    default: break;
  }
}

void AddLevelExercise(int level) {
  int32_t* exercise = Game.Attributes.exercise;
  const int athletics = GetPCSkill(kSkillAthletics);
  for (int j = 0; j < kAttributeCount; ++j) {
    // Attributes already at their potential collect no marks in this loop; the class additions
    // further down do not make this test.
    if (Game.Attributes.base[j] >= Game.Attributes.potential[j]) continue;
    int64_t mark = exercise[j] + static_cast<int64_t>(level) - 1;
    const int value = GetPCAttribute(j);
    if (j == kStrength || j == kToughness) {
      if (value <= 9) mark += 100;
      if (value <= 4) mark += 100;
      mark += athletics;
    } else if (j == kDexterity) {
      mark += athletics;
    } else if (j == kAppearance) {
      mark += athletics / 2;
    }
    if (j == kStrength || j == kDexterity || j == kToughness || j == kAppearance) {
      // Low physical attributes catch up faster, as Athletics counts again here. At level 10 with
      // Athletics 40, a Strength of 9 earns 9 + 100 + 40 + 40 = 189 marks.
      if (value <= 9) mark += athletics;
      if (value <= 4) mark += athletics;
    }
    exercise[j] = static_cast<int32_t>(std::clamp<int64_t>(mark, INT32_MIN, INT32_MAX));
  }
  if (Game.Identity.classIndex == kMonk) {
    exercise[kWillpower] += 4 * (level - 1);
    exercise[kStrength] += 2 * (level - 1);
    exercise[kDexterity] += 2 * (level - 1);
  } else if (Game.Identity.classIndex == kFarmer && level > 31) {
    exercise[kToughness] += 30 * (level - 31);
    exercise[kStrength] += 20 * (level - 31);
    exercise[kDexterity] += 5 * (level - 31);
  }
}

int RollLevelHitPoints(int level) {
  const int cls = Game.Identity.classIndex;
  // ClassLevelHitPointBonus reads the stored level, so that must already be the new one. A fighter
  // reaching level 24 adds 2 from level / 12 and 6 from the class to the die.
  int h = Random(kClassHitDieTable[cls]) + 1 + level / 12 + ClassLevelHitPointBonus();
  if (cls == kBarbarian && level > 24) h += RollDice("1d4");
  if (cls == kHealer && level > 31) h += RollDice("2d3");
  return h;
}

int RollLevelPowerPoints(int level) {
  const int cls = Game.Identity.classIndex;
  int p = Random(kClassPowerDieTable[cls]) + 1;
  if (cls == kMindcrafter && level > 17) p += RollDice("1d6");
  if (cls == kMindcrafter && level > 39) p += RollDice("3d5");
  return p;
}

// The papyrus scroll calls a PC of low level to its task.
void CallPapyrusScroll(int level) {
  constexpr int kPyramidKind = 53;
  const int kind = CurrentLevelKind();
  // Nothing happens above level 16, before the papyrus has appeared, on the listed level kinds,
  // once a mummy lord has died, or after the pyramid has been visited.
  if (level > 16 || !HasPapyrusAppeared() || kind == kLevelKindDwarvenCity ||
      kind == kLevelKindMovingForest || kind == kLevelKindWilderness ||
      kind == kLevelKindUnderwaterCave || GetMonsterTypeDeathCount(kMummyLord) > 0 ||
      WasLevelKindVisited(kPyramidKind)) {
    return;
  }
  // With a scroll already in the backpack only the messages are given; no second one is created.
  if (Item* scroll = FindBestBackpackItemOfType(kPapyrusScroll)) {
    ForceMoreForNextMessage();
    EndMessageLine();
    if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
      PrintMessage(
          "The %s in your backpack suddenly crackles with black energies! The runes contained on "
          "it seem to shift like writhing snakes!",
          ItemName(scroll).c_str());
    } else {
      PrintYouMessage(
          "sense crackling energies emanating from some ancient parchment contained in your "
          "backpack!");
    }
    PrintMessage("A sense of urgency floods you!");
    return;
  }
  std::unique_ptr<Item> scroll = CreateItem(kPapyrusScroll);
  if (scroll == nullptr) return;
  scroll->flags |= kItemFixture;
  auto fits = [](int x, int y) {
    if (!IsOnMap(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y)) return false;
    const int tile = GetTile(x, y);
    return tile != kTileBorder && tile != kTileWater && tile != kTileMagma;
  };
  int x = -1;
  int y = -1;
  bool found = false;
  // Under the raven sign the scroll first gets 20 draws in the three by three block around the PC,
  // the PC's own square included. If they all fail, the search over the whole map follows.
  if (Game.Birthday / 30 == kRavenSign) {
    for (int draw = 0; draw < 20 && !found; ++draw) {
      x = Game.Vitals.x + Random(3) - 1;
      y = Game.Vitals.y + Random(3) - 1;
      found = fits(x, y);
    }
  }
  // A level without a free square cannot take the scroll.
  for (int draw = 0; draw < 10000 && !found; ++draw) {
    x = Random(MapWidth);
    // The draw leaves out the bottom five rows of the map.
    y = Random(MapHeight - 5);
    found = fits(x, y);
  }
  // The scroll is still owned by the local pointer, so giving up here destroys it.
  if (!found) return;
  AddItemAt(x, y, std::move(scroll));
  ForceMoreForNextMessage();
  EndMessageLine();
  const bool here = x == Game.Vitals.x && y == Game.Vitals.y;
  PrintYouMessage(
      "suddenly feel ancient magical energies manifest %s. You feel a sense of increasing "
      "urgency!",
      here ? "at your feet" : "in your vicinity");
}

void GainOneLevel() {
  // What is missing from both maxima is measured before anything changes, because the level, the
  // attribute rewards and the new rolls all move them. A PC at 30 of 40 whose maximum grows to 47
  // ends at 37: wounds are neither healed nor deepened.
  const int missing_hp = GetPCMaxHitPoints() - Game.Vitals.hitPoints;
  const int missing_pp = GetPCMaxPowerPoints() - Game.PowerPoints.powerPoints;
  // Raised first, since IsPowerGainLevel and ClassLevelHitPointBonus look at the stored level and
  // not at an argument.
  ++Game.Vitals.level;
  const int level = Game.Vitals.level;
  ShowInfoBox("You gained a level!", "Congratulations! You advance to level %d.", level);
  NotifyGameEvent(IsPowerGainLevel() ? kPowerLevelGainedEvent : kLevelGainedEvent);
  ForceMoreNow();
  ComputeMonsterGenerationWeights();
  ApplyClassRewards(level);
  AddPCGodFavor(static_cast<int64_t>(level) * 10);
  AddLevelExercise(level);
  EndMessageLine();
  AnnounceClassPowerGain();
  EndMessageLine();
  AnnounceSkillImprovement();
  EndMessageLine();
  RollSkillAdvancement();
  if (IsPCSkillMaxedOut() != 0) {
    for (int j = 0; j < kAttributeCount; ++j) {
      // With no skill left to improve, the level feeds every attribute's exercise instead: at
      // level 20 with Learning 15, each gets 10 + 60 = 70 marks.
      Game.Attributes.exercise[j] += level / 2 + 4 * GetPCAttribute(kLearning);
    }
  } else {
    ShowSkillList();
  }
  if (Game.Identity.classIndex == kWizard) {
    if (level == kMaxPCLevel) GrantWizardAllSpellKnowledge();
    if (level >= 25 && level < kMaxPCLevel) GrantWizardLevelSpell();
  } else if (Game.Identity.classIndex == kBard) {
    ApplyBardLevelReward();
  }
  // Level 2 fills slot 0. The roll must be stored before the maximum is asked for, because the
  // raised level already makes the sum include this slot.
  Game.Vitals.hitPointsPerLevel[level - 2] = RollLevelHitPoints(level);
  SetPCHitPoints(GetPCMaxHitPoints() - missing_hp, kHitPointsByMaximumChange);
  Game.PowerPoints.powerPointsPerLevel[level - 2] = RollLevelPowerPoints(level);
  Game.PowerPoints.powerPoints = GetPCMaxPowerPoints() - missing_pp;
  if (level % kTalentLevelStep == 0) ChooseTalents(1, 1);
  if (CurrentLevelKind() == kLevelKindSmallCave) {
    ForceMoreNow();
    PrintYouMessage("%s", kDoomForebodingTable[Random(5)]);
    ForceMoreNow();
  }
  StatusRedrawFlags.all = 1;
  CallPapyrusScroll(level);
}

// Gives each attribute one chance to change, more likely the larger its mark. `by_countdown` also
// wears the marks down, which a run after a level gain does not do.
void ConvertExercise(bool by_countdown) {
  const int learning = GetPCAttribute(kLearning);
  for (int j = 0; j < kAttributeCount; ++j) {
    const int mark = Game.Attributes.exercise[j];
    const int value = GetPCAttribute(j);
    // With Learning 10 and a value of 10, a mark of 250 rolls against 1000, a 25 percent chance to
    // rise. A mark of -250 rolls against 600, so losses come more easily than gains. A mark of 0
    // can never succeed.
    const int range = std::max(0, 10 - learning) * 50 + (mark >= 0 ? 50 : 10) * value + 500;
    const int roll = Random(std::max(1, range));
    if (roll < std::abs(static_cast<int64_t>(mark)) && Game.Attributes.base[j] <= 98 &&
        (mark < 0 || Game.Attributes.base[j] < Game.Attributes.potential[j])) {
      ChangePCAttribute(j, mark < 0 ? -1 : 1);
      PrintMessage("%s.", AttributeChangeMessage(mark < 0 ? 2 * kAttributeCount + j : j));
      // A success uses up at least 1000 marks and at least half of them: 3000 leaves 1500, 1200
      // leaves 200, and 800 or a negative mark leaves 0.
      Game.Attributes.exercise[j] =
          Game.Attributes.base[j] > 98 ? 0 : std::max(0, std::min(mark / 2, mark - 1000));
    }
    // Negative marks are cleared as well, since the result is held at 0 or more.
    if (by_countdown) Game.Attributes.exercise[j] = std::max(0, Game.Attributes.exercise[j] - 1000);
  }
  RecordLevelAdvanceStatistic(Format("You advanced to level %d.", Game.Vitals.level));
}

}  // namespace

int GainPCExperience(int64_t amount) {
  const int64_t learning = GetPCAttribute(kLearning);
  // Learning is paid in thousandths of the amount, with the fraction carried to the next gain.
  // With Learning 15 and nothing carried over, a gain of 100 adds 1500: 1 extra point now and 500
  // kept.
  Game.ExperienceRemainder += amount * learning;
  int64_t gain = amount + Game.ExperienceRemainder / 1000;
  const bool good = PCHasTalent(kGoodLearnerTalent);
  const bool great = PCHasTalent(kGreatLearnerTalent);
  const int64_t percent = good && great ? 23 : good ? 8 : great ? 15 : 0;
  gain += amount * percent / 100;
  const int level = Game.Vitals.level;
  int64_t& experience = Game.Vitals.experience;
  if (level < kMaxPCLevel) {
    // Experience may already lie past thresholds that UpdatePCLevel has not handled yet, so the
    // rise is counted from the level it is worth, not from the stored one.
    const int from = ExperienceLevelFrom(level, experience);
    const int to = ExperienceLevelFrom(level, experience + gain);
    const int limit = LevelGainLimit(level);
    if (to - from > limit) {
      // T(n) leads to level n + 1, so these two values bound level from + limit. From level 3 with
      // limit 5, a huge gain stops midway between T(7) and T(8), inside level 8. Since `to` is at
      // most 50, from + limit stays within the table.
      const int64_t low = Threshold(from + limit - 1);
      const int64_t high = Threshold(from + limit);
      const int64_t target = low + static_cast<int64_t>(static_cast<uint64_t>(high - low) / 2);
      gain = target - experience;
    }
  }
  if (experience + gain > kMostExperience) {
    // The gain is cut to what still fits, so the message shows the points really added.
    gain = kMostExperience - experience;
    experience = kMostExperience;
  } else {
    experience += gain;
  }
  if (gain >= 1 && ConfigIsTrue("Show_Experience")) {
    PrintMessage("[+%lldxp]", static_cast<long long>(gain));
  }
  Game.ExperienceRemainder %= 1000;
  StatusRedrawFlags.experience = 1;
  return 1;
}

void UpdatePCLevel() {
  // Without hit points there is no level gain, and the exercise countdown stands still too.
  if (Game.Vitals.hitPoints <= 0) return;
  const bool was_recording = KeyRecorder.recording;
  // Level gains can open menus and wait for keys; recording is held back meanwhile and put back as
  // it was at the end.
  KeyRecorder.recording = false;
  int gained = 0;
  // The level test has to stay: at level 50 Threshold would keep answering T(49), and the loop
  // would never end.
  while (Game.Vitals.level < kMaxPCLevel &&
         Game.Vitals.experience >= Threshold(Game.Vitals.level)) {
    ++gained;
    GainOneLevel();
  }
  // Comes due every 1000 to 1999 calls. When it falls together with a level gain, the marks are
  // converted once, with the wear.
  if (--Game.PCExerciseCountdown <= 0) {
    Game.PCExerciseCountdown = Random(1000) + 1000;
    ConvertExercise(true);
  } else if (gained > 0) {
    ConvertExercise(false);
  }
  KeyRecorder.recording = was_recording;
}

int AddPCPowerPoints(int delta) {
  const int64_t points = std::max<int64_t>(0, static_cast<int64_t>(Game.PowerPoints.powerPoints) + delta);
  // The maximum is applied last, so it also wins when negative. A single clamp to 0..maximum would
  // be undefined with the upper bound below the lower.
  Game.PowerPoints.powerPoints =
      static_cast<int32_t>(std::min<int64_t>(points, GetPCMaxPowerPoints()));
  StatusRedrawFlags.power = 1;
  return Game.PowerPoints.powerPoints;
}

void SetPCPowerPoints(int points) {
  const int maximum = GetPCMaxPowerPoints();
  Game.PowerPoints.powerPoints = maximum < 0 || points < 0 ? 0 : std::min(points, maximum);
  StatusRedrawFlags.power = 1;
}

void AddPCBaseMaxPowerPoints(int delta) {
  const int64_t base = static_cast<int64_t>(Game.PowerPoints.powerPointBase) + delta;
  Game.PowerPoints.powerPointBase = static_cast<int32_t>(std::clamp<int64_t>(base, 0, 9999));
  // A smaller base can push the maximum under the current points, which are then cut; a larger
  // base does not refill them.
  Game.PowerPoints.powerPoints = std::min(Game.PowerPoints.powerPoints, GetPCMaxPowerPoints());
  StatusRedrawFlags.power = 1;
}

int ClassLevelHitPointBonus() {
  const int level = Game.Vitals.level;
  switch (Game.Identity.classIndex) {
    case kFighter: return level / 4;
    case kPaladin:
    case kRanger:
    case kMonk:
    case kBarbarian:
    case kDuelist: return level / 9;
    case kThief:
    case kAssassin: return level / 11;
    case kBeastfighter: return level / 7;
    case kChaosKnight: return level / 5;
    default: return 0;
  }
}

bool IsPowerGainLevel() {
  switch (Game.Vitals.level) {
    case 6: case 12: case 18: case 25: case 32: case 40: case 50: return true;
    default: return false;
  }
}

int LevelForExperience(int64_t experience) {
  // Above the last threshold there is nothing to search. Otherwise the answer is the level
  // UpdatePCLevel would reach with this experience, and never less than the current one.
  if (Game.Vitals.level >= kMaxPCLevel) return kMaxPCLevel;
  return ExperienceLevelFrom(Game.Vitals.level, experience);
}

}  // namespace varn
