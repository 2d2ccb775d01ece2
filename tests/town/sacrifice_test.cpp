// Sacrifice: what an offering is worth, the herbs a god tires of, the
// ratling traders' snacks, altars that change hands, and the PC without
// anything to give.
#include "town/sacrifice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "character/alignment.h"
#include "data/item_kinds.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "state/level_grid_record.h"

namespace varn::test {
namespace {

// The altar lies at (20, 5), where the command fixture puts the PC, so an offering works without
// any move. Tests about a missing altar step the PC aside to (21, 5).
class SacrificeTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InitializeReligion();
    SetLevelKind(kLevelKindOrdinary);
    PlaceFeature(20, 5, kFeatureAltar);
    SetLevelFlag(kLevelFlagAltar);
    SetAltarAlignment(0);  // neutral, like the PC
    Game.Misc.alignment = 0;
    Game.Misc.capacityBase = 1000;
  }
  // Reads the neutral group because SetUp gives the PC alignment 0; a test that changed the PC's
  // alignment would have to read another entry.
  static int64_t OwnFavor() { return Game.Misc.GodFavor[kNeutralGroup]; }
};

TEST_F(SacrificeTest, ARationIsWorthAThirdOfItsNourishment) {
  std::unique_ptr<Item> ration = Stack(kIronRation, 1);
  const int64_t n = ItemNutrition(ration.get());
  // Integer division cuts at each step, so the order matters: a nourishment of 100 gives 300 / 2 /
  // 5 = 30, and the race factor of 80 then leaves a favor of 24. The floor of 1 covers tiny
  // values.
  const int64_t worth = std::max<int64_t>(1, 3 * n / 2 / 5);
  EXPECT_EQ(SacrificeRaceFactor(ration.get()), 80);  // not a human's preferred gift
  EXPECT_EQ(SacrificeItem(ration.get(), 0, 0), 1);
  EXPECT_EQ(OwnFavor(), worth * 80 / 100);
  EXPECT_NE(Messages().find("The iron ration is engulfed by gray mist and disappears."), std::string::npos);
}

TEST_F(SacrificeTest, TheGodsTireOfHerbs) {
  std::unique_ptr<Item> herbs = Stack(kStomafilliaHerb, 15);
  std::unique_ptr<Item> one = Stack(kStomafilliaHerb, 1);
  // The single herb supplies the value per piece. Both branches read the item's own data, so the
  // expected favor follows the item table whether or not the herb nourishes.
  const int64_t base = ItemNutrition(one.get()) != 0 ? 3 * ItemNutrition(one.get()) : 4 * ItemValue(one.get());
  EXPECT_EQ(SacrificeItem(herbs.get(), 0, 0), 1);
  EXPECT_EQ(Game.HerbsSacrificed, 15);
  // The factor is 10 although 15 herbs were given, while the counter takes all 15. With a base of
  // 30 that is 15 * 10 / 5 = 30 before the race factor.
  EXPECT_EQ(OwnFavor(), std::max<int64_t>(1, base / 2 * 10 / 5) * SacrificeRaceFactor(one.get()) / 100);
  Messages();
  Type("     ");  // the god's voice waits for the player
  SacrificeItem(one.get(), 0, 0);
  // Drops the spaces no prompt used up, so that they cannot answer a later one.
  command_keys.clear();
  EXPECT_NE(Messages().find("*NO MORE VEGETABLES!!!*"), std::string::npos);
  EXPECT_EQ(Game.HerbsSacrificed, 16);
}

TEST_F(SacrificeTest, TheRatlingTradersSnacksAreAnInsult) {
  AddItemToBackpack(Stack(kFriedBat, 2));
  // Starting well above zero lets the loss show: the insult takes 200 and leaves 800, and both
  // bats are gone as well.
  Game.Misc.GodFavor[kNeutralGroup] = 1000;
  Type("a     ");  // the item, then past the god's voice
  SacrificeCommand();
  command_keys.clear();
  const std::string told = Messages();
  EXPECT_NE(told.find("*YOU DARE TO OFFER THE CRAP SOLD BY RATLING TRADERS?*"), std::string::npos) << told;
  EXPECT_NE(told.find("disappears."), std::string::npos);
  EXPECT_EQ(OwnFavor(), 800);
  EXPECT_TRUE(BackpackIsEmpty());
}

TEST_F(SacrificeTest, AnOfferingCanTurnAnAltarToTheGiversGod) {
  SetAltarAlignment(1000);  // lawful, just
  // The giver is neutral and the altar lawful, so the offering has to move the altar, not just
  // raise favor.
  std::unique_ptr<Item> gold = Stack(kGoldPiece, 10000);
  EXPECT_EQ(SacrificeItem(gold.get(), 0, 0), 1);
  const std::string told = Messages();
  EXPECT_NE(told.find("Onn and Istaria seem to be quarreling for supremacy!"), std::string::npos) << told;
  EXPECT_NE(told.find("Istaria triumphs!"), std::string::npos);
  // A lawful altar is carried no further than the neutral band.
  EXPECT_EQ(AltarAlignmentKind(), kNeutralGroup);
  EXPECT_GE(AltarAlignment(), -749);
}

TEST_F(SacrificeTest, WithNothingToGiveBesideTheAltarThePCCouldOfferOnlyItself) {
  PlacePC(21, 5);
  SacrificeCommand();
  EXPECT_EQ(Messages(), "You probably could sacrifice yourself.");
  // The command only remarks on the idea: no hit points are lost and no turn is used.
  EXPECT_EQ(Game.Vitals.hitPoints, 20);
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(SacrificeTest, ItemsNeedTheAltarUnderfoot) {
  PlacePC(21, 5);
  // One item in the pack is what changes the answer from the test above; the ration must still be
  // there after the refusal.
  AddItemToBackpack(Stack(kIronRation, 1));
  SacrificeCommand();
  EXPECT_EQ(Messages(), "You need to find an altar to make a proper sacrifice.");
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kIronRation), 1);
}

}  // namespace
}  // namespace varn::test
