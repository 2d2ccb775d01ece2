// The quest givers of Vezavoz: the elder's carpenter quest and his thanks
// for Yrrigs slain or saved, the druid's weather, Keethrax's reward and the
// park, the sheriff's bounties, the crime lord's favours and the mad
// doctor's one experiment.
#include "town/vezavoz_dialogues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/skills.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_names.h"
#include "monsters/monster_status.h"
#include "monsters/pc_melee.h"
#include "records/game_log.h"
#include "session/game_end.h"
#include "session/game_session.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "tests/support/text_checks.h"
#include "tests/town/trainer_fixture.h"
#include "town/quest_screen.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

class VezavozTest : public test::TrainerTest {
 protected:
  static int64_t PiecesOnPCSquare(int kind) {
    return test::PiecesOfKind(GetItemListAt(Game.Vitals.x, Game.Vitals.y), kind);
  }
};

TEST_F(VezavozTest, TheElderAsksForTheCarpenterAndThanksForHisLife) {
  Monster* elder = Partner(kVillageElder);
  Type(" ");  // the "New quest!" box
  TalkToVillageElder(elder);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Us village is pestered by critters from da caves to the southeast."));
  EXPECT_EQ(Quests().VezavozElderQuestGiven, 1);

  // Cured and not yet back home: he has nothing to say about it.
  Quests().VezavozElderQuestGiven = 2;
  Quests().VezavozElderQuestStage = 4;
  ClearCapturedMessages();
  TalkToVillageElder(elder);
  said = Messages();
  EXPECT_FALSE(Contains(said, "Yrrigs")) << said;
  EXPECT_EQ(Quests().VezavozElderQuestStage, 4);

  // Back home: thanks and alignment, but no word to a shopkeeper the
  // level does not have.
  Quests().VezavozElderQuestStage = 5;
  Game.Misc.alignment = 0;
  ClearCapturedMessages();
  TalkToVillageElder(elder);
  said = Messages();
  EXPECT_TRUE(Contains(said, "Ye saved Yrrigs. You deserve our eternal gratitude."));
  EXPECT_TRUE(Contains(said, "Now try to find the source of all this Chaos stuff!"));
  EXPECT_FALSE(Contains(said, "adjust his prices")) << said;
  EXPECT_GT(Game.Misc.alignment, 0);
  EXPECT_EQ(Game.ElderPriceFavour, 0);
  EXPECT_EQ(Quests().VezavozElderQuestStage, 3);

  // Once the druid's quest is under way he only sighs.
  Quests().DruidQuestGiven = 1;
  ClearCapturedMessages();
  TalkToVillageElder(elder);
  said = Messages();
  EXPECT_TRUE(Contains(said, "Aye, life is hard these days."));
  EXPECT_FALSE(Contains(said, "Chaos stuff")) << said;
}

// Yrrigs seen gone mad and slain, by the PC's blow or by a companion's:
// what the elder says at each stage, his section of the quest page and what
// the deed adds to the final score.
enum class Slayer { kPC, kCompanion };

class YrrigsSlain : public VezavozTest, public testing::WithParamInterface<Slayer> {
 protected:
  void SetUp() override {
    VezavozTest::SetUp();
    InitGameLog();
    Game.GameEndState = kEndDied;
    EndingScoreBonus = 0;
  }

  void TearDown() override {
    EndingScoreBonus = 0;
    FreeGameLog();
    VezavozTest::TearDown();
  }

  static std::string ElderSays(Monster* elder) {
    ClearCapturedMessages();
    TalkToVillageElder(elder);
    return Messages();
  }

  static bool QuestPageListsTheElder() {
    WriteCurrentQuestsPage();
    for (const std::string& line : GameLogLines()) {
      if (Contains(line, "Quests of the village elder")) return true;
    }
    return false;
  }

  static int64_t Score(int64_t bonus = 0) {
    EndingScoreBonus = bonus;
    ComputeFinalScore();
    EndingScoreBonus = 0;
    return GetRawFinalScore();
  }
};

TEST_P(YrrigsSlain, TheElderThanksThePCAndTheVillageQuestCounts) {
  constexpr int kYrrigsX = 19;
  constexpr int kYrrigsY = 5;
  Monster* elder = Partner(kVillageElder);
  Type(" ");  // the "New quest!" box
  ElderSays(elder);
  ASSERT_EQ(Quests().VezavozElderQuestGiven, 1);
  Quests().VezavozElderQuestGiven = 2;  // the PC has been down the small dungeon
  EXPECT_TRUE(Contains(ElderSays(elder), "Try to find da village carpenter."));

  // He stands next to the PC, in sight, when his turn comes.
  Monster* yrrigs = PlaceMonster(kYrrigsX, kYrrigsY, CreateMonster(kMadCarpenter));
  ASSERT_NE(yrrigs, nullptr);
  yrrigs->sleep_timer = 0;
  yrrigs->hit_points = 1;
  // Worth no experience: the score shows the deed alone.
  yrrigs->extra_flags |= 0x40;
  UpdateView();
  MonsterStatusStage(yrrigs);
  EXPECT_EQ(Quests().VezavozElderQuestStage, 1);
  EXPECT_TRUE(Contains(ElderSays(elder), "He's gone mad? What a shame! Then end his suffering."));
  EXPECT_TRUE(QuestPageListsTheElder());
  const int64_t deed = Score(1000);

  if (GetParam() == Slayer::kPC) {
    for (int swing = 0; swing < 100 && IsMonsterAt(kYrrigsX, kYrrigsY); ++swing) {
      Game.Vitals.hitPoints = 20;
      PCMeleeAttackAt(kYrrigsX, kYrrigsY);
    }
  } else {
    Monster* companion = PlaceMonster(kYrrigsX - 1, kYrrigsY, CreateMonster(kOgre));
    ASSERT_NE(companion, nullptr);
    companion->attitude = kAttitudeCompanion;
    for (int bout = 0; bout < 100 && IsMonsterAt(kYrrigsX, kYrrigsY); ++bout) {
      MonsterAttacksMonster(kYrrigsX - 1, kYrrigsY, kYrrigsX, kYrrigsY);
    }
  }
  ASSERT_FALSE(IsMonsterAt(kYrrigsX, kYrrigsY));
  EXPECT_EQ(GetMonsterTypeDeathCount(kMadCarpenter), 1);
  EXPECT_EQ(Quests().VezavozElderQuestStage, 2);
  EXPECT_EQ(Score(), deed);
  EXPECT_TRUE(QuestPageListsTheElder());

  const std::string said = ElderSays(elder);
  EXPECT_TRUE(Contains(said, "Ye relieved him. My thanks.")) << said;
  EXPECT_TRUE(Contains(said, "Now ye should try to find the source of all this chaos and destroy it."))
      << said;
  EXPECT_EQ(Quests().VezavozElderQuestStage, 3);
  EXPECT_FALSE(QuestPageListsTheElder());
  EXPECT_EQ(Score(), deed);
  EXPECT_TRUE(Contains(ElderSays(elder), "Now try to find the source of all this Chaos stuff!"));
}

INSTANTIATE_TEST_SUITE_P(Slayers, YrrigsSlain, testing::Values(Slayer::kPC, Slayer::kCompanion),
                         [](const testing::TestParamInfo<Slayer>& param_info) {
                           return param_info.param == Slayer::kPC ? "ByThePCsBlow" : "ByACompanion";
                         });

TEST_F(VezavozTest, TheElderWinsBetterPricesFromTheAttendedShop) {
  // A level of the column-4 dungeon, where a shop is always built.
  DeleteAllMonsters();
  ClearLevelItems();
  ClearLevel();
  Game.CurrentLevelRow = 25;
  Game.CurrentLevelColumn = 4;
  CurrentLevelInfo() = LevelInfoAt(3, 0);
  CurrentLevelInfo().Kind = kLevelKindOrdinary;
  CurrentLevelInfo().DungeonLevel = 5;
  Game.GuaranteedShopPlaced = 0;
  PlaceTile(40, 10, kTileCorridor);
  CreateShop(40, 10);
  ASSERT_TRUE(IsShopAttended());
  int x = 0;
  int y = 0;
  BeginPlainMonsterNamesInSentences();
  const std::string keeper = GetMonsterDefiniteName(FindShopkeeper(&x, &y));
  EndPlainMonsterNames();
  Floor(2, 2, 4, 4);
  PlacePC(3, 3);
  Monster* elder = Partner(kVillageElder, 4, 3);
  Quests().VezavozElderQuestGiven = 2;
  Quests().VezavozElderQuestStage = 5;
  Game.Misc.alignment = 0;
  ClearCapturedMessages();
  TalkToVillageElder(elder);
  const std::string said = Messages();
  // The keeper's name takes its comma before the sentence goes on.
  EXPECT_TRUE(
      Contains(said, Format("I talked to %s and he will adjust his prices for ye.", keeper.c_str())))
      << said;
  EXPECT_EQ(Game.ElderPriceFavour, 1);
  EXPECT_GT(Game.Misc.alignment, 0);
  EXPECT_EQ(Quests().VezavozElderQuestStage, 3);
}

TEST_F(VezavozTest, TheDruidSpeaksOfTheWeatherAndSendsChampionsToThePark) {
  Monster* druid = Partner(kDruidMonster);
  struct Case {
    int day;
    const char* line;  // null: no word on the weather
  };
  const Case cases[] = {
      {29, nullptr},
      {30, "The weather is pretty strange lately."},
      {50, "Chaos hath already corrupted the weather, didst ye notice?"},
  };
  Quests().VezavozElderQuestGiven = 1;
  for (const Case& c : cases) {
    GameClock().GameDay = c.day;
    ClearCapturedMessages();
    TalkToDruid(druid);
    std::string said = Messages();
    EXPECT_EQ(Contains(said, "weather"), c.line != nullptr) << c.day << said;
    if (c.line != nullptr) {
      EXPECT_TRUE(Contains(said, c.line)) << c.day;
    }
    EXPECT_TRUE(Contains(said, "Aye, champion, yer time will come...")) << said;
  }
  Game.Vitals.level = 30;
  ClearCapturedMessages();
  Type(" ");  // the "New quest!" box
  TalkToDruid(druid);
  const std::string park = Messages();
  EXPECT_TRUE(Contains(park, "Search da beautiful park in the central forest of this valley."));
  EXPECT_EQ(Quests().UnicornQuestState, 0);
}

// Her quest names Keethrax's cave, which the wilderness map then shows;
// until the PC has been there she only repeats the way.
TEST_F(VezavozTest, TheDruidsKeethraxQuestTellsOfHisCave) {
  Monster* druid = Partner(kDruidMonster);
  Type(" ");  // the "New quest!" box
  TalkToDruid(druid);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "in a sinister cave to the southeast.")) << said;
  EXPECT_EQ(Quests().DruidQuestGiven, kDruidKeethraxAsked);
  EXPECT_EQ(Quests().SinisterCaveState, kSinisterCaveToldOf);

  ClearCapturedMessages();
  TalkToDruid(druid);
  said = Messages();
  EXPECT_TRUE(Contains(said, "Find the sinister cave Keethrax uses as a hideout.")) << said;
  EXPECT_EQ(Quests().SinisterCaveState, kSinisterCaveToldOf);
}

TEST_F(VezavozTest, TheDruidsRewardForKeethrax) {
  Monster* druid = Partner(kDruidMonster);
  Quests().DruidQuestGiven = 2;
  Quests().DruidQuestStage = 2;
  // Knowledge: herbalism first.
  Type("K");
  TalkToDruid(druid);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "teaches you a lot about herbalism."));
  EXPECT_GE(GetPCSkillSlot(kSkillHerbalism), 0);
  EXPECT_EQ(Quests().DruidQuestStage, 3);
  EXPECT_TRUE(Contains(said, "My messengers tell me about a dungeon to the west."));

  // With both herbs skills there is nothing to ask: power it is.
  LearnPCSkill(kSkillGardening, 20);
  Quests().DruidQuestStage = 2;
  ClearCapturedMessages();
  TalkToDruid(druid);
  said = Messages();
  EXPECT_TRUE(Contains(said, "puts down a book and a wand.")) << said;
  EXPECT_EQ(PiecesOnPCSquare(kWandOfCold), 1);
  EXPECT_EQ(PiecesOnPCSquare(kSpellbook), 1);
}

TEST_F(VezavozTest, OnlyTheYoungestGetTheRaiderLordsQuest) {
  Monster* sheriff = Partner(kSheriff);
  struct Case {
    int level;
    int64_t experience;
    bool asked;
  };
  const Case cases[] = {{6, 4000, false}, {5, 5001, false}, {5, 5000, true}};
  for (const Case& c : cases) {
    Game.Vitals.level = static_cast<int16_t>(c.level);
    Game.Vitals.experience = c.experience;
    Quests().SheriffRaiderQuestGiven = 0;
    if (c.asked) Type(" ");  // the "New quest!" box
    ClearCapturedMessages();
    TalkToSheriff(sheriff);
    std::string said = Messages();
    EXPECT_EQ(Contains(said, "Morvuld, the raider is roaming"), c.asked) << c.level << said;
    EXPECT_EQ(Quests().SheriffRaiderQuestGiven, c.asked ? 1 : 0) << c.level;
    EXPECT_TRUE(Contains(said, "Ye know, we set bounties on the heads of criminals."));
  }
}

TEST_F(VezavozTest, TheMasterThiefsBountyIsPaidWhoeverKilledHim) {
  Monster* sheriff = Partner(kSheriff);
  Game.Vitals.level = 7;
  Game.Vitals.experience = 6000;
  TalkToSheriff(sheriff);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Find Zuduviz, the infamous master thief."));
  EXPECT_EQ(Quests().SheriffMasterThiefState, 1);

  SetMonsterTypeDeathCount(kMasterThief, 1);
  ClearCapturedMessages();
  TalkToSheriff(sheriff);
  said = Messages();
  EXPECT_TRUE(Contains(said, "Zuduviz has been vanquished!"));
  EXPECT_EQ(PiecesOnPCSquare(kGoldPiece), 7000);
  EXPECT_EQ(Quests().SheriffMasterThiefState, 2);
}

TEST_F(VezavozTest, AfterTheDruidsQuestTheCrimeLordIsAPeacefulCitizen) {
  Monster* lord = Partner(kCrimeLord);
  Quests().DruidQuestGiven = 1;
  Quests().VezavozElderQuestGiven = 1;
  Quests().CrimeLordSheriffState = 2;
  TalkToCrimeLord(lord);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Me? Me's just a peaceful citizen."));
  EXPECT_FALSE(Contains(said, "healer")) << said;

  // The sheriff's task still open: that is what he speaks of.
  Quests().CrimeLordSheriffState = 0;
  ClearCapturedMessages();
  TalkToCrimeLord(lord);
  said = Messages();
  EXPECT_TRUE(Contains(said, "Da sheriff still seems to be alife."));
  EXPECT_FALSE(Contains(said, "peaceful citizen")) << said;
}

TEST_F(VezavozTest, TheMadDoctorsFavourComesOnceAndCarriesThePCAlongItsRow) {
  Monster* doctor = Partner(kMadDoctor);
  Monster* blocker = Partner(kGoblin, 10, 5);
  ASSERT_NE(blocker, nullptr);
  Item* helmet = Wear(kHeadPart, kHornedHelmet, 0);
  ASSERT_NE(helmet, nullptr);
  Game.Attributes.base[kLearning] = 1;
  Quests().CrimeLordHealerState = 2;
  TalkToMadDoctor(doctor);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "It seems to be stuck!"));
  EXPECT_TRUE(Contains(said, "You wake up again."));
  EXPECT_EQ(GetItemAtBodyPart(kHeadPart), nullptr);
  EXPECT_EQ(Quests().CrimeLordHealerState, 3);
  EXPECT_EQ(GetPCSkill(kSkillHealing), 60);
  // The losses stop at the floor.
  EXPECT_EQ(GetPCBaseAttribute(kLearning), 1);
  EXPECT_LT(GetPCBaseAttribute(kWillpower), 10);
  // The first free floor of the row, past the goblin.
  EXPECT_EQ(Game.Vitals.x, 11);
  EXPECT_EQ(Game.Vitals.y, 5);
  // The cursed helmet, made uncursed, lies where the PC was.
  EXPECT_EQ(test::PiecesOfKind(GetItemListAt(20, 5), kHornedHelmet), 1);
  EXPECT_EQ(helmet, GetItemListAt(20, 5)->next->item);
  EXPECT_EQ(helmet->status, 1);

  ClearCapturedMessages();
  TalkToMadDoctor(doctor);
  said = Messages();
  EXPECT_TRUE(Contains(said, "I'm busy planning experiments."));
}

}  // namespace
}  // namespace varn
