// The use-item command's rules without a screen: which items the usable
// filter offers, what the category fallbacks answer and hand on, and what
// becomes of the applied piece when the item was preselected.
#include "items/use_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "core/message_line.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "tests/commands/command_fixture.h"
#include "tests/items/item_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::ItemTest;

constexpr int kWaterDragonCave = 26;

struct UsableCase {
  const char* name;
  int kind;
  int level_kind;
  bool usable;
};

class UsableItems : public ItemTest, public testing::WithParamInterface<UsableCase> {};

TEST_P(UsableItems, AreOfferedByTheFilter) {
  const UsableCase& c = GetParam();
  SetLevelKind(c.level_kind);
  EXPECT_EQ(IsUsableItem(Known(c.kind).get()), c.usable);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UsableItems,
    testing::Values(UsableCase{"ThievesPicks", kThievesPicks, -1, true},
                    UsableCase{"GoldOnlyWhenPreselected", kGoldPiece, -1, false},
                    UsableCase{"Potion", kPotionOfHealing, -1, true},
                    UsableCase{"PickAxe", kPickAxe, -1, true},
                    UsableCase{"Sword", kLongSword, -1, false},
                    UsableCase{"Food", kIronRation, -1, false},
                    UsableCase{"Armor", kLeatherArmor, -1, false},
                    UsableCase{"FluteInTheOpen", kFlute, -1, true},
                    UsableCase{"FluteUnderWater", kFlute, kWaterDragonCave, false}),
    [](const testing::TestParamInfo<UsableCase>& param_info) { return param_info.param.name; });

struct FallbackCase {
  const char* name;
  int kind;
  int source;  // a body part, or 16 for the backpack
  const char* message;
  int follow_up_command;
};

class Fallbacks : public ItemTest, public testing::WithParamInterface<FallbackCase> {};

TEST_P(Fallbacks, AnswerByCategoryAndUseNothingUp) {
  const FallbackCase& c = GetParam();
  std::unique_ptr<Item> item = Known(c.kind);
  item->status_known = 0;
  UseItemResult result;
  ApplyItem(&result, item.get(), c.source);
  std::unique_ptr<Item> follow_up(result.follow_up_item);
  EXPECT_EQ(result.used_up, 0);
  EXPECT_EQ(result.source, c.source);
  EXPECT_EQ(result.follow_up_command, c.follow_up_command);
  EXPECT_NE(GetCapturedMessages().find(c.message), std::string::npos) << GetCapturedMessages();
}

INSTANTIATE_TEST_SUITE_P(
    Categories, Fallbacks,
    testing::Values(
        FallbackCase{"SwordInTheBackpack", kLongSword, kBackpackSource, "Try to wield the long sword", kNoCommand},
        FallbackCase{"SwordInHand", kLongSword, kRightHandPart, "You are already wielding the long sword",
                     kNoCommand},
        FallbackCase{"ArmorWorn", kLeatherArmor, kBodyArmorPart, "You are already wearing the leather armor",
                     kNoCommand},
        FallbackCase{"ArrowsNeedALauncher", kArrow, kMissilesPart,
                     "with an appropriate missile weapon.", kNoCommand},
        FallbackCase{"ThrowingClubInTheMissilesSlot", kThrowingClub, kMissilesPart, "", 16},
        FallbackCase{"ThrowingClubInTheBackpack", kThrowingClub, kBackpackSource,
                     "after you have equipped it as a missile.", kNoCommand},
        FallbackCase{"PotionIsDrunk", kPotionOfHealing, kBackpackSource, "", 25},
        FallbackCase{"FoodIsEaten", kIronRation, kBackpackSource, "", 20},
        FallbackCase{"ThievesPicksOnlyHint", kThievesPicks, kBackpackSource,
                     "Just apply the skill you think you might need.", kNoCommand}),
    [](const testing::TestParamInfo<FallbackCase>& param_info) { return param_info.param.name; });

TEST_F(ItemTest, AFollowUpCommandWorksOnACopyOfTheItem) {
  std::unique_ptr<Item> potion = Known(kPotionOfHealing);
  UseItemResult result;
  ApplyItem(&result, potion.get(), kBackpackSource);
  std::unique_ptr<Item> follow_up(result.follow_up_item);
  ASSERT_NE(follow_up, nullptr);
  EXPECT_NE(follow_up.get(), potion.get());
  EXPECT_TRUE(ItemsAreIdentical(follow_up.get(), potion.get()));
}

// Used from the backpack, one piece of water is poured and the stack keeps
// the rest, whatever the pouring did.
TEST_F(ItemTest, PouringWaterTakesOnePieceOfTheStack) {
  for (int level_kind : {-1, kLevelKindWilderness}) {
    SetLevelKind(level_kind);
    AddItemToBackpack(Known(kPotionOfWater, 5));
    SetPreselectedItem(GetBackpackItem(0), kBackpackSource);
    Game.PCActionTookTime = 1;
    UseItemCommand(1, -1, 49);
    ASSERT_EQ(BackpackEntryCount(), 1) << level_kind;
    EXPECT_EQ(GetBackpackItem(0)->pieces, 4) << level_kind;
    EXPECT_EQ(Game.PCActionTookTime, 1) << level_kind;
    DeleteItemFromBackpack(GetBackpackItem(0));
    ClearPreselectedItem();
  }
  EXPECT_NE(GetCapturedMessages().find("Nothing happens."), std::string::npos);
}

// Only blessed water purifies the grave in the tomb of Dovad Ruzavur; the
// ancient dwarf's quest reads that it was done.
TEST_F(ItemTest, BlessedWaterPurifiesDovadsGrave) {
  SetLevelKind(kLevelKindDwarvenTomb);
  PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureGrave);
  int32_t& purified = Quests().ElderQuestWords[kElderDovadGravePurifiedWord];
  for (int status : {1, 2}) {
    std::unique_ptr<Item> water = Known(kPotionOfWater, 1, status);
    UseItemResult result;
    ApplyItem(&result, water.get(), kBackpackSource);
    EXPECT_EQ(purified, status == 2 ? 1 : 0) << status;
  }
  EXPECT_EQ(Quests().DovadQuestState, 0);
}

// What a crystal of knowledge of the status did: the messages, and whether
// it was spent.
std::string UseCrystalOfKnowledge(int status) {
  ClearCapturedMessages();
  std::unique_ptr<Item> crystal = ItemTest::Known(kCrystalOfKnowledge, 1, status);
  UseItemResult result;
  ApplyItem(&result, crystal.get(), kBackpackSource);
  EXPECT_EQ(result.used_up, 1) << status;
  return GetCapturedMessages();
}

// The crystal maps the squares around the PC that were not remembered: the
// PC's sight range and 2 more, or the crystal's own reach when that is
// greater (8 cursed, 14 uncursed, 20 blessed). Distances count two to a
// straight step.
TEST_F(ItemTest, TheCrystalOfKnowledgeMapsTheSurroundingsOnce) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  struct Case {
    int status;
    int reach;
  };
  for (const Case& c : {Case{0, 8}, Case{1, 14}, Case{2, 20}}) {
    ClearLevel();
    const int reach = std::max(GetPCSightRange() + 2, c.reach) / 2;
    const std::string said = UseCrystalOfKnowledge(c.status);
    EXPECT_NE(said.find("You suddenly know some more facts about the layout of this level."),
              std::string::npos)
        << said;
    EXPECT_TRUE(HasKnownTile(x + reach, y)) << c.status;
    EXPECT_TRUE(HasKnownTile(x, y - 3)) << c.status;
    EXPECT_FALSE(HasKnownTile(x + reach + 1, y)) << c.status;
  }
  // Nothing new a second time: nothing happens.
  EXPECT_EQ(UseCrystalOfKnowledge(1), "Nothing happens.");
}

// A blessed crystal also teaches a PC below the potential of Learning;
// one at the potential learns nothing from it.
TEST_F(ItemTest, ABlessedCrystalOfKnowledgeTeachesUpToThePotential) {
  Game.Attributes.potential[kLearning] = 15;
  std::string said = UseCrystalOfKnowledge(2);
  EXPECT_NE(said.find("You also feel very learned."), std::string::npos) << said;
  const int learned = GetPCBaseAttribute(kLearning);
  EXPECT_GE(learned, 11);
  EXPECT_LE(learned, 12);
  said = UseCrystalOfKnowledge(2);
  EXPECT_EQ(said, "You feel very learned.");
  Game.Attributes.base[kLearning] = 15;
  EXPECT_EQ(UseCrystalOfKnowledge(2), "Nothing happens.");
  EXPECT_EQ(GetPCBaseAttribute(kLearning), 15);
}

class CrystalOfFire : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // No pause for the fire ball's rings.
    SetConfigValue("Base_Delay_Factor", "0", true);
  }
};

// The crystal of fire bursts into a fire ball around the PC, which spares
// the PC's own square; in the wilderness only the flames show.
TEST_F(CrystalOfFire, BurstsIntoAFireBallOutsideTheWilderness) {
  for (int level_kind : {-1, kLevelKindWilderness}) {
    CurrentLevelInfo().Kind = level_kind;
    Monster* goblin = PlaceMonster(21, 5, CreateMonster(kGoblin));
    goblin->hit_points = goblin->max_hit_points = 1000;
    const int hit_points = Game.Vitals.hitPoints;
    std::unique_ptr<Item> crystal = test::Stack(kCrystalOfFire, 1);
    UseItemResult result;
    ApplyItem(&result, crystal.get(), kBackpackSource);
    EXPECT_EQ(result.used_up, 1);
    EXPECT_EQ(Messages().rfind("A huge ball of fire erupts from the ", 0), 0u) << level_kind;
    EXPECT_EQ(goblin->hit_points < 1000, level_kind != kLevelKindWilderness) << level_kind;
    EXPECT_EQ(Game.Vitals.hitPoints, hit_points);
    DeleteMonsterAt(21, 5);
  }
}

struct ArmorTurnsCase {
  int pv_mod;
  int dv_mod;
  int turns;
};

TEST_F(ItemTest, ArmorChangeTurnsGrowWithProtection) {
  for (const ArmorTurnsCase& c : {ArmorTurnsCase{0, 0, 2}, ArmorTurnsCase{5, 1, 4},
                                  ArmorTurnsCase{1, 5, 2}, ArmorTurnsCase{12, -1, 8}}) {
    std::unique_ptr<Item> armor = Known(kLeatherArmor);
    armor->pv_mod = c.pv_mod;
    armor->dv_mod = c.dv_mod;
    EXPECT_EQ(ArmorChangeTurns(armor.get()), c.turns) << c.pv_mod << "," << c.dv_mod;
  }
}

}  // namespace
}  // namespace varn
