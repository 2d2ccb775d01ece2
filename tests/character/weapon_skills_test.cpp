// Weapon skills: the tables of marks and bonuses, training against a
// monster's reserve, and the saved chunk that refuses impossible values.
#include <gtest/gtest.h>

#include <string>

#include "character/weapon_skills.h"
#include "core/byte_stream.h"
#include "monsters/monster.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "state/skill_ids.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

// Checks the global WeaponSkillTable through the functions that read, train, adjust, save and load
// it. SetUp resets the game, picks a Fighter and refills the table, so a test sees no levels or
// marks from the one before. Tests then set raw levels or marks by hand and watch what training,
// the bonuses or a load make of them. The save tests build a good chunk, cut or patch its bytes,
// and load it over a freshly filled table.
class WeaponSkillsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Game.Identity.classIndex = kFighter;
    InitWeaponSkills();
  }
};

// The sum rule starts at the fourth entry: 15 + 25 = 40, then 25 + 40 = 65. The first three are
// fixed.
TEST_F(WeaponSkillsTest, MarksNeededGrowByTheSumOfTheTwoBefore) {
  const int expected[kWeaponSkillLevels] = {0,   15,  25,   40,   65,   105,  170,  275,
                                            445, 720, 1165, 1885, 3050, 4935, 7985, 12920};
  for (int level = 0; level < kWeaponSkillLevels; ++level) {
    EXPECT_EQ(WeaponSkillMarksNeeded(level), expected[level]);
    EXPECT_EQ(WeaponSkillTable[kSwordsSkill].marksNeeded[level], expected[level]);
  }
}

TEST_F(WeaponSkillsTest, BonusesFollowTheLevelAndTheSkillBonus) {
  WeaponSkillTable[11].level = 9;  // bows
  EXPECT_EQ(WeaponSkillToHitBonus(kBowsSkill), 18);
  EXPECT_EQ(WeaponSkillDamageBonus(kBowsSkill), 13);
  EXPECT_EQ(WeaponSkillRangeBonus(11), 3);
  Game.Identity.classIndex = kDuelist;
  EXPECT_EQ(WeaponSkillRangeBonus(11), 1);

  WeaponSkillTable[kSwordsSkill].level = 14;
  Game.Bonuses.weaponSkillBonus = 3;
  // Raw level 14 plus a bonus of 3 would be 17, but the reported level stops at 15.
  EXPECT_EQ(GetWeaponSkillLevel(kSwordsSkill), 15);
  EXPECT_EQ(WeaponSkillLevelName(GetWeaponSkillLevel(kSwordsSkill)), "Grand Mastery");
  EXPECT_EQ(WeaponSkillToHitBonus(kSwordsSkill), 18);
  EXPECT_TRUE(IsWeaponSkillMastered(kSwordsSkill));
  // The raw level still trains.
  WeaponSkillTable[kSwordsSkill].marks = WeaponSkillTable[kSwordsSkill].marksNeeded[14] - 1;
  // Entry 14 of marksNeeded is the price of leaving level 14, so one mark on top of 7984 reaches
  // 7985 and level 15. The null monster sets no limit on the training.
  ExerciseWeaponSkill(nullptr, kSwordsSkill);
  EXPECT_EQ(WeaponSkillTable[kSwordsSkill].level, 15);
  for (int skill : {-1, 10, 17}) EXPECT_EQ(WeaponSkillDVBonus(skill), 0);
  EXPECT_EQ(WeaponSkillDVBonus(kShieldsSkill), 0);
}

TEST_F(WeaponSkillsTest, AMonsterWithoutReserveTeachesNoMeleeMarks) {
  Monster spent;
  spent.MonsterTrainingReserve = 0;
  // Both skills start at level 1 because a level 0 skill ignores single exercises, which would
  // hide the effect of the reserve.
  WeaponSkillTable[kSwordsSkill].level = 1;
  WeaponSkillTable[11].level = 1;
  ExerciseWeaponSkill(&spent, kSwordsSkill);
  AddWeaponSkillMarks(&spent, kShieldsSkill, 5);
  ExerciseWeaponSkill(&spent, kBowsSkill);
  EXPECT_EQ(WeaponSkillTable[kSwordsSkill].marks, 0);
  EXPECT_EQ(WeaponSkillTable[kShieldsSkill].level, 0);
  EXPECT_EQ(WeaponSkillTable[11].marks, 1);

  Monster fresh;
  fresh.MonsterTrainingReserve = 3;
  // Ten marks are asked for but only the 3 in reserve are granted, and the reserve is used up.
  AddWeaponSkillMarks(&fresh, kSwordsSkill, 10);
  EXPECT_EQ(WeaponSkillTable[kSwordsSkill].marks, 3);
  EXPECT_EQ(fresh.MonsterTrainingReserve, 0);
}

TEST_F(WeaponSkillsTest, ALevelZeroSkillRisesOnlyBySeveralMarks) {
  for (int k = 0; k < 50; ++k) ExerciseWeaponSkill(nullptr, kAxesSkill);
  EXPECT_EQ(WeaponSkillTable[kAxesSkill].level, 0);
  // The call makes the difference, not the amount: even one mark given this way lifts level 0 to
  // 1, while fifty exercises did nothing.
  AddWeaponSkillMarks(nullptr, kAxesSkill, 1);
  EXPECT_EQ(WeaponSkillTable[kAxesSkill].level, 1);
  EXPECT_EQ(WeaponSkillTable[kAxesSkill].marks, 0);
}

TEST_F(WeaponSkillsTest, CreationAdjustsTheMarksByProfessionRaceAndSign) {
  Game.Identity.classIndex = kWizard;
  Game.Identity.race = kGnome;
  Game.Birthday = 6 * 30;  // the Sword
  AdjustWeaponSkillsForCharacter();
  // Melee: 40 less a fifth, doubled; crossbows: halved, doubled, less a quarter.
  EXPECT_EQ(WeaponSkillTable[kSwordsSkill].marksNeeded[3], 64);
  EXPECT_EQ(WeaponSkillTable[12].marksNeeded[3], 30);
  // Bows come back to their start, 40 to 20 to 40, without the quarter that takes crossbows from
  // 40 to 30.
  EXPECT_EQ(WeaponSkillTable[11].marksNeeded[3], 40);
}

// The GWPS chunk of the table, with the first `count` WPNS chunks.
std::string SavedSkills(int count) {
  StringSink sink;
  EXPECT_TRUE(SaveWeaponSkillsChunk(sink));
  std::string bytes = sink.bytes();
  StringSink head;
  WriteLittleEndian<int32_t>(head, count);
  // Bytes 0 to 7 are kept, the count at 8 is replaced, and skills follow from 12 at 80 bytes each.
  return bytes.substr(0, 8) + head.bytes() + bytes.substr(12, 80 * static_cast<size_t>(count));
}

std::string WithInt32(std::string bytes, size_t at, int32_t value) {
  StringSink sink;
  WriteLittleEndian(sink, value);
  return bytes.replace(at, 4, sink.bytes());
}

TEST_F(WeaponSkillsTest, AShorterSaveStartsTheMissingSkillsUnadjusted) {
  Game.Identity.classIndex = kWizard;
  AdjustWeaponSkillsForCharacter();
  WeaponSkillTable[3].level = 4;
  const std::string twelve = SavedSkills(12);
  InitWeaponSkills();
  // Adjusting again before the load shows that the load itself puts plain values in the rows the
  // save lacks.
  AdjustWeaponSkillsForCharacter();
  StringSource source(twelve);
  ASSERT_TRUE(LoadWeaponSkillsChunk(source));
  EXPECT_EQ(WeaponSkillTable[3].level, 4);
  EXPECT_EQ(WeaponSkillTable[11].marksNeeded[2], 24);  // halved, then doubled
  for (int skill = 12; skill < kWeaponSkillCount; ++skill) {
    EXPECT_EQ(WeaponSkillTable[skill].marksNeeded[2], 25) << skill;
  }
}

TEST_F(WeaponSkillsTest, ImpossibleValuesRefuseTheLoadAndKeepTheTable) {
  WeaponSkillTable[2].level = 7;
  const std::string good = SavedSkills(kWeaponSkillCount);
  const size_t first = 12;  // the first WPNS chunk
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Within a WPNS chunk the level is at 8, the marks at 12 and the needed marks from 16. Level 16
  // is one past the highest.
  const Case cases[] = {
      {"version", WithInt32(good, 4, 2)},
      {"count", WithInt32(good, 8, -1)},
      {"level", WithInt32(good, first + 8, 16)},
      {"negative level", WithInt32(good, first + 8, -1)},
      {"marks", WithInt32(good, first + 12, -5)},
      {"marks needed", WithInt32(good, first + 16 + 4 * 3, -40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitWeaponSkills();
    WeaponSkillTable[5].level = 2;
    StringSource source(c.bytes);
    std::string error;
    EXPECT_FALSE(LoadWeaponSkillsChunk(source, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(WeaponSkillTable[5].level, 2);
    // The save holds 7 here, so a 0 proves that nothing was copied before the refusal.
    EXPECT_EQ(WeaponSkillTable[2].level, 0);
  }
}

}  // namespace
}  // namespace varn
