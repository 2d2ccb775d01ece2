// The network game on a machine without an online platform: the first turn
// finds the player disconnected and settles the level at 1; the level table
// for friends who do play.
#include "records/network_game.h"

#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "tests/commands/command_fixture.h"

namespace varn {
namespace {

using test::CommandTest;

class NetworkGame : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Game.GameMode = kGameModeNetwork;
  }
};

TEST_F(NetworkGame, TheFirstTurnFindsThePlayerDisconnectedAndMonstersGrowStronger) {
  // Before the first check nothing is scaled.
  EXPECT_EQ(ScaleNetworkMonsterHitPoints(50), 50);
  EXPECT_EQ(ScaleNetworkMonsterToHit(-20), -20);
  Type(".");
  EXPECT_TRUE(PlayTurn());
  EXPECT_NE(Messages().find("You feel disconnected."), std::string::npos) << Messages();
  EXPECT_EQ(Game.NetworkGame.initialised, 1);
  EXPECT_EQ(NetworkChallengeLevel(Game.NetworkGame.friendsPlaying, Game.NetworkGame.friends), 1);
  EXPECT_EQ(ScaleNetworkMonsterHitPoints(50), 70);
  EXPECT_EQ(ScaleNetworkMonsterDamage(10), 14);
  EXPECT_EQ(ScaleNetworkMonsterDV(15), 21);
  EXPECT_EQ(ScaleNetworkMonsterPV(5), 7);
  EXPECT_EQ(ScaleNetworkMonsterToHit(20), 28);
  EXPECT_EQ(ScaleNetworkMonsterToHit(-20), -9);  // 45 %
  // The next check waits 30 to 39 turns.
  ClearCapturedMessages();
  Type(".");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Messages().find("disconnected"), std::string::npos) << Messages();
  // Other games are never scaled.
  Game.GameMode = kGameModeRoguelike;
  EXPECT_EQ(ScaleNetworkMonsterPV(5), 5);
}

TEST_F(NetworkGame, SavingForgetsTheCountsSoTheLoadedGameChecksAtOnce) {
  Game.NetworkGame = {-1, -1, 1};
  Game.Vitals.turnCounter = 31;
  NetworkGameTurn();
  EXPECT_NE(Messages().find("You feel disconnected."), std::string::npos) << Messages();
  EXPECT_EQ(Game.NetworkGame.friends, 0);
}

TEST_F(NetworkGame, TheLevelFollowsTheShareOfFriendsPlaying) {
  struct Case {
    int playing;
    int friends;
    int level;
  };
  EXPECT_EQ(NetworkChallengeLevel(10, 50), 5);  // before the first check
  Game.NetworkGame.initialised = 1;
  for (const Case& c : {Case{10, 50, 3}, Case{200, 200, 11}, Case{0, 500, 0}, Case{0, 0, 1},
                        Case{1, 3, 5}, Case{3, 3, 7}, Case{9, 10, 6}, Case{1, 15, 1},
                        Case{12, 30, 5}, Case{50, 100, 5}, Case{80, 100, 8}, Case{90, 100, 9},
                        Case{3, 161, 3}, Case{100, 161, 8}, Case{150, 161, 10},
                        Case{10, 10, 8}, Case{7, 70, 3}}) {
    EXPECT_EQ(NetworkChallengeLevel(c.playing, c.friends), c.level) << c.playing << "/" << c.friends;
  }
  EXPECT_EQ(NetworkMoodText(11), "feel as if bound for triumph!");
  EXPECT_EQ(NetworkMoodText(0), "feel totally lost...");
}

TEST_F(NetworkGame, TheStartWindowExplainsTheMode) {
  Type("z");
  ExplainNetworkGame();
  ASSERT_FALSE(NetworkStartWindow->lines.empty());
  EXPECT_EQ(NetworkStartWindow->lines.front().rfind("You are about to engage in a network game.", 0),
            0u);
}

}  // namespace
}  // namespace varn
