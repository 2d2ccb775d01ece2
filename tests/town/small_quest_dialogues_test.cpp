// The small quests: the burly adventurer's secret word, the demented
// ratling's patience, the old crone's medal, the tiny girl's puppy and the
// ratling rebel's scroll of peace.
#include "town/small_quest_dialogues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "character/alignment.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/support/text_checks.h"
#include "tests/town/trainer_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

using test::Contains;

constexpr int64_t kNeutral = 0;
constexpr int64_t kChaotic = -2000;

class SmallQuestTest : public test::TrainerTest {
 protected:
  // Counts pieces and not stacks, so a second gift merged into the first stack would still show.
  static int64_t PiecesAt(int x, int y, int kind) {
    return test::PiecesOfKind(GetItemListAt(x, y), kind);
  }
};

TEST_F(SmallQuestTest, TheSecretWordIsKnownInAnyLetterCase) {
  Game.Misc.alignment = kNeutral;
  // Level 25 with a neutral alignment is enough to be asked for the word; the next test shows that
  // level 24 is not.
  Game.Vitals.level = 25;
  struct Case {
    const char* typed;
    bool joins;
  };
  // Letter case is ignored, but the whole word has to match: "Snowcaps" begins with the right word
  // and still fails. The row of percent signs must be refused like any other wrong word, although
  // it would mean something to printf.
  for (const Case& c : {Case{"snowcap", true}, Case{"SNOWCAP", true}, Case{"sNoWcAp", true},
                        Case{"Snowcaps", false}, Case{"%s%n", false}}) {
    Monster* adventurer = Partner(kBurlyAdventurer);
    Type(std::string(c.typed) + "\n");
    TalkToBurlyAdventurer(adventurer);
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, "Do you know the secret word?")) << c.typed;
    // Comparing with the expected flag checks both directions, so a refused PC must not hear the
    // welcome and an accepted one must not hear the refusal.
    EXPECT_EQ(Contains(said, "Let's go!"), c.joins) << c.typed << said;
    EXPECT_EQ(Contains(said, "Nah, you must be someone else."), !c.joins) << c.typed;
    EXPECT_EQ(adventurer->attitude, c.joins ? kAttitudeCompanion : kAttitudePeaceful) << c.typed;
    // Frees the square for the next row's adventurer, who has to start out peaceful again and not
    // as a companion.
    DeleteMonsterAt(adventurer->x, adventurer->y);
  }
}

TEST_F(SmallQuestTest, TheAdventurerDoesNotAskALevel24PCOrAChaoticOne) {
  Monster* adventurer = Partner(kBurlyAdventurer);
  Game.Misc.alignment = kNeutral;
  Game.Vitals.level = 24;
  TalkToBurlyAdventurer(adventurer);  // no key typed: nothing is asked
  EXPECT_TRUE(Contains(Messages(), "Do I know you?"));
  // The level is now well above the limit, so the refusal can come from the alignment alone.
  Game.Vitals.level = 40;
  Game.Misc.alignment = kChaotic;
  TalkToBurlyAdventurer(adventurer);
  EXPECT_TRUE(Contains(Messages(), "Buzz off!"));
  EXPECT_EQ(adventurer->attitude, kAttitudePeaceful);
}

TEST_F(SmallQuestTest, TheDementedRatlingCountsArtifactsAndLosesPatienceAtTheFourthHint) {
  Game.Misc.alignment = kChaotic;
  Monster* ratling = Partner(kDementedRatling);
  TalkToDementedRatling(ratling);
  EXPECT_TRUE(Contains(Messages(), "Gimme 6 artifacts and den us'll see."));
  EXPECT_EQ(Quests().RatlingArtifactsWanted, 6);
  Quests().RatlingArtifactsWanted = 1;
  TalkToDementedRatling(ratling);
  EXPECT_TRUE(Contains(Messages(), "Gimme one more artifact and den us'll see."));

  // One number carries two counts. Above zero it is the artifacts still wanted; from zero down it
  // is the hints already given, so four talks take it to -1, -2, -3 and -4. The first hint has its
  // own opening, the second and third go without it, and the fourth ends his patience and turns
  // him hostile.
  Quests().RatlingArtifactsWanted = 0;
  for (int hint = 1; hint <= 4; ++hint) {
    TalkToDementedRatling(ratling);
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, "Visit da ancient stone circle")) << hint;
    EXPECT_EQ(Contains(said, "Listen, blob."), hint == 1) << hint;
    EXPECT_EQ(Contains(said, "*Enuff!*"), hint == 4) << hint;
    EXPECT_EQ(ratling->attitude, hint == 4 ? kAttitudeAggravated : kAttitudePeaceful) << hint;
    EXPECT_EQ(Quests().RatlingArtifactsWanted, -hint);
  }
}

TEST_F(SmallQuestTest, TheCroneWaitsForTheRatlingsWordAndLeavesHerMedalAfterFiveDeliveries) {
  Monster* crone = Partner(kOldCrone);
  Game.Misc.alignment = kChaotic;
  TalkToOldCrone(crone);
  EXPECT_TRUE(Contains(Messages(), "Meet da mutated one and we'll see."));
  EXPECT_EQ(Quests().OldCroneQuestState, -1);
  // Zero is what the ratling's count reads once no artifact is wanted. Until then the crone sends
  // the PC away and her own state stays at -1; now it moves to 0 with her first request.
  Quests().RatlingArtifactsWanted = 0;
  TalkToOldCrone(crone);
  EXPECT_TRUE(Contains(Messages(), "Bring me the skull of a giant boar and we'll see."));
  EXPECT_EQ(Quests().OldCroneQuestState, 0);

  // Jumps straight to the state after five deliveries, so the next talk is the one that pays out.
  Quests().OldCroneQuestState = 5;
  // Read just before the talk, so that the drop of 1000 measured below belongs to this
  // conversation alone.
  const int64_t alignment = Game.Misc.alignment;
  TalkToOldCrone(crone);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Suddenly the old crone is gone.")) << said;
  EXPECT_TRUE(Contains(said, "Someone seems to be cackling in the distance...")) << said;
  // The medal lies on the square where she stood, which is empty of monsters afterwards.
  EXPECT_EQ(PiecesAt(21, 5, kMedalOfChaos), 1);
  EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
  EXPECT_EQ(Game.Misc.alignment, alignment - 1000);
}

TEST_F(SmallQuestTest, TheTinyGirlWeepsUnlessThePCConfessesItsOwnDeed) {
  struct Case {
    bool pc_killed;
    const char* keys;  // tell her, then the truth
    bool attacks;
  };
  for (const Case& c : {Case{false, "y", false}, Case{true, "yn", false}, Case{true, "yy", true}}) {
    Game.Misc.alignment = kNeutral;
    Quests().TinyGirlQuestState = 1;
    // The row before has left the quest completed and its state at 4, so both are put back before
    // the girl is met again.
    Quests().QuestCompletedTable[23] = 0;
    // The dog is dead in all three rows; the kill count alone says whether the PC did it. Without
    // a kill there is nothing to confess, so the first row types one answer and the others two.
    SetMonsterTypeDeathCount(kCuteDog, 1);
    SetMonsterTypeKillCount(kCuteDog, c.pc_killed ? 1 : 0);
    Monster* girl = Partner(kTinyGirl);
    Type(std::string(c.keys) + " ");  // and the "Quest completed!" box
    TalkToTinyGirl(girl);
    const std::string said = Messages();
    EXPECT_EQ(Contains(said, "*YOU MONSTER!!!*"), c.attacks) << c.keys << said;
    EXPECT_EQ(Contains(said, "begins to weep bitterly."), !c.attacks) << c.keys << said;
    // Lying pays as well as innocence: in the second row the PC killed the dog, answers "n" to the
    // second question, and its alignment still rises. Only the confession lowers it and makes the
    // girl pick the PC as her target.
    if (c.attacks) {
      EXPECT_LT(Game.Misc.alignment, kNeutral) << c.keys;
    } else {
      EXPECT_GT(Game.Misc.alignment, kNeutral) << c.keys;
    }
    EXPECT_EQ(girl->minor_target == kTargetPC, c.attacks) << c.keys;
    // The quest ends the same way in all three rows, whether she weeps or attacks.
    EXPECT_EQ(Quests().TinyGirlQuestState, 4);
    EXPECT_EQ(Quests().QuestCompletedTable[23], 1);
    DeleteMonsterAt(girl->x, girl->y);
  }
}

TEST_F(SmallQuestTest, TheRebelGivesItsScrollOfPeaceOnce) {
  // The arena master is recorded as dead before the first talk, and the gift is tested under that
  // condition only.
  SetMonsterTypeDeathCount(kArenaMaster, 1);
  Monster* rebel = Partner(kRatlingRebel);
  TalkToRatlingRebel(rebel);
  EXPECT_TRUE(Contains(Messages(), "Take thisss. Sssspread the word of peace!"));
  // Unlike the crone's medal, which stays on her own square (21, 5), the scroll is laid on (20,
  // 5).
  EXPECT_EQ(PiecesAt(20, 5, kScrollOfPeace), 1);
  // The deed flag records the gift. The second talk then brings other words and the count on the
  // square stays at 1.
  EXPECT_NE(Game.PCDeedsFlags & kDeedRebelScrollGiven, 0);
  TalkToRatlingRebel(rebel);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Timess are wonderful")) << said;
  EXPECT_FALSE(Contains(said, "word of peace")) << said;
  EXPECT_EQ(PiecesAt(20, 5, kScrollOfPeace), 1);
}

}  // namespace
}  // namespace varn
