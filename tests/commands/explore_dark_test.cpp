// Exploring without light: a dark room east of the lit room is entered
// once, and after that left for last and never walked into again; where
// the darkness stops the walk, the hints offer no walk that the darkness
// refuses, and tell how to light a torch the PC carries.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "commands/walking.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "state/pc_record.h"
#include "state/tile_codes.h"
#include "state/turn_flags.h"
#include "tests/records/quick_hint_fixture.h"
#include "world/level_map.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn::test {
namespace {

constexpr int kDoorwayX = 31;
constexpr int kRow = 5;

class DarkExplore : public QuickHintTest {
 protected:
  void SetUp() override {
    QuickHintTest::SetUp();
    // The headless screen brought its own keyboard: a key is waiting only
    // while the script has one, so that no key stops the walks.
    SetKeySource({[] { return GetKey(); }, [] { return !command_keys.empty(); }, [] {}});
    // The lit room 10..30 and its walls are known, with a way down in it;
    // its one opening east leads into the dark room 32..38.
    for (int x = 9; x <= kDoorwayX; ++x) {
      for (int y = 1; y <= 9; ++y) MakeSquareKnown(x, y, 1);
    }
    Floor(kDoorwayX, kRow, kDoorwayX, kRow);
    Floor(32, 3, 38, 7);
    for (int x = 32; x <= 38; ++x) {
      for (int y = 3; y <= 7; ++y) RevokeMapFlag(x, y, kMapFlagLit);
    }
    MakeSquareKnown(kDoorwayX, kRow, 1);
    PlaceFeature(12, 3, kFeatureStairsDown);
    MakeSquareKnown(12, 3, 1);
    // The reason stays for the test to read.
    SetConfigValue("Hide_Interruption_Messages", "true", true);
    PlacePC(30, kRow);
  }

  // One press of the explore key, played until the walk stops.
  static void Explore() {
    Type("0");
    EXPECT_FALSE(PlayTurn());
    int turns = 0;
    while (PCWalk().WalkActive != 0 && turns < 20) {
      PlayTurn();
      ++turns;
    }
    EXPECT_EQ(PCWalk().WalkActive, 0);
  }

  static bool InTheDark() { return !IsIlluminated(Game.Vitals.x, Game.Vitals.y); }
};

TEST_F(DarkExplore, TheDarkRoomIsEnteredOnceAndThenExploringStopsBeforeIt) {
  Explore();
  ASSERT_TRUE(InTheDark()) << Messages();
  EXPECT_NE(Messages().find("It's pitch black here."), std::string::npos);
  // Going down is refused in the dark, so it is no hint there.
  EXPECT_EQ(BoxText().find("'w>'"), std::string::npos) << BoxText();
  EXPECT_FALSE(CanStartWalk(kGoDownCommand, 1));
  // Whatever ran before, the quiet test asks about the walk it names.
  Turn.CurrentCommand = kGoToPositionCommand;
  EXPECT_FALSE(CanStartWalk(kGoDownCommand, 1));

  PlacePC(30, kRow);
  for (int press = 0; press < 3; ++press) {
    SCOPED_TRACE(press);
    Explore();
    EXPECT_FALSE(InTheDark());
    EXPECT_EQ(Game.Vitals.x, kDoorwayX);
    EXPECT_NE(Messages().find("You don't know how to continue."), std::string::npos);
    EXPECT_EQ(WalkInterruptionText(), "You don't know how to continue.");
    // On lit ground the way down is a walk that can start.
    EXPECT_NE(BoxText().find("  'w>' to go down "), std::string::npos) << BoxText();
  }
}

TEST_F(DarkExplore, OnceTheDarknessIsFoundLitGroundFartherAwayComesFirst) {
  Explore();
  ASSERT_TRUE(InTheDark());
  // A corridor leads west out of the lit room, much farther than the dark.
  Floor(2, kRow, 9, kRow, kTileCorridor);
  MakeSquareKnown(9, kRow, 1);
  PlacePC(30, kRow);
  Type("0");
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.Vitals.x, 29) << Messages();
  PCWalk().WalkActive = 0;
}

struct LightCase {
  const char* name;
  void (*carry)();
  const char* hint;  // "" for none
};

void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }

void CarryNothing() {}

void PackFireMakings() {
  AddItemToBackpack(Stack(kBoxWithFlintAndSteel, 1));
  AddItemToBackpack(Stack(kTinderbox, 1));
}

void TorchInToolSlot() {
  PutItemAtBodyPart(kToolPart, Stack(kTorch, 1));
  PackFireMakings();
}

void TorchInHand() {
  PutItemAtBodyPart(kRightHandPart, Stack(kTorch, 1));
  PackFireMakings();
}

void TorchWithoutTinder() {
  PutItemAtBodyPart(kToolPart, Stack(kTorch, 1));
  AddItemToBackpack(Stack(kBoxWithFlintAndSteel, 1));
}

void TorchesInBackpack() {
  AddItemToBackpack(Stack(kTorch, 3));
  PackFireMakings();
}

void EverburningTorchInBackpack() { AddItemToBackpack(Stack(kEverburningTorch, 1)); }

class LightHint : public DarkExplore, public testing::WithParamInterface<LightCase> {};

TEST_P(LightHint, WhereTheDarknessStopsExploringTheHintTellsHowToLightATorch) {
  const LightCase& c = GetParam();
  // Strong enough to walk with what it carries.
  Game.Attributes.base[kStrength] = Game.Attributes.potential[kStrength] = 40;
  c.carry();
  Explore();
  ASSERT_TRUE(InTheDark()) << Messages();
  const std::string in_the_dark = BoxText();
  PlacePC(30, kRow);
  Explore();
  const std::string before_the_dark = BoxText();
  for (const std::string& hints : {in_the_dark, before_the_dark}) {
    if (c.hint[0] == '\0') {
      EXPECT_EQ(hints.find("torch"), std::string::npos) << hints;
    } else {
      EXPECT_NE(hints.find(c.hint), std::string::npos) << hints;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lights, LightHint,
    testing::Values(LightCase{"NoneCarried", CarryNothing, ""},
                    LightCase{"TorchInTheToolSlot", TorchInToolSlot, "  'Ctrl+u' to light your torch "},
                    LightCase{"TorchInHand", TorchInHand, "  'u' to light your torch "},
                    LightCase{"TorchWithoutTinder", TorchWithoutTinder, ""},
                    LightCase{"TorchesInTheBackpack", TorchesInBackpack, "  'i' to wield your torch "},
                    LightCase{"EverburningTorchInTheBackpack", EverburningTorchInBackpack,
                              "  'i' to wield your torch "}),
    [](const testing::TestParamInfo<LightCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varn::test
