// The ancient dwarf of the dwarven city: the topic words typed to him, his
// remarks on a corrupted voice, the chain of his five quests with their
// reminders and rewards, the terror daemon, the ogre tribe's countdown and
// the quest of Dovad Ruzavur with the lever in his house.
#include "town/ancient_dwarf.h"

#include <gtest/gtest.h>

#include <string>

#include "character/chaos_powers.h"
#include "character/status.h"
#include "data/ancient_dwarf_topics.h"
#include "data/monster_kinds.h"
#include "data/quest_table.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_death.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/support/text_checks.h"
#include "tests/town/trainer_fixture.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;

constexpr int kDwarfX = 21;
constexpr int kDwarfY = 5;
constexpr const char* kNothing = "Me hast nothing to tell ye about that.";

class AncientDwarfTest : public test::TrainerTest {
 protected:
  void SetUp() override {
    TrainerTest::SetUp();
    Game.Vitals.level = 6;
    dwarf_ = Partner(kAncientDwarf, kDwarfX, kDwarfY);
  }

  // Types the word to him (and the keys after it); what was said.
  std::string Ask(const std::string& word, const std::string& after = "") {
    Type(word + "\n" + after);
    ClearCapturedMessages();
    TalkToAncientDwarf(kDwarfX, kDwarfY);
    return Messages();
  }

  static int32_t& Word(int index) { return Quests().ElderQuestWords[index]; }

  // The chain at a step whose quest is done and rewarded.
  static void FinishStep(int step, int variant = 0) {
    Quests().ElderQuestState = step;
    Word(kElderVariantWord) = variant;
    Word(kElderStepCompletedWord) = 1;
    Word(kElderStepRewardedWord) = 1;
  }

  static int64_t OnPCSquare(int kind) {
    return test::PiecesOfKind(GetItemListAt(Game.Vitals.x, Game.Vitals.y), kind);
  }

  static const Item* FirstOnPCSquare(int kind) {
    ItemListNode* list = GetItemListAt(Game.Vitals.x, Game.Vitals.y);
    for (ItemListNode* node = list != nullptr ? list->next : nullptr; node != nullptr;
         node = node->next) {
      if (node->item->id == kind) return node->item;
    }
    return nullptr;
  }

  Monster* dwarf_ = nullptr;
};

TEST_F(AncientDwarfTest, TopicWordsAreCutToFiveLettersAndComparedWithoutCase) {
  struct Case {
    const char* typed;
    const char* answer;
  };
  const Case cases[] = {
      {"SHOP", "Waldenbrook has quite a well stocked shop."},
      {"shopping", kNothing},
      {"sho", kNothing},
      {"   ", "Speak up! Me can't hear ye!"},
      {"  Mithril  ", "Mithril is da purest of metals."},
      {"zuza", "Zuza is as fine a weaponsmith as they come"},
      {"twins", "a lot of identical twins of Zuza have appeared."},
      {"Metal", "Da metal of da gods. Da metal of creation."},
      {"etern", "that eternal guardian is a truly strange warrior."},
      {"%s%n%d", kNothing},
  };
  for (const Case& c : cases) {
    const std::string said = Ask(c.typed);
    EXPECT_TRUE(Contains(said, c.answer)) << c.typed << ": " << said;
  }
  // The two topics whose words an earlier row used to take are answered.
  EXPECT_STREQ(AncientDwarfTopicTable[43].keyword, "twins");
  EXPECT_STREQ(AncientDwarfTopicTable[50].keyword, "metal");
}

TEST_F(AncientDwarfTest, DureksSecondLineComesTheFirstTimeOnly) {
  const char* more = "Some ancient dwarves still are around, even amongst me friends.";
  std::string said = Ask("durek");
  EXPECT_TRUE(Contains(said, "Durek was one of da mightiest dwarves")) << said;
  EXPECT_TRUE(Contains(said, more)) << said;
  EXPECT_EQ(Quests().AskedAboutDurek, 1);
  said = Ask("DUREK");
  EXPECT_TRUE(Contains(said, "Durek was one of da mightiest dwarves")) << said;
  EXPECT_FALSE(Contains(said, more)) << said;
}

TEST_F(AncientDwarfTest, ADeafPCIsPattedAndNothingIsAsked) {
  AddPCDeafness(50);
  ASSERT_TRUE(IsPCDeaf());
  ClearCapturedMessages();
  TalkToAncientDwarf(kDwarfX, kDwarfY);
  EXPECT_TRUE(Contains(Messages(), "soothingly pats your head."));
}

TEST_F(AncientDwarfTest, NoSquareOutsideTheMapIsLookedAt) {
  ClearCapturedMessages();
  TalkToAncientDwarf(-1, 4000);
  TalkToAncientDwarf(MapWidth, 0);
  EXPECT_EQ(Messages(), "");
}

TEST_F(AncientDwarfTest, ACorruptedVoiceIsRemarkedOnAndTheTopicStillAnswered) {
  Game.Corruption.corruptionPoints = CorruptionThresholdTable[10];
  ASSERT_EQ(CorruptionLevel(), 10);
  std::string said = Ask("gold");
  EXPECT_TRUE(Contains(said, "? He, ye art using strange words!")) << said;
  EXPECT_TRUE(Contains(said, "risk his life for a heap o' gold")) << said;
  EXPECT_EQ(Word(kElderStrangeWordsWord), 1);
  // The word comes back in alternating case.
  EXPECT_TRUE(Contains(said, "GoLd?") || Contains(said, "gOlD?")) << said;

  said = Ask("gold");
  bool replied = false;
  for (const char* reply : AncientDwarfStrangeWordTable) {
    replied = replied || Contains(said, std::string(reply) + "...");
  }
  EXPECT_TRUE(replied) << said;
  EXPECT_FALSE(Contains(said, "strange words!")) << said;
  EXPECT_TRUE(Contains(said, "risk his life for a heap o' gold")) << said;

  Game.Corruption.corruptionPoints = CorruptionThresholdTable[9];
  ASSERT_EQ(CorruptionLevel(), 9);
  said = Ask("gold");
  EXPECT_TRUE(Contains(said, "Good to hear yer voice back to normal once more.")) << said;
  EXPECT_TRUE(Contains(said, "risk his life for a heap o' gold")) << said;
  EXPECT_EQ(Word(kElderStrangeWordsWord), 0);
}

TEST_F(AncientDwarfTest, TheChainWaitsForAnExperiencedPCAndStartsWithASlayQuest) {
  Game.Vitals.level = 5;
  std::string said = Ask("quest");
  EXPECT_TRUE(Contains(said, "Ye art not yet experienced enough.")) << said;
  EXPECT_EQ(Quests().ElderQuestState, -1);

  Game.Vitals.level = 6;
  said = Ask("quest", " ");  // the "New quest!" box
  EXPECT_TRUE(Contains(said, "I want ye to slay")) << said;
  EXPECT_TRUE(Contains(said, "Return to me when ye have succeeded.")) << said;
  EXPECT_EQ(Quests().ElderQuestState, 0);
  EXPECT_GE(SlayQuestTargetType(), 0);
  EXPECT_TRUE(IsSlayMonsterQuestActive());
  said = Ask("quest");
  EXPECT_TRUE(Contains(said, "Come back, when ye have killed")) << said;

  // The city's mark of completion comes with any quest the chain counts.
  Type(" ");  // the "Quest completed!" box
  CompleteQuest(kFindVezavozQuest, "find Vezavoz", 0);
  EXPECT_EQ(Word(kElderStepCompletedWord), 1);
  said = Ask("quest");
  EXPECT_TRUE(Contains(said, "Well done.")) << said;
  EXPECT_TRUE(Contains(said, "Take dis potion as your reward.")) << said;
  EXPECT_EQ(OnPCSquare(237), 1);
  EXPECT_EQ(Word(kElderStepRewardedWord), 1);
}

TEST_F(AncientDwarfTest, TheArenaStepNeedsAnUncrownedPCElseASlayQuestFollows) {
  struct Case {
    int fights_won;
    bool arena;
    const char* line;
  };
  const Case cases[] = {
      {-1, true, "Win the champion's title in the arena!"},
      {19, true, "Win the champion's title in the arena!"},
      {20, false, "I want ye to slay"},
  };
  for (const Case& c : cases) {
    FinishStep(2);
    Quests().ArenaFightsWon = c.fights_won;
    const std::string said = Ask("quest", " ");
    EXPECT_TRUE(Contains(said, c.line)) << c.fights_won << ": " << said;
    EXPECT_EQ(Quests().ElderQuestState, 3);
    EXPECT_EQ(IsArenaQuestActive(), c.arena) << c.fights_won;
    EXPECT_EQ(IsSlayMonsterQuestActive(), !c.arena) << c.fights_won;
    EXPECT_EQ(Word(kElderStepCompletedWord), 0);
  }
}

TEST_F(AncientDwarfTest, TheForestStepIsRewardedOnlyForTheForest) {
  FinishStep(1, 0);
  Word(kElderStepRewardedWord) = 0;
  std::string said = Ask("quest");
  EXPECT_TRUE(Contains(said, "Take this wand.")) << said;
  const Item* wand = FirstOnPCSquare(251);
  ASSERT_NE(wand, nullptr);
  EXPECT_EQ(wand->charges, 12);
  EXPECT_EQ(wand->status, 2);

  ClearLevelItems();
  FinishStep(1, 1);
  Word(kElderStepRewardedWord) = 0;
  said = Ask("quest");
  EXPECT_TRUE(Contains(said, "Well done.")) << said;
  EXPECT_EQ(OnPCSquare(251), 0);
  EXPECT_EQ(Word(kElderStepRewardedWord), 1);
}

TEST_F(AncientDwarfTest, TheForestStepAsksForTheForestUntilItsLevelIsKnown) {
  Word(kElderAnimatedForestRowWord) = 14;
  Game.LevelKeptTable[14][0] = 0;
  FinishStep(0);
  std::string said = Ask("quest", " ");
  EXPECT_TRUE(Contains(said, "Find da animated forest.")) << said;
  EXPECT_TRUE(IsLivingForestQuestActive());
  EXPECT_FALSE(IsSlayMonsterQuestActive());

  Game.LevelKeptTable[14][0] = 1;
  FinishStep(0);
  said = Ask("quest", " ");
  EXPECT_TRUE(Contains(said, "I want ye to slay")) << said;
  EXPECT_FALSE(IsLivingForestQuestActive());
  EXPECT_TRUE(IsSlayMonsterQuestActive());
}

// Each slay step has a quest of its own, which the PC's kill of the asked
// kind completes; then the dwarf rewards the step and gives the next one.
TEST_F(AncientDwarfTest, EachSlayStepIsCompletedByItsKillAndTheChainGoesOn) {
  struct Case {
    int finished_step;
    int quest;
    const char* next_step;
  };
  const Case cases[] = {
      {0, 26, "Ye need to vanquish the ogre tribe"},
      {2, 27, "A vile daemon hast been terrorizing our homely village recently."},
  };
  // The forest's level is known, so his second step asks for a kill; the
  // arena's title is won, so his fourth does too.
  Word(kElderAnimatedForestRowWord) = 14;
  Game.LevelKeptTable[14][0] = 1;
  Quests().ArenaFightsWon = 20;
  Floor(40, 12, 60, 14);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    FinishStep(c.finished_step);
    std::string said = Ask("quest", " ");  // the "New quest!" box
    ASSERT_TRUE(Contains(said, "I want ye to slay")) << said;
    ASSERT_TRUE(IsSlayMonsterQuestActive());
    Word(kElderSlayTargetWord) = kOgre;
    EXPECT_TRUE(Contains(Ask("quest"), "Come back, when ye have killed an ogre."));

    Monster* ogre = PlaceMonster(41, 13, CreateMonster(kOgre));
    ASSERT_NE(ogre, nullptr);
    Type(" ");  // the "Quest completed!" box
    PCKilledMonster(ogre);
    KillMonsterAt(41, 13);
    EXPECT_EQ(Quests().QuestCompletedTable[c.quest], 1);
    EXPECT_EQ(Word(kElderStepCompletedWord), 1);
    EXPECT_TRUE(Contains(Messages(), "You just have completed a quest.")) << said;

    said = Ask("quest");
    EXPECT_TRUE(Contains(said, "Well done.")) << said;
    EXPECT_EQ(Word(kElderStepRewardedWord), 1);
    said = Ask("quest", " ");
    EXPECT_TRUE(Contains(said, c.next_step)) << said;
    EXPECT_EQ(Quests().ElderQuestState, c.finished_step + 2);
    ClearLevelItems();
  }
  // The first step's quest was never asked for on this way.
  EXPECT_EQ(Quests().QuestCompletedTable[25], 0);
}

TEST_F(AncientDwarfTest, TheOgreStepOpensTheCavesAndTheLastMarkedOgreEndsIt) {
  FinishStep(1);
  const std::string said = Ask("quest", " ");
  EXPECT_TRUE(Contains(said, "Ye need to vanquish the ogre tribe")) << said;
  EXPECT_TRUE(IsOgreTribeQuestActive());
  EXPECT_EQ(Word(kElderOgresRemainingWord), 40);
  EXPECT_EQ(GetFeature(43, MapHeight - 9), kFeatureStairsDownSecond);
  EXPECT_EQ(Game.LevelConnections.down_row[Game.CurrentLevelRow][0][1], 33);
  EXPECT_EQ(Game.LevelConnections.up_row[33][1][1], Game.CurrentLevelRow);

  // An ogre of no tribe counts for nothing; the marked ones count down.
  Floor(40, 12, 60, 14);
  Monster* stranger = PlaceMonster(41, 13, CreateMonster(kOgre));
  ASSERT_NE(stranger, nullptr);
  KillMonsterAt(41, 13);
  EXPECT_EQ(Word(kElderOgresRemainingWord), 40);
  Word(kElderOgresRemainingWord) = 2;
  for (int x : {42, 44}) {
    Monster* ogre = PlaceMonster(x, 13, CreateMonster(kOgre));
    ASSERT_NE(ogre, nullptr);
    SetMonsterFlags(ogre, kMonsterQuestTarget);
  }
  // A trap's fireball, no deed of the PC's, counts the ogre once.
  ExplodeBall(42, 13, kCasterNone, 0, 5000, false, 0);
  EXPECT_EQ(GetMonsterAt(42, 13), nullptr);
  EXPECT_EQ(Word(kElderOgresRemainingWord), 1);
  EXPECT_EQ(Quests().QuestCompletedTable[1], 0);
  Type(" ");  // the "Quest completed!" box
  KillMonsterAt(44, 13);
  EXPECT_EQ(Word(kElderOgresRemainingWord), 0);
  EXPECT_EQ(Quests().QuestCompletedTable[1], 1);
  EXPECT_EQ(Word(kElderStepCompletedWord), 1);
}

TEST_F(AncientDwarfTest, TheTerrorDaemonWaitsOutsideEveryRoomUnseen) {
  AddRoom(10, 2, 30, 8);
  Floor(40, 12, 70, 16);  // a hall out of the PC's sight
  UpdateView();
  Game.Vitals.level = 20;
  Monster* daemon = PlaceTerrorDaemon();
  ASSERT_NE(daemon, nullptr);
  EXPECT_FALSE(IsRoomAt(daemon->x, daemon->y));
  EXPECT_FALSE(PCCanSeeSquare(daemon->x, daemon->y));
  EXPECT_EQ(daemon->type, 64);
  EXPECT_EQ(daemon->attitude, kAttitudeAggravated);
  EXPECT_NE(daemon->flags & kMonsterQuestTarget, 0u);
  EXPECT_EQ(GetMonsterAt(daemon->x, daemon->y), daemon);

  // A level with no hidden square left still gets its daemon, never on the PC.
  DeleteAllMonsters();
  ClearLevel();
  Floor(20, 5, 21, 5);
  PlacePC(20, 5);
  daemon = PlaceTerrorDaemon();
  ASSERT_NE(daemon, nullptr);
  EXPECT_EQ(daemon->x, 21);
  EXPECT_EQ(daemon->y, 5);
}

TEST_F(AncientDwarfTest, GateOffersDovadsQuestAndHisFreedSpiritOpensTheWay) {
  // Declined, nothing is given and the graveyard stays hidden.
  std::string said = Ask("gate", "n");
  EXPECT_EQ(Quests().DovadQuestState, 0);
  EXPECT_EQ(Quests().GraveyardRevealPending, 0);

  said = Ask("gate", "y ");  // yes, and the "New quest!" box
  EXPECT_TRUE(Contains(said, "A vile necromancer has defiled the grave")) << said;
  EXPECT_TRUE(Contains(said, "drops some items in front of you.")) << said;
  EXPECT_EQ(Quests().DovadQuestState, 1);
  EXPECT_EQ(Quests().GraveyardRevealPending, 1);
  EXPECT_EQ(Word(kElderDovadKitGivenWord), 1);
  const Item* water = FirstOnPCSquare(96);
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->status, 2);
  for (int kind : {91, 383, 341}) EXPECT_EQ(OnPCSquare(kind), 1) << kind;

  said = Ask("porta");
  EXPECT_TRUE(Contains(said, "Go and free the spirit of Dovad Ruzavur.")) << said;
  EXPECT_TRUE(Contains(said, "Slay the evil necromancer.")) << said;

  // The necromancer and then the berserker die: the spirit is free.
  Floor(40, 12, 60, 14);
  Type("  ");  // two "Quest completed!" boxes
  for (int kind : {kMasterNecromancer, kUndeadChaosDwarvenBerserker}) {
    ASSERT_NE(PlaceMonster(45, 13, CreateMonster(kind)), nullptr);
    KillMonsterAt(45, 13);
  }
  EXPECT_EQ(Quests().NecromancerSlain, 1);
  EXPECT_EQ(Quests().DovadBerserkerSlain, 1);
  EXPECT_EQ(Quests().DovadQuestState, 2);

  // He acknowledges it standing on the lever, and pulls it.
  ClearLevelItems();
  PlaceFeature(kDwarfX, kDwarfY, kFeatureLever);
  ClearCapturedMessages();
  TalkToAncientDwarf(kDwarfX, kDwarfY);
  said = Messages();
  EXPECT_TRUE(Contains(said, "I sense it... ye hast freed Dovad's spirit.")) << said;
  EXPECT_TRUE(Contains(said, "The ancient dwarf pulls a stone lever rising from the floor.")) << said;
  EXPECT_TRUE(Contains(said, "The way is now free for ye.")) << said;
  EXPECT_EQ(GetFeature(kDwarfX, kDwarfY), kFeatureMagicLever);
  EXPECT_EQ(Quests().DwarvenLeverPulled, 1);
  EXPECT_EQ(Quests().DovadQuestState, 3);
  EXPECT_GE(OnPCSquare(49), 3);
  EXPECT_EQ(OnPCSquare(90), 1);
  EXPECT_EQ(OnPCSquare(251), 1);
}

TEST_F(AncientDwarfTest, GateAfterTheSpiritIsFreeSendsThePCToTheLeverOrPullsIt) {
  Quests().DovadQuestState = 3;
  int x = -1;
  int y = -1;
  std::string said = Ask("gate", " ");  // the "New quest!" box
  EXPECT_TRUE(Contains(said, "Venture to my house and pull the lever.")) << said;
  EXPECT_EQ(Quests().DwarvenLeverPulled, 0);

  PlaceFeature(kDwarfX, kDwarfY, kFeatureLever);
  said = Ask("gate", " ");  // the "New quest!" box
  EXPECT_TRUE(Contains(said, "The ancient dwarf pulls a stone lever rising from the floor.")) << said;
  EXPECT_EQ(Quests().DwarvenLeverPulled, 1);
  FindFeature(kFeatureLever, &x, &y);
  EXPECT_LT(x, 0);

  // Pulled once: nothing more to do.
  said = Ask("gate");
  EXPECT_FALSE(Contains(said, "lever")) << said;
}

TEST_F(AncientDwarfTest, StatesNoConversationReachesAreLoggedNotFatal) {
  struct Case {
    int step;
    int completed;
    int rewarded;
  };
  const Case cases[] = {{7, 0, 0}, {9, 1, 0}, {-5, 1, 1}, {5, 0, 0}};
  for (const Case& c : cases) {
    Quests().ElderQuestState = c.step;
    Word(kElderStepCompletedWord) = c.completed;
    Word(kElderStepRewardedWord) = c.rewarded;
    const std::string said = Ask("quest");
    EXPECT_TRUE(Contains(said, kNothing)) << c.step << ": " << said;
    EXPECT_EQ(Quests().ElderQuestState, c.step);
  }
  ClearCapturedMessages();
  AncientDwarfTopic(dwarf_, kAncientDwarfTopicCount);
  AncientDwarfTopic(dwarf_, -1);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, kNothing)) << said;
  // A slay target that is no kind is not named.
  Quests().ElderQuestState = 0;
  Word(kElderStepCompletedWord) = 0;
  Word(kElderSlayTargetWord) = 5000;
  EXPECT_EQ(SlayQuestTargetType(), -1);
  EXPECT_TRUE(Contains(Ask("quest"), kNothing));
}

}  // namespace
}  // namespace varn
