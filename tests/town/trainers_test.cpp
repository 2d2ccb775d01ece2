// The trainers, teachers and healers: what the weaponmaster's gold buys,
// the healer's seven healings, the carpenter's lessons, the old barbarian's
// challenge, Zuduviz's picks and guild, and the words they keep.
#include "town/trainers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "character/experience.h"
#include "character/skills.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/pc_melee.h"
#include "state/game_state.h"
#include "tests/support/text_checks.h"
#include "tests/town/trainer_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

using test::Contains;

// Plays conversations with the people who teach, heal or set challenges, and checks both their
// words and what they change in the PC and the quest state. The usual round places a partner, sets
// the counters that decide the answer, queues the keys, calls the talk function and reads the
// captured messages. State carries over between the talks of one test, so their order matters. The
// weaponmaster's rate table is tested by itself, without a game, and one test fights instead of
// talking.
class TrainersTest : public test::TrainerTest {};

TEST(WeaponmasterMarks, GoldBuysMarksStageByStage) {
  const struct {
    int level;
    // 64 bits wide, since the last row's 9 x 10^18 lies just under the type's limit.
    int64_t gold;
    // The sums follow the steps: at level 14, 2000 of the 5000 gold buy two steps of 1000 marks,
    // 2000 more buy 500 at level 16, and the last 1000 buy 1.
    int64_t marks;
  } kCases[] = {
      {15, 1500, 1000 + 1},        // one 1000-mark step, then 500 left: the last step's 1
      {10, 1000, 1},               // the first stage needs more than 1000
      {16, 4500, 500 + 500 + 1},   // two steps of the second stage, 500 left
      {14, 5000, 2000 + 500 + 1},  // L 14 and 15 in the first stage, then one at 16
      {36, 50000, 50},             // past every stage: a mark per 1000 gold
      {40, 1, 1},                  // never less than one mark
      {15, int64_t{9'000'000'000'000'000'000}, 1000 + 2500 + 1250 + 750 + 500 +
                                                   (9'000'000'000'000'000'000 - 1000 - 10000 -
                                                    25000 - 37500 - 50000) /
                                                       1000},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WeaponmasterExerciseMarks(c.level, c.gold), c.marks) << c.level << " " << c.gold;
  }
}

TEST_F(TrainersTest, TheWeaponmasterTurnsTuitionIntoExercise) {
  Monster* master = Partner(kDwarvenWeaponmaster);
  // Matches the first row of the table above: 1500 gold at 15 gives 1000 + 1 marks.
  Game.Attributes.base[kStrength] = 15;
  GiveGold(1600);
  Type("S1500\n");
  TalkToWeaponmaster(master);
  EXPECT_EQ(Game.Attributes.exercise[kStrength], 1001);
  EXPECT_EQ(CarriedGold(), 100);
  EXPECT_TRUE(Contains(Messages(), "You work hard on your strength."));

  // Nothing paid is a joke, and costs nothing.
  Type("S\n");
  // The empty number counts as zero gold, so neither the purse nor the exercise may move.
  TalkToWeaponmaster(master);
  EXPECT_TRUE(Contains(Messages(), "Very funny."));
  EXPECT_EQ(CarriedGold(), 100);
  EXPECT_EQ(Game.Attributes.exercise[kStrength], 1001);
}

TEST_F(TrainersTest, TheHealerSavesHerHealingsForThePCInNeed) {
  Monster* healer = Partner(kHealerMonster);
  Type("H");
  TalkToHealer(healer);
  EXPECT_TRUE(Contains(Messages(), "You should save the favor for a time when I'll be able to help you."));
  // A refusal must not use up one of the seven.
  EXPECT_EQ(Quests().HealerHealingsLeft, 7);

  // Wounds, blindness and poison are set together, because a single healing has to cure them all.
  Game.Vitals.hitPoints = 5;
  Game.StatusCounters.blindness = 30;
  Game.Misc.poisonInterval = 3;
  Game.Misc.poisonDamage = 2;
  Type("H");
  TalkToHealer(healer);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "You feel much better."));
  EXPECT_TRUE(Contains(said, "I will be able to heal you 6 more times.")) << said;
  EXPECT_EQ(Quests().HealerHealingsLeft, 6);
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());
  EXPECT_EQ(Game.StatusCounters.blindness, 0);
  EXPECT_EQ(Game.Misc.poisonDamage, 0);

  // The count is set straight to zero instead of being spent, and the PC is hurt again so that a
  // healing given by mistake would show.
  Quests().HealerHealingsLeft = 0;
  Game.Vitals.hitPoints = 5;
  Type("H");
  TalkToHealer(healer);
  EXPECT_TRUE(Contains(Messages(), "I already healed you the seven times I promised."));
  EXPECT_EQ(Game.Vitals.hitPoints, 5);
}

TEST_F(TrainersTest, TheCarpenterNeverStarvesThePCBelowHisLimit) {
  Monster* carpenter = Partner(kCarpenter);
  Game.Attributes.base[kLearning] = 4;
  // A lesson costs 350 nutrition but stops at -290: 100 falls to -250, while -200 would reach -550
  // and is held at -290. A PC already lower, at -500, is neither charged nor raised.
  const struct {
    int before;
    int after;
  } kCases[] = {{1000, 650}, {100, -250}, {-200, -290}, {-290, -290}, {-500, -500}};
  for (const auto& c : kCases) {
    Game.Misc.nutrition = c.before;
    Type("y");
    TalkToCarpenter(carpenter);
    EXPECT_EQ(Game.Misc.nutrition, c.after) << c.before;
    // With Learning below 5 the first lesson rolls no dice at all.
    ASSERT_GE(GetPCSkillSlot(kSkillBridgeBuilding), 0);
    // Just the first row is a first lesson; the skill stays learned for the later ones, so its
    // value is not checked there.
    if (c.before == 1000) {
      EXPECT_EQ(GetPCSkill(kSkillBridgeBuilding), 0);
    }
  }
}

TEST_F(TrainersTest, TheOldBarbarianTeachesCourageForAScoreOfFirstKills) {
  Monster* barbarian = Partner(kOldBarbarian);
  Game.FirstKillType = kGoblin;
  SetMonsterTypeKillCount(kGoblin, 3);
  // One short of the 500 at which he gives the challenge.
  Game.KillCountTable[1][0] = 499;
  TalkToOldBarbarian(barbarian);
  EXPECT_TRUE(Contains(Messages(), "Come back when ye are less chicken and more hero."));
  EXPECT_EQ(Quests().BarbarianQuestState, 0);

  Game.KillCountTable[1][0] = 500;
  TalkToOldBarbarian(barbarian);
  EXPECT_TRUE(Contains(Messages(), "Slay a score of da monster dat wuzz yer first kill."));
  EXPECT_EQ(Quests().BarbarianQuestState, 1);
  // The goblins already slain become the mark from which the score is counted.
  EXPECT_EQ(Quests().BarbarianKillMark, 3);

  // The rows must run in order, as the quest state carries over. With the mark at 3, a count of 22
  // is 19 new kills and still too few; 23 makes the twenty.
  const struct {
    int kills;
    const char* says;
    int state;
  } kCases[] = {
      {3, "A bit lazy us is, isn't us?", 1},
      {22, "Ye show promise but ye need to show more!", 1},
      {23, "I'll teach you sumthing 'bout courage.", 2},
      {40, "Nice to see ya again.", 2},
  };
  for (const auto& c : kCases) {
    SetMonsterTypeKillCount(kGoblin, c.kills);
    TalkToOldBarbarian(barbarian);
    EXPECT_TRUE(Contains(Messages(), c.says)) << c.kills;
    EXPECT_EQ(Quests().BarbarianQuestState, c.state) << c.kills;
  }
  // Read after the talk at 40 kills as well, so that greeting must not have taught any more.
  EXPECT_EQ(GetPCSkill(kSkillCourage), 10);
}

// While the challenge stands, the PC's blow that brings the first kill's
// kind to the score asked for is felt, and no other kill is.
TEST_F(TrainersTest, TheKillThatMeetsTheBarbariansChallengeIsFelt) {
  DisableBossSelection();
  constexpr int kMark = 3;
  struct Case {
    const char* what;
    int state;
    int kind;
    int kills_before;
    bool felt;
  };
  // The counts are those before the blow. From kMark + 19 = 22 the kill makes 23, exactly twenty
  // past the mark; 21 leads to 22 and 23 to 24, and neither is felt.
  const Case cases[] = {
      {"one short of the score", 1, kGoblin, kMark + 18, false},
      {"the score", 1, kGoblin, kMark + 19, true},
      {"past the score", 1, kGoblin, kMark + 20, false},
      {"another kind at that count", 1, kOrcMonster, kMark + 19, false},
      {"the challenge not yet given", 0, kGoblin, kMark + 19, false},
      {"the challenge met", 2, kGoblin, kMark + 19, false},
  };
  Game.FirstKillType = kGoblin;
  Quests().BarbarianKillMark = kMark;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quests().BarbarianQuestState = c.state;
    SetMonsterTypeKillCount(c.kind, c.kills_before);
    Monster* foe = PlaceMonster(21, 5, CreateMonster(c.kind));
    ASSERT_NE(foe, nullptr);
    foe->attitude = kAttitudeAggravated;
    foe->sleep_timer = 0;
    // With one hit point left, the first blow that does damage kills.
    foe->hit_points = 1;
    ClearCapturedMessages();
    // A swing can miss, so it is repeated until the square is empty, with a limit that keeps a
    // failure from looping forever.
    for (int swing = 0; swing < 100 && IsMonsterAt(21, 5); ++swing) {
      Game.Vitals.hitPoints = 20;
      PCMeleeAttackAt(21, 5);
    }
    ASSERT_FALSE(IsMonsterAt(21, 5));
    EXPECT_EQ(GetMonsterTypeKillCount(c.kind), c.kills_before + 1);
    const std::string said = Messages();
    EXPECT_EQ(Contains(said, "You feel a little more courageous."), c.felt) << said;
  }
}

TEST_F(TrainersTest, ZuduvizOffersPicksUntilTheThiefCarriesASet) {
  Monster* thief = Partner(kMasterThief);
  SetMonsterName(thief, "Zuduviz");
  Game.Identity.classIndex = kThief;
  LearnPCSkill(kSkillPickPockets, 10);
  GiveGold(600);
  // Declined twice: asked twice.
  Type("N");
  TalkToMasterThief(thief);
  Type("N");
  TalkToMasterThief(thief);
  EXPECT_EQ(CarriedGold(), 600);
  Type("Y");
  TalkToMasterThief(thief);
  // The picks cost 500 of the 600 gold.
  EXPECT_EQ(CarriedGold(), 100);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kThievesPicks), 1);
  // With a set carried the talk goes on without the offer (no key read).
  TalkToMasterThief(thief);
  EXPECT_EQ(CarriedGold(), 100);
}

TEST_F(TrainersTest, EnoughTrialsMakeTheThiefAGuildMember) {
  Monster* thief = Partner(kMasterThief);
  SetMonsterName(thief, "Zuduviz");
  // One trial below the thirty he wants: the talk moves the guild state to 1 but does not make the
  // PC a member.
  Quests().ThiefTrialCount = 29;
  TalkToMasterThief(thief);
  EXPECT_TRUE(Contains(Messages(), "Me thinks that ye need some more practice"));
  EXPECT_EQ(Quests().ThievesGuildState, 1);
  EXPECT_EQ(ThievesGuildJoined(), 0);

  Quests().ThiefTrialCount = 30;
  Type(" ");  // the box of the quest done
  TalkToMasterThief(thief);
  EXPECT_TRUE(Contains(Messages(), "Welcome to our guild!"));
  EXPECT_EQ(Quests().ThievesGuildState, 2);
  EXPECT_EQ(ThievesGuildJoined(), 1);
  EXPECT_EQ(ThiefQuestState(), 2);
  EXPECT_EQ(Quests().QuestCompletedTable[19], 1);
}

}  // namespace
}  // namespace varn
