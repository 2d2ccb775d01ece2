// Alchemy: the dealing of the recipes, which of them the PC knows, and
// mixing two ingredients.
#include "items/alchemy.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "character/hit_points.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "tests/items/headless_command_fixture.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

class AlchemyTest : public HeadlessCommandTest {
 protected:
  void SetUp() override {
    HeadlessCommandTest::SetUp();
    ShuffleRecipes();
  }

  static const RecipeRecord& Recipes() { return Game.RecipeTable; }
  static std::string Said() { return GetCapturedMessages(); }

  // Mixes the two kinds as one-piece ingredients.
  static void Mix(int first, int second) {
    const std::unique_ptr<Item> a = Stack(first, 1);
    const std::unique_ptr<Item> b = Stack(second, 1);
    MixIngredients(a.get(), b.get());
  }

  // Runs the command as the player's turn would; whether it took time.
  static bool TakesTime(void (*command)()) {
    Game.PCActionTookTime = 1;
    command();
    return Game.PCActionTookTime != 0;
  }

  static void Toughen() {
    Game.Vitals.hitPointBonus += 1000;
    Game.Vitals.hitPoints = GetPCMaxHitPoints();
  }
};

TEST_F(AlchemyTest, ATenthOfTheSkillIsKnownAndGainAttributesComesLast) {
  LearnPCSkill(kSkillAlchemy, 9);
  EXPECT_EQ(KnownRecipeCount(), 0);
  EXPECT_FALSE(KnowsAnyRecipe());
  ShowKnownRecipes();
  EXPECT_TRUE(Contains(Said(), "You don't know any recipes yet.")) << Said();

  ClearPCSkills();
  LearnPCSkill(kSkillAlchemy, 10);
  EXPECT_EQ(KnownRecipeCount(), 1);
  ClearPCSkills();
  LearnPCSkill(kSkillAlchemy, 100);
  EXPECT_EQ(KnownRecipeCount(), 10);
  EXPECT_EQ(Recipes().products[9], kPotionOfGainAttributes);
}

// Over many deals: an Assassin always starts with the poison, and no recipe
// has two herbs, one kind twice, its product among its ingredients, or the
// pair of another recipe.
TEST_F(AlchemyTest, EveryDealKeepsTheRecipesApart) {
  for (int deal = 0; deal < 1000; ++deal) {
    SeedRandom(deal);
    Game.Identity.classIndex = deal % 2 == 0 ? kAssassin : kFighter;
    ShuffleRecipes();
    if (Game.Identity.classIndex == kAssassin) {
      ASSERT_EQ(Recipes().products[0], kPotionOfPoison) << deal;
    }
    ASSERT_EQ(Recipes().products[9], kPotionOfGainAttributes) << deal;
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < kRecipeCount; ++i) {
      const int a = Recipes().firstIngredients[i];
      const int b = Recipes().secondIngredients[i];
      const int product = Recipes().products[i];
      ASSERT_FALSE(IsHerbType(a) && IsHerbType(b)) << deal << " " << i;
      ASSERT_NE(a, b) << deal << " " << i;
      ASSERT_NE(a, product) << deal << " " << i;
      ASSERT_NE(b, product) << deal << " " << i;
      ASSERT_TRUE(pairs.insert(std::minmax(a, b)).second) << deal << " " << i;
    }
  }
}

TEST_F(AlchemyTest, AKnownRecipeMixesInEitherOrder) {
  LearnPCSkill(kSkillAlchemy, 10);
  Mix(Recipes().secondIngredients[0], Recipes().firstIngredients[0]);
  EXPECT_TRUE(Contains(Said(), "The mixture seems to be stable. You succeeded.")) << Said();
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->id, Recipes().products[0]);
  EXPECT_TRUE(IsItemTypeKnown(Recipes().products[0]));
}

// The second recipe is dealt but not known at Alchemy 10: the mixture
// explodes, and the PC is hit by the ball and then once more by the same
// amount.
TEST_F(AlchemyTest, ADealtUnknownRecipeExplodesAndHurtsTwice) {
  LearnPCSkill(kSkillAlchemy, 10);
  Toughen();
  const int before = Game.Vitals.hitPoints;
  Mix(Recipes().firstIngredients[1], Recipes().secondIngredients[1]);
  const int lost = before - Game.Vitals.hitPoints;
  EXPECT_TRUE(Contains(Said(), "You are engulfed in a huge explosion!")) << Said();
  EXPECT_TRUE(Contains(Said(), "You are engulfed by")) << Said();
  EXPECT_GE(lost, 24);
  EXPECT_EQ(lost % 2, 0) << lost;
  EXPECT_FALSE(IsAlchemicalExplosionActive());
  EXPECT_EQ(BackpackEntryCount(), 0);
  EXPECT_TRUE(Contains(GetEndingDescription(), "with an alchemical experiment")) << GetEndingDescription();
}

// A saved game whose recipe names a kind outside the item table: the
// recipe is neither shown nor mixed.
TEST_F(AlchemyTest, ARecipeOfUnknownKindsIsNeitherShownNorMixed) {
  LearnPCSkill(kSkillAlchemy, 20);
  Game.RecipeTable.products[0] = 5000;
  const int first = Recipes().firstIngredients[0];
  const int second = Recipes().secondIngredients[0];
  Type(" ");
  ShowKnownRecipes();
  ASSERT_FALSE(screens_at_keys.empty());
  const std::string& shown_screen = screens_at_keys[0];
  EXPECT_TRUE(Contains(shown_screen, "Known recipes")) << shown_screen;
  EXPECT_FALSE(Contains(shown_screen, "Recipe #1:")) << shown_screen;
  EXPECT_TRUE(Contains(shown_screen, "Recipe #2: To mix ")) << shown_screen;
  Toughen();
  Mix(first, second);
  EXPECT_TRUE(Contains(Said(), "You are engulfed in a huge explosion!")) << Said();
}

TEST_F(AlchemyTest, TheCommandsWaysOutAndWhatTheyCost) {
  LearnPCSkill(kSkillAlchemy, 10);
  AddItemToBackpack(Stack(kPhialOfDuzodudav, 1));
  AddItemToBackpack(Stack(kPotionOfInsight, 2));
  const Item* insight = GetBackpackItem(0)->id == kPotionOfInsight ? GetBackpackItem(0) : GetBackpackItem(1);

  // Nothing chosen: free.
  Type("z");
  EXPECT_FALSE(TakesTime(AlchemyCommand));

  // An artifact first: refused, the turn taken, the backpack unchanged.
  Type(GetBackpackItem(0)->id == kPhialOfDuzodudav ? "a" : "b");
  EXPECT_TRUE(TakesTime(AlchemyCommand));
  EXPECT_TRUE(Contains(Said(), "can't use the phial of Duzodudav for alchemy.")) << Said();
  EXPECT_EQ(BackpackEntryCount(), 2);

  // The second choice cancelled: the first piece comes back, the turn is taken.
  Type(GetBackpackItem(0) == insight ? "a" : "b");
  Type("z");
  EXPECT_TRUE(TakesTime(AlchemyCommand));
  EXPECT_EQ(insight->pieces, 2);
}

}  // namespace
}  // namespace varn::test
