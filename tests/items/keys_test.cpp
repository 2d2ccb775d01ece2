// Keys on doors: what breaks a key and when, the shapes of the locks, the
// door dialog's target, the silver key's door out of nothing and the
// portal that a key opens.
#include "items/keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/experience.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/use_item.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn::test {
namespace {

constexpr int kLockedDoorX = 21;
constexpr int kLockedDoorY = 5;

std::unique_ptr<Item> Key(int kind, int status = 1, int rusty = 0) {
  std::unique_ptr<Item> key = Stack(kind, 1);
  key->status = status;
  key->rusty = rusty;
  return key;
}

// The key that fits the door's shape.
int FittingKey(int x, int y) { return 350 + GetDoorShapeAt(x, y); }

class KeyTest : public CommandTest {
 protected:
  static std::string Messages() { return GetCapturedMessages(); }
};

struct BreakCase {
  const char* name;
  int status;
  int rusty;
  int chance;  // dust up to half of it, broken up to all of it
};

class KeyBreaking : public KeyTest, public testing::WithParamInterface<BreakCase> {};

// Over many unlockings the key turns to dust for d <= c / 2 and breaks for
// d <= c, d being 1..100 (luck aside): the shares follow c.
TEST_P(KeyBreaking, FollowsItsStatus) {
  const BreakCase& c = GetParam();
  constexpr int kKeysTried = 2000;
  int dust = 0;
  int broken = 0;
  for (int i = 0; i < kKeysTried; ++i) {
    PlaceTile(kLockedDoorX, kLockedDoorY, kTileLockedDoor);
    std::unique_ptr<Item> key = Key(FittingKey(kLockedDoorX, kLockedDoorY), c.status, c.rusty);
    const bool used_up = UseKeyOnDoor(key.get(), kLockedDoorX, kLockedDoorY);
    ASSERT_EQ(GetTile(kLockedDoorX, kLockedDoorY), kTileClosedDoor);
    ASSERT_FALSE(used_up && key->broken != 0);
    dust += used_up ? 1 : 0;
    broken += key->broken;
  }
  EXPECT_NEAR(100.0 * dust / kKeysTried, c.chance / 2, 3.0) << dust;
  EXPECT_NEAR(100.0 * broken / kKeysTried, c.chance - c.chance / 2, 3.0) << broken;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyBreaking,
                         testing::Values(BreakCase{"Cursed", 0, 0, 40},
                                         BreakCase{"RustyUncursed", 1, 1, 28},
                                         BreakCase{"Blessed", 2, 0, 1}),
                         [](const testing::TestParamInfo<BreakCase>& p) { return p.param.name; });

TEST_F(KeyTest, LocksAnswerByShapeAndState) {
  PlaceTile(kLockedDoorX, kLockedDoorY, kTileLockedDoor);
  const int wrong = 350 + (GetDoorShapeAt(kLockedDoorX, kLockedDoorY) + 1) % 6;
  std::unique_ptr<Item> key = Key(wrong);
  EXPECT_FALSE(UseKeyOnLock(key.get(), kLockedDoorX, kLockedDoorY));
  EXPECT_TRUE(Contains(Messages(), "does not seem to fit into the " +
                                       DoorShapeName(GetDoorShapeAt(kLockedDoorX, kLockedDoorY)) + " lock."))
      << Messages();
  EXPECT_EQ(GetTile(kLockedDoorX, kLockedDoorY), kTileLockedDoor);
  EXPECT_FALSE(HasFittingKeyFor(kLockedDoorX, kLockedDoorY));

  ClearCapturedMessages();
  PlaceTile(kLockedDoorX, kLockedDoorY, kTileOpenDoor);
  Game.PCActionTookTime = 1;
  EXPECT_FALSE(UseKeyOnLock(key.get(), kLockedDoorX, kLockedDoorY));
  EXPECT_EQ(Messages(), "That door is open. What do you want to do with your key? Close it first.");
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

// The door dialog's key goes to its door without a direction question.
TEST_F(KeyTest, TheDialogsKeyGoesToItsDoorUnasked) {
  PlaceTile(kLockedDoorX, kLockedDoorY, kTileLockedDoor);
  AddItemToBackpack(Key(FittingKey(kLockedDoorX, kLockedDoorY), 2));
  EXPECT_TRUE(HasFittingKeyFor(kLockedDoorX, kLockedDoorY));
  SetPreselectedToolTarget(kLockedDoorX, kLockedDoorY);
  std::unique_ptr<Item> key = Key(FittingKey(kLockedDoorX, kLockedDoorY), 2);
  UseKey(key.get());
  SetPreselectedToolTarget(-1, -1);
  EXPECT_EQ(GetTile(kLockedDoorX, kLockedDoorY), kTileClosedDoor);
  EXPECT_TRUE(Contains(Messages(), "You unlock the door.")) << Messages();
}

TEST_F(KeyTest, TheSilverKeyMakesADoorOutOfBareFloor) {
  Game.PowerPoints.powerPoints = 10;
  std::unique_ptr<Item> key = Key(kSilverKey);
  EXPECT_FALSE(UseKeyOnLock(key.get(), kLockedDoorX, kLockedDoorY));
  EXPECT_EQ(GetTile(kLockedDoorX, kLockedDoorY), kTileLockedDoor);
  EXPECT_EQ(GetPCPowerPoints(), 0);
  EXPECT_TRUE(Contains(Messages(), "and create a door out of nothing!")) << Messages();
  // It then locks and unlocks that door and never breaks.
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(UseKeyOnLock(key.get(), kLockedDoorX, kLockedDoorY));
    EXPECT_EQ(key->broken, 0);
  }
}

TEST_F(KeyTest, AKeyOpensThePortalIntoAStairway) {
  PlaceFeature(20, 5, kFeatureDwarvenPortal);
  std::unique_ptr<Item> key = Key(kAncientDwarvenKey);
  EXPECT_FALSE(UseKey(key.get()));
  EXPECT_EQ(GetFeature(20, 5), kFeatureStairsDownSecond);
  EXPECT_TRUE(Contains(Messages(),
                       "The portal transforms into a stairway leading into unknown depths!"))
      << Messages();
  EXPECT_EQ(Game.LevelConnections.down_row[17][4][1], 7);
  EXPECT_EQ(Game.LevelConnections.down_column[17][4][1], 5);
  EXPECT_EQ(Game.LevelConnections.up_row[7][5][1], 17);
  EXPECT_EQ(Game.LevelConnections.up_column[7][5][1], 4);
}

}  // namespace
}  // namespace varn::test
