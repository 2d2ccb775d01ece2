// The movement step: what the target's terrain does and when a refused step
// costs nothing, staggering, the burden, the void's ending, a slip in the
// mountains, the area's edge, the Monk's quicker steps and the storm gale.
#include "commands/movement.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "character/burden_hunger_speed.h"
#include "commands/player_turn.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "session/game_end.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"

namespace varn {
namespace {

using test::CommandTest;

struct BumpCase {
  const char* name;
  int tile;
  const char* condition;  // "", "blind", "confused" or "stunned"
  const char* message;
  bool takes_time;
};

void PrintTo(const BumpCase& c, std::ostream* out) { *out << c.name; }

class Bump : public CommandTest, public testing::WithParamInterface<BumpCase> {};

// The PC stands in a pocket of the tile, so that a stagger meets it too.
TEST_P(Bump, ASeenObstacleCostsNothingUnlessThePCIsUnsteady) {
  const BumpCase& c = GetParam();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) PlaceTile(20 + dx, 5 + dy, c.tile);
    }
  }
  const std::string condition = c.condition;
  if (condition == "blind") Game.StatusCounters.blindness = 5;
  if (condition == "confused") Game.StatusCounters.confusion = 5;
  if (condition == "stunned") Game.StatusCounters.stun = 5;
  UpdateView();
  Type("6");
  EXPECT_EQ(PlayTurn(), c.takes_time);
  EXPECT_EQ(Game.Vitals.x, 20);
  EXPECT_NE(Messages().find(c.message), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, Bump,
    testing::Values(
        BumpCase{"SeenRock", 1, "", "Ouch! You run into the wall.", false},
        BumpCase{"SeenRoomWall", 5, "", "Ouch! You run into the wall.", false},
        BumpCase{"SecondWall", 6, "", "Ouch! You run into the wall.", false},
        BumpCase{"PermanentRock", 2, "", "Bonk! Ugh! You squarely hit the wall.", false},
        BumpCase{"Thornbushes", 80, "", "Impenetrable thornbushes covered with glistening fluids", false},
        BumpCase{"HighMountains", 22, "", "These mountains are too high to be scaled without magic.", false},
        BumpCase{"UnseenWall", 1, "blind", "Ouch! You run into the wall.", true},
        BumpCase{"ConfusedIntoAWall", 1, "confused", "Ouch! You run into the wall.", true},
        BumpCase{"StunnedIntoAWall", 2, "stunned", "Bonk! Ugh! You squarely hit the wall.", true}),
    [](const testing::TestParamInfo<BumpCase>& param) { return std::string(param.param.name); });

TEST_F(CommandTest, AStepOffTheMapIsImpossibleAndSpendsTheTurn) {
  Floor(0, 2, 3, 8);
  PlacePC(0, 5);
  Type("4");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Messages(), "Impossible.");
  EXPECT_EQ(Game.Vitals.x, 0);
}

TEST_F(CommandTest, AnOverburdenedPCCannotMoveAndSpendsTheTurn) {
  std::unique_ptr<Item> load = NewItem();
  load->id = 0;
  load->pieces = 1000000;
  AddItemToBackpack(std::move(load));
  ASSERT_GE(GetPCBurdenLevel(), 4);
  Type("6");
  EXPECT_TRUE(PlayTurn());
  // A load that crushes (burden 5) also ends the PC in the upkeep after.
  EXPECT_EQ(Messages().rfind("You are carrying too much to move any further!", 0), 0u) << Messages();
  EXPECT_EQ(Game.Vitals.x, 20);
}

// The void's ending stays: the end of the action only turns a death without
// an ending into "died".
TEST_F(CommandTest, AStepIntoTheVoidEndsTheGameWithItsOwnEnding) {
  PlaceTile(21, 5, 81);
  Type("6");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.GameEndState, 15);
  EXPECT_LE(Game.Vitals.hitPoints, 0);
  EXPECT_NE(Messages().find("...and then your existence is over."), std::string::npos);
  EXPECT_EQ(GetEndingDescription(), "stepped into the void ending his existence");
}

TEST_F(CommandTest, ASlipWithACursedClimbingSetEndsInThePCsOwnWords) {
  constexpr int kMountains = 21;
  PlaceTile(21, 5, kMountains);
  Game.Attributes.base[kStrength] = 99;  // carries the heavy set
  std::unique_ptr<Item> set = test::Stack(kClimbingSet, 1);
  set->status = kCursedStatus;
  AddItemToBackpack(std::move(set));
  SetEndingDescription("");
  for (int step = 0; step < 300 && GetEndingDescription().empty(); ++step) {
    PlacePC(20, 5);
    Game.Vitals.hitPoints = 10000;
    Type("6");
    PlayTurn();
  }
  EXPECT_NE(Messages().find("You suddenly slip during your climbing trip!"), std::string::npos);
  EXPECT_EQ(GetEndingDescription(), "broke his neck by using inadequate climbing equipment");
}

TEST_F(CommandTest, TheAreaEdgeAsksByTheLevelKindAndANoIsFree) {
  struct Case {
    int kind;
    const char* keys;
  };
  for (const Case& c : {Case{24, "n"}, Case{-1, ""}}) {
    SetLevelKind(c.kind);
    PlaceTile(21, 5, 26);
    Type(std::string("6") + c.keys);
    EXPECT_FALSE(PlayTurn()) << c.kind;
    EXPECT_EQ(Game.Vitals.x, 20);
    Messages();
  }
}

// Entering deep water takes half again the time, but only once the PC is
// in it: a declined dive leaves nothing to slow the next action.
TEST_F(CommandTest, ADeclinedDiveCostsNothingNowOrLater) {
  PlaceTile(21, 5, 14);
  UpdateView();
  struct Case {
    const char* keys;
    bool dives;
    int slowness;
  };
  for (const Case& c : {Case{"n", false, 0}, Case{"y", true, 50}}) {
    Game.PCActionSlowness = 0;
    PlacePC(20, 5);
    Type(c.keys);
    MovePCEast();
    EXPECT_EQ(Game.Vitals.x, c.dives ? 21 : 20);
    EXPECT_EQ(Game.PCActionSlowness, c.slowness) << c.keys;
    Messages();
  }
}

TEST_F(CommandTest, ConfusionStaggersEvenInPlaceButStunOnlyOnTheMove) {
  struct Case {
    bool confused;
    bool staggers;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    Game.StatusCounters.confusion = c.confused ? 5 : 0;
    Game.StatusCounters.stun = c.confused ? 0 : 5;
    PlacePC(20, 5);
    Type(".");
    PlayTurn();
    EXPECT_EQ(Messages().find("You stagger...") != std::string::npos, c.staggers);
  }
}

TEST_F(CommandTest, AMonkStepsQuickerFromLevelTwelve) {
  Game.Identity.classIndex = kMonk;
  struct Case {
    int level;
    int quickness;
  };
  for (const Case& c : {Case{11, 0}, Case{12, 25}, Case{17, 25}, Case{18, 66}}) {
    Game.Vitals.level = static_cast<int16_t>(c.level);
    PlacePC(20, 5);
    Game.PCActionQuickness = 0;
    MovePCEast();
    EXPECT_EQ(Game.Vitals.x, 21);
    EXPECT_EQ(Game.PCActionQuickness, c.quickness) << c.level;
  }
}

// Walls all round: the gale finds nowhere to throw the PC, and gives up.
TEST_F(CommandTest, TheGaleCannotThrowAPCThatHasNowhereToLand) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) PlaceTile(20 + dx, 5 + dy, 5);
    }
  }
  bool gale = false;
  for (int turn = 0; turn < 40; ++turn) {
    StormGale();
    gale = gale || Messages().find("enormous gale") != std::string::npos;
    EXPECT_EQ(Game.Vitals.x, 20);
    EXPECT_EQ(Game.Vitals.y, 5);
  }
  EXPECT_TRUE(gale);
}

}  // namespace
}  // namespace varn
