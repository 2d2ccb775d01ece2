// What the PC's square does between actions: the grue in the dark, items on
// a dark square, the dungeon level that follows experience, and which
// hidden door a passing PC finds first.
#include "commands/square_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "character/status.h"
#include "commands/player_turn.h"
#include "data/item_kinds.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

using test::CommandTest;

// The tests put the PC at or beside (20, 5), set the flags, lighting or tiles a rule reads, and
// then either play turns from typed keys or call the effect function directly. Playing turns
// checks when an effect shows; a direct call checks the rule alone. State lasts through the loops
// inside a test, so each pass resets what the previous one changed.
constexpr const char* kGrueWarning = "You are likely to be eaten by a grue.";

TEST_F(CommandTest, OnlyAStepFromLightIntoDarknessWarnsOfTheGrue) {
  Game.Attributes.base[kMana] = 99;  // Random(50) is always below it
  for (bool from_light : {true, false}) {
    Floor(10, 2, 30, 8);
    DarkenArea(21, 5, 30, 5);
    // Only row 5 from x = 21 is dark. Stepping east from 20 leaves the light; stepping west from
    // 22 also ends on 21, but starts in the dark.
    PlacePC(from_light ? 20 : 22, 5);
    // The pass from the light leaves this flag at 1, and the next pass expects 0.
    Game.StatusFlags.grueWarning = 0;
    Game.PCActionTookTime = 0;
    Type(from_light ? "6." : "4.");
    PlayTurn();
    PlayTurn();
    EXPECT_EQ(Messages().find(kGrueWarning) != std::string::npos, from_light);
    EXPECT_EQ(Game.StatusFlags.grueWarning, from_light ? 1 : 0);
  }
}

TEST_F(CommandTest, TheDarknessIsToldOnceAfterTheStepIntoIt) {
  DarkenArea(21, 5, 30, 5);
  Type("6");
  PlayTurn();
  Type(".");
  PlayTurn();
  EXPECT_NE(Messages().find("You have moved into a dark place. It's pitch black here."),
            std::string::npos);
  // The PC stays on the same dark square, so a third turn must not repeat the message.
  Type(".");
  PlayTurn();
  EXPECT_EQ(Messages().find("moved into a dark place"), std::string::npos);
}

TEST_F(CommandTest, TheGrueEatsOnlyADoomedPCThatFateDoesNotShield) {
  struct Case {
    bool doomed;
    bool shielded;
    bool may_be_eaten;
  };
  DarkenArea(20, 5, 20, 5);
  for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    Game.Misc.PCIntrinsicFlags = c.doomed ? kDoomed : 0;
    Game.PCFateFlags[0] = c.shielded ? 0x4 : 0;
    int eaten = 0;
    // Being eaten is a matter of chance, so the doomed case needs many tries and only has to
    // succeed once, while the other two must never succeed.
    for (int turn = 0; turn < 400; ++turn) {
      Game.Vitals.hitPoints = 20;
      Game.StatusFlags.grueWarning = 1;
      // The last step starts on the PC's own dark square, so it is no step out of the light and
      // raises no new warning; the flag set above must end at 0.
      PCWalk().LastStepFromX = 20;
      PCWalk().LastStepFromY = 5;
      ApplyPostActionEffects();
      if (Game.Vitals.hitPoints == 0) ++eaten;
      EXPECT_EQ(Game.StatusFlags.grueWarning, 0);
    }
    EXPECT_EQ(eaten > 0, c.may_be_eaten) << eaten;
    Messages();
  }
}

TEST_F(CommandTest, ItemsOnADarkSquareAreOnlyFelt) {
  struct Case {
    bool dark;
    const char* message;
  };
  for (const Case& c : {Case{true, "Something seems to be lying on the ground."},
                        Case{false, "Several items are lying here."}}) {
    Floor(10, 2, 30, 8);
    SetSquareLit(20, 5, c.dark ? 0 : 1);
    if (HasItemsAt(20, 5)) DeleteItemListAt(20, 5);
    PutItemsAt(20, 5, kDagger, 2);
    UpdateView();
    DescribePCSquare();
    const std::string said = Messages();
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    EXPECT_EQ(said.find("lying here"), c.dark ? std::string::npos : said.find("lying here"));
  }
}

TEST_F(CommandTest, TheExperienceLevelKindFollowsThePCsExperience) {
  SetLevelKind(49);
  struct Case {
    int64_t experience;
    int level;
  };
  // The bounds are inclusive: 200 still gives level 1 and 201 gives level 2. Level 48 is the cap,
  // so one more point beyond 18500000 changes nothing.
  for (const Case& c : {Case{0, 1}, Case{200, 1}, Case{201, 2}, Case{18500000, 48},
                        Case{18500001, 48}}) {
    Game.Vitals.experience = c.experience;
    MatchLevelToExperience();
    EXPECT_EQ(GetDungeonLevel(), c.level) << c.experience;
  }
}

TEST_F(CommandTest, APassingPCFindsTheWesternHiddenDoorFirst) {
  // The doors lie northeast, southwest and west of the PC. The western one is placed last, so the
  // order of placing cannot explain why it is found first.
  PlaceTile(21, 4, 8);
  PlaceTile(19, 6, 8);
  PlaceTile(19, 5, 8);
  int x = -1;
  int y = -1;
  ASSERT_TRUE(FindHiddenDoorNextToPC(&x, &y));
  EXPECT_EQ(x, 19);
  EXPECT_EQ(y, 5);
}

}  // namespace
}  // namespace varn
