// Digging and woodcutting over real multi-turn actions: holes, graves,
// bridges and ice under the PC, rock, doors and air before it, the unpick
// axe's rocks, felling a tree and building bridge sections from logs.
#include "items/digging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/skills.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "tests/magic/multi_turn_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// Each test lays out a tile, feature or item at fixed coordinates, queues keys with Type, runs
// UsePickAxe or UseHatchet and then reads the map, the captured messages and the item lists. The
// "." digs at (20, 5), while "6" and "9" aim at (21, 5) and (21, 4). Two parameterized suites run
// one body over a table of tiles ahead. Messages pile up within a test, so a loop that expects the
// same text twice has to clear them between rounds.
constexpr int kTileBridge = 33;

class DiggingTest : public MultiTurnTest {
 protected:
  void SetUp() override {
    MultiTurnTest::SetUp();
    pick_axe_ = Stack(kPickAxe, 1);
  }
  std::string Messages() { return GetCapturedMessages(); }
  // The fixture keeps ownership and lends a raw pointer to UsePickAxe, so a test can set the
  // status beforehand and swing the same axe again.
  std::unique_ptr<Item> pick_axe_;
};

TEST_F(DiggingTest, DiggingDownOnAGraveLeavesThePCInAPit) {
  PlaceFeature(20, 5, kFeatureGrave);
  Type(".");
  UsePickAxe(pick_axe_.get());
  EXPECT_EQ(GetFeature(20, 5), kFeaturePit);
  EXPECT_EQ(Game.StatusFlags.PCInPit, 1);
  EXPECT_TRUE(Contains(Messages(), "You dig a hole.")) << Messages();
}

TEST_F(DiggingTest, ABridgeDropsIntoTheWaterAndIceIsSmashed) {
  for (int tile : {kTileBridge, kTileIce}) {
    // Both rounds expect the line about the short drop; without clearing, the ice round could pass
    // on the bridge's message.
    ClearCapturedMessages();
    PlaceTile(20, 5, tile);
    Type(".");
    UsePickAxe(pick_axe_.get());
    EXPECT_EQ(GetTile(20, 5), kTileWater) << tile;
    EXPECT_TRUE(Contains(Messages(), tile == kTileBridge ? "You shatter the bridge!" : "You smash the ice!"))
        << Messages();
    EXPECT_TRUE(Contains(Messages(), "The drop into the water is very short...")) << Messages();
    // Puts solid floor back at (20, 5), so that no round leaves water there for the next one or
    // for the end of the test.
    PlaceTile(20, 5, kTileRoomFloor);
  }
}

// One row of the table. The name becomes the suffix of the generated test's name, so it must be
// unique within the table and hold only letters, digits and underscores.
struct SwingCase {
  const char* name;
  int tile;
  const char* message;
  int took_time;  // -1: a dig, whose turns the multi-turn action counts
};

class Swings : public DiggingTest, public testing::WithParamInterface<SwingCase> {};

TEST_P(Swings, AnswerByTheTileAhead) {
  const SwingCase& c = GetParam();
  PlaceTile(21, 5, c.tile);
  // Starts at 1 so that a free action shows: in the Magma row the command has to bring it down to
  // 0, while the swings at empty air must leave it at 1.
  Game.PCActionTookTime = 1;
  Type("6");
  UsePickAxe(pick_axe_.get());
  EXPECT_TRUE(Contains(Messages(), c.message)) << Messages();
  if (c.took_time >= 0) {
    EXPECT_EQ(Game.PCActionTookTime, c.took_time);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, Swings,
    testing::Values(SwingCase{"Floor", kTileRoomFloor, "You swing at empty air!", 1},
                    SwingCase{"OpenDoor", kTileOpenDoor, "You swing at empty air!", 1},
                    SwingCase{"ClosedDoor", kTileClosedDoor, "No effect.", -1},
                    SwingCase{"Magma", kTileMagma, "You can't dig in magma!", 0},
                    SwingCase{"PermanentRock", kTilePermanentRock, "The stone is too hard.", -1}),
    [](const testing::TestParamInfo<SwingCase>& p) { return p.param.name; });

TEST_F(DiggingTest, RockGivesWayToAStrongArm) {
  Game.Attributes.base[kStrength] = 99;
  Game.Attributes.potential[kStrength] = 99;
  pick_axe_->status = 2;  // resistance 1: fails only once in a hundred
  bool smashed = false;
  // With one failure in a hundred, five independent tries all fail about once in ten billion runs,
  // so the test is stable without a fixed roll. The rock is laid anew for each try.
  for (int tries = 0; tries < 5 && !smashed; ++tries) {
    PlaceTile(21, 5, kTileRock);
    Type("6");
    UsePickAxe(pick_axe_.get());
    // Success is read from the map, where smashed rock has become corridor.
    smashed = GetTile(21, 5) == kTileCorridor;
  }
  EXPECT_TRUE(smashed);
  EXPECT_TRUE(Contains(Messages(), "You smash the stones to pieces.")) << Messages();
}

struct UnpickCase {
  const char* name;
  int tile;
  int feature;
  int mana;
  const char* message;
  int tile_after;
};

class UnpickAxe : public DiggingTest, public testing::WithParamInterface<UnpickCase> {};

TEST_P(UnpickAxe, ShattersALoneRock) {
  const UnpickCase& c = GetParam();
  Game.Attributes.base[kMana] = c.mana;
  PlaceTile(21, 5, c.tile);
  PlaceFeature(21, 5, c.feature);
  // The single rock that the axe is used on; it must lie on the target square before the swing.
  AddItemAt(21, 5, Stack(kRock, 1));
  std::unique_ptr<Item> axe = Stack(kUnpickAxe, 1);
  Type("6");
  UsePickAxe(axe.get());
  EXPECT_TRUE(Contains(Messages(), c.message)) << Messages();
  // The rock is used up whatever the outcome, even where the tile stays as it was.
  EXPECT_EQ(GetItemListAt(21, 5), nullptr);
  EXPECT_EQ(GetTile(21, 5), c.tile_after);
}

// Feature, WeakMana and Rune share the floor tile and differ in one input each: Rune has feature 0
// and Mana 10, Feature changes the first to 29, WeakMana the second to 1. Only Rune changes the
// tile, from floor to rock.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, UnpickAxe,
    testing::Values(
        UnpickCase{"Feature", kTileRoomFloor, 29, 10, "a sudden gust of wind disperses them!", kTileRoomFloor},
        UnpickCase{"Border", kTileBorder, 0, 10, "a sudden gust of wind disperses them!", kTileBorder},
        UnpickCase{"Water", kTileWater, 0, 10, "causing the shards to sink in the water!", kTileWater},
        UnpickCase{"WeakMana", kTileRoomFloor, 0, 1, "but then slumps down weakly!", kTileRoomFloor},
        UnpickCase{"Rune", kTileRoomFloor, 0, 10, "solidifies into a massive piece of rock!", kTileRock}),
    [](const testing::TestParamInfo<UnpickCase>& p) { return p.param.name; });

TEST_F(DiggingTest, AFelledTreeGivesALog) {
  Game.Attributes.base[kStrength] = 60;  // strong enough to carry the log
  PlaceFeature(20, 5, kFeatureTree);
  std::unique_ptr<Item> hatchet = Stack(kHatchet, 1);
  Type("y");
  UseHatchet(hatchet.get(), kRightHandPart);
  EXPECT_EQ(GetFeature(20, 5), kFeatureNone);
  EXPECT_TRUE(Contains(Messages(), "The tree crashes to the ground.")) << Messages();
  // The log ends up in the backpack, not on the square where the tree stood.
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kLog), 1);
}

TEST_F(DiggingTest, TheDruidForbidsFellingInTheVillage) {
  SetLevelKind(kLevelKindVezavoz);
  PlaceFeature(20, 5, kFeatureTree);
  Monster* druid = PlaceMonster(22, 5, CreateMonster(kDruidMonster));
  ASSERT_NE(druid, nullptr);
  // Cleared so that the outcome does not hang on the sleep timer the new monster came with.
  druid->sleep_timer = 0;
  std::unique_ptr<Item> hatchet = Stack(kHatchet, 1);
  // The y agrees to the felling and the n gives it up after the speech, which is why the tree must
  // still stand.
  Type("y n");  // SPACE passes the speech's (more)
  UseHatchet(hatchet.get(), kRightHandPart);
  EXPECT_TRUE(Contains(Messages(), "Stop! Thou art not permitted to cut down trees!")) << Messages();
  EXPECT_EQ(GetFeature(20, 5), kFeatureTree);
}

TEST_F(DiggingTest, EachBridgeSectionTakesOneLogFromTheToolSlot) {
  PlaceTile(21, 5, kTileWater);
  PlaceTile(21, 4, kTileWater);
  LearnPCSkill(kSkillBridgeBuilding, 100);
  // A cursed hatchet and log: difficulty 100, which the skill meets.
  Item* logs = Wear(kToolPart, kLog, 0);
  // Three logs for two sections keep the slot filled after the second one, so the count can be
  // read each time: 3, then 2, then 1.
  logs->pieces = 3;
  std::unique_ptr<Item> hatchet = Stack(kHatchet, 1);
  hatchet->status = 0;
  Type("6");
  UseHatchet(hatchet.get(), kRightHandPart);
  ASSERT_NE(GetItemAtBodyPart(kToolPart), nullptr);
  EXPECT_EQ(GetItemAtBodyPart(kToolPart)->pieces, 2);
  Type("9");
  UseHatchet(hatchet.get(), kRightHandPart);
  ASSERT_NE(GetItemAtBodyPart(kToolPart), nullptr);
  EXPECT_EQ(GetItemAtBodyPart(kToolPart)->pieces, 1);
  EXPECT_TRUE(Contains(Messages(), "You build a bridge section from a log.")) << Messages();
  EXPECT_EQ(GetTile(21, 5), kTileBridge);
}

// A log taken away while the section is built is not used, and no bridge
// comes of it.
TEST_F(DiggingTest, ALogGoneDuringTheWorkBuildsNothing) {
  PlaceTile(21, 5, kTileWater);
  AddItemToBackpack(Stack(kLog, 1));
  std::unique_ptr<Item> hatchet = Stack(kHatchet, 1);
  // Runs while the multi-turn action is under way. The count is checked first, so a further call
  // with an empty backpack deletes nothing.
  during_action = [] {
    if (BackpackEntryCount() > 0) DeleteItemFromBackpack(GetBackpackItem(0));
  };
  UseHatchet(hatchet.get(), kRightHandPart);
  EXPECT_EQ(GetTile(21, 5), kTileWater);
  EXPECT_FALSE(Contains(Messages(), "bridge section from a log")) << Messages();
}

}  // namespace
}  // namespace varn::test
