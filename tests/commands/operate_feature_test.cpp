// The handle command: levers and the quest they win, the Chaos Knight's
// end, the dwarven city's levers, bare floor, and when the command applies.
#include "commands/operate_feature.h"

#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "town/quests.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

constexpr const char* kQuestWon = "It seems that you have succeeded in your quest!";

class OperateFeatureTest : public CommandTest {
 protected:
  // Three deactivated levers; the PC pulls each in turn.
  void PullThreeLevers() {
    for (int x : {12, 14, 16}) PlaceFeature(x, 3, kFeatureLever);
    for (int x : {12, 14, 16}) {
      PlacePC(x, 3);
      Type("y");
      OperateFeature();
    }
  }
};

TEST_F(OperateFeatureTest, TheLastOfThreeLeversWinsTheQuest) {
  for (int x : {12, 14, 16}) PlaceFeature(x, 3, kFeatureLever);
  for (int x : {12, 14}) {
    PlacePC(x, 3);
    Type("y");
    OperateFeature();
    EXPECT_EQ(GetFeature(x, 3), kFeatureMagicLever);
  }
  EXPECT_FALSE(Contains(GetCapturedMessages(), kQuestWon));
  EXPECT_EQ(Game.Misc.ChaosIncursionStopped, 0);
  EXPECT_EQ(Quests().UltimateQuestState, 0);
  PlacePC(16, 3);
  Type("y");
  OperateFeature();
  EXPECT_TRUE(Contains(GetCapturedMessages(), kQuestWon)) << GetCapturedMessages();
  EXPECT_EQ(Game.Misc.ChaosIncursionStopped, 1);
  EXPECT_EQ(Game.GameEndState, 0);
  // The triumph is what the voices at the volcano wait for.
  EXPECT_EQ(Quests().UltimateQuestState, kUltimateOfferDue);
  // Pushed back, the quest word drops again; the voices' offer stands.
  Type("y");
  OperateFeature();
  EXPECT_EQ(Game.Misc.ChaosIncursionStopped, 0);
  EXPECT_EQ(Quests().UltimateQuestState, kUltimateOfferDue);
}

TEST_F(OperateFeatureTest, AChaosKnightEndsWithTheLastLever) {
  for (int alignment : {0, -5000}) {
    Game.Identity.classIndex = kChaosKnight;
    Game.Misc.alignment = alignment;
    Game.GameEndState = 0;
    PullThreeLevers();
    EXPECT_EQ(Game.GameEndState, alignment < 0 ? 14 : 13) << alignment;
  }
}

TEST_F(OperateFeatureTest, TheDwarvenCitysLeverOpensAndClosesTheSealedPortal) {
  SetLevelKind(kLevelKindDwarvenCity);
  PullThreeLevers();
  EXPECT_EQ(Game.Misc.ChaosIncursionStopped, 0);
  EXPECT_EQ(Quests().UltimateQuestState, 0);
  EXPECT_EQ(Quests().DwarvenLeverPulled, 1);
  EXPECT_EQ(Quests().AncientStairwayState, 0);
  Type("y");
  OperateFeature();
  EXPECT_EQ(Quests().DwarvenLeverPulled, 0);
  EXPECT_EQ(Game.Misc.ChaosIncursionStopped, 0);
}

TEST_F(OperateFeatureTest, BareFloorHasNothingToHandleAndIsFree) {
  Game.PCActionTookTime = 1;
  OperateFeature();
  EXPECT_EQ(GetCapturedMessages(), "You don't see anything specific to handle.");
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(OperateFeatureTest, TreesCountOnlyWhenAskedAndNeverInAWeb) {
  PlaceFeature(20, 5, kFeatureTree);
  EXPECT_FALSE(CanOperateFeatureHere(0));
  EXPECT_TRUE(CanOperateFeatureHere(1));
  Game.StatusFlags.PCInWeb = 1;
  EXPECT_FALSE(CanOperateFeatureHere(0));
  EXPECT_FALSE(CanOperateFeatureHere(1));
}

}  // namespace
}  // namespace varn::test
