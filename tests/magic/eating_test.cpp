// Meals: how long they take, when the PC is too full, what an interrupted
// meal leaves behind, and the effects of the food kinds.
#include "magic/eating.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/configuration.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "session/game_end.h"
#include "state/game_state.h"
#include "tests/magic/multi_turn_fixture.h"
#include "world/level_grid.h"

namespace varn {
namespace {

// Food builds a loose piece for calling ConsumeFood or EatFoodEffect directly. PackFood and
// AddItemAt set up whole meals for EatCommand, which reads its choice from the typed keys. Tests
// that need something to happen in the middle of a meal set the during_action hook before they
// start the command.
class EatingTest : public test::MultiTurnTest {
 protected:
  static std::unique_ptr<Item> Food(int kind, int status = 1) {
    std::unique_ptr<Item> item = NewItem();
    item->id = kind;
    item->status = status;
    item->pieces = 1;
    return item;
  }

  static Item* PackFood(int kind, int pieces) {
    std::unique_ptr<Item> item = Food(kind);
    item->pieces = pieces;
    AddItemToBackpack(std::move(item));
    // This is the first entry, not necessarily the food just added. The one test that uses the
    // result packs into an empty backpack, where both are the same.
    return GetBackpackItem(0);
  }
};

TEST_F(EatingTest, AMealLastsLongerTheMoreItNourishes) {
  struct Case {
    int nutrition;
    int turns;
  };
  // The pairs stand on both sides of the steps: 99 takes 1 turn and 100 takes 2, 499 takes 2 and
  // 500 takes 4, 1999 takes 8 and 2000 takes 12.
  for (const Case& c : {Case{20, 1}, Case{99, 1}, Case{100, 2}, Case{499, 2}, Case{500, 4},
                        Case{1000, 8}, Case{1999, 8}, Case{2000, 12}}) {
    EXPECT_EQ(MealTurns(c.nutrition), c.turns) << c.nutrition;
  }
}

TEST_F(EatingTest, AFullPCRefusesAndNothingIsEaten) {
  Game.Misc.nutrition = 2501;
  std::unique_ptr<Item> ration = Food(kIronRation);
  // A null result means that the meal was refused; after a finished meal ConsumeFood returns the
  // eaten food.
  EXPECT_EQ(ConsumeFood(ration.get()), nullptr);
  EXPECT_EQ(Messages(), "You are too full to eat this right now.");
  EXPECT_EQ(Game.Misc.nutrition, 2501);
}

TEST_F(EatingTest, AFinishedMealTakesOnePieceFromTheBackpack) {
  // The value is read before the meal and from a stack of three, yet it is added only once below,
  // so it is the nourishment of a single piece.
  const int nourishment = ItemNutrition(PackFood(kApple, 3));
  Game.Misc.nutrition = 1200;
  Type("a");
  EatCommand();
  EXPECT_NE(Messages().find("You are done eating the apple."), std::string::npos);
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 2);
  EXPECT_EQ(Game.Misc.nutrition, 1200 + nourishment);
}

TEST_F(EatingTest, AnInterruptedMealLeavesTheFoodWhereItWas) {
  // The hook runs while the meal is under way and raises the interruption flag, which leads to the
  // question whether to go on.
  test::during_action = [] { MultiTurnState().MultiTurnActionInterrupted = 1; };
  // From the backpack: the question to go on is answered no.
  PackFood(kLoafOfElvenBread, 1);
  Type("an");
  EatCommand();
  EXPECT_EQ(BackpackEntryCount(), 1);
  // Nourishment is credited only at the end of a meal, so an abandoned one leaves the starting
  // value of 1000.
  EXPECT_EQ(Game.Misc.nutrition, 1000);

  // From the floor: the piece goes back onto the square.
  DeleteItemFromBackpack(GetBackpackItem(0));
  AddItemAt(20, 5, Food(kLoafOfElvenBread));
  Type("an");
  EatCommand();
  ASSERT_TRUE(HasItemsAt(20, 5));
  // Exactly one piece may lie there: none would mean that the food was lost, two that it was put
  // back without having been taken.
  EXPECT_EQ(CountItemsAt(20, 5), 1);
  EXPECT_EQ(Game.Misc.nutrition, 1000);
  EXPECT_NE(Messages().find("You start to consume the loaf of elven bread."), std::string::npos);
}

TEST_F(EatingTest, FoodThatLeavesTheBackpackDuringTheMealIsNotTakenTwice) {
  PackFood(kIronRation, 1);
  PackFood(kApple, 1);  // must not be taken in the ration's place
  // The ration disappears in the middle of its own meal. If the hook runs again on a later turn it
  // finds no ration and does nothing.
  test::during_action = [] {
    for (int n = 0; n < BackpackEntryCount(); ++n) {
      if (GetBackpackItem(n)->id == kIronRation) DeleteItemFromBackpack(GetBackpackItem(n));
    }
  };
  Type("a");
  EatCommand();
  // Once the ration is gone the apple is entry 0, so a meal that removed its food by position
  // would take the apple.
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->id, kApple);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 1);
}

TEST_F(EatingTest, RationsTasteByTheirStatus) {
  struct Case {
    int status;
    const char* text;
  };
  for (const Case& c : {Case{2, "Wow! That was a great meal."}, Case{1, "Tasted good."},
                        Case{0, "Yuck! Bland rations."}}) {
    // Each row starts again at 1000, because the sum checked at the end must contain one ration
    // only.
    Game.Misc.nutrition = 1000;
    std::unique_ptr<Item> ration = Food(kIronRation, c.status);
    EXPECT_EQ(EatFoodEffect(ration.get()), 1);
    EXPECT_EQ(Messages(), c.text);
    EXPECT_EQ(Game.Misc.nutrition, 1000 + ItemNutrition(ration.get()));
  }
}

TEST_F(EatingTest, PoisonedFoodSparesOnlyAMightyAssassin) {
  struct Case {
    int profession;
    int level;
    bool poisoned;
  };
  // The first two rows enclose the limit: an assassin is spared at level 40 but not at 39. The
  // fighter shows that level 40 alone is not enough.
  for (const Case& c : {Case{kAssassin, 40, false}, Case{kAssassin, 39, true},
                        Case{kFighter, 40, true}}) {
    Game.Identity.classIndex = c.profession;
    Game.Vitals.level = static_cast<int16_t>(c.level);
    // Poison from an earlier row would still be in the PC and make a spared row fail, so both of
    // its values are cleared.
    Game.Misc.poisonInterval = 0;
    Game.Misc.poisonDamage = 0;
    std::unique_ptr<Item> ration = Food(kIronRation);
    ration->is_poisoned = 1;
    EatFoodEffect(ration.get());
    // The message appears in every row, so even the assassin who is spared learns of the poison.
    EXPECT_NE(Messages().find("Yikes! This stuff contained poison!"), std::string::npos);
    EXPECT_EQ(IsPCPoisoned(), c.poisoned) << c.profession << " " << c.level;
  }
}

TEST_F(EatingTest, EveryKindOfFoodButTheCorpseHasAnEffect) {
  // A cursed mushroom of purity corrupts; the corruptions it brings are not
  // looked at here.
  SetConfigValue("Show_Corruption_Prompt", "false", true);
  int kinds = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    // The validity check comes first, so that gaps in the numbering are skipped before their
    // category is looked up.
    if (!IsValidItemType(kind) || CategoryOfType(kind) != kCategoryFood || kind == kCorpse) {
      continue;
    }
    for (int status = 0; status <= kBlessedStatus; ++status) {
      Game.Misc.nutrition = 1000;
      std::unique_ptr<Item> food = Food(kind, status);
      // The description is emptied before each food, so the check below cannot trip over an ending
      // set by an earlier one.
      SetEndingDescription("");
      EXPECT_EQ(EatFoodEffect(food.get()), 1) << kind;
      // An ending the food sets names the PC in its own words.
      EXPECT_EQ(GetEndingDescription().find('%'), std::string::npos) << kind;
      ClearCapturedMessages();
    }
    ++kinds;
  }
  // Counting guards the filter above: if it skipped foods by mistake, the loop would still pass,
  // but this number would be too small.
  EXPECT_EQ(kinds, CategoryRowCount(kCategoryFood) - 1);  // all but the corpse
  SetConfigValue("Show_Corruption_Prompt", "true", true);
}

std::unique_ptr<Item> Corpse(int kind) {
  std::unique_ptr<Item> corpse = NewItem();
  corpse->id = kCorpse;
  // The monster's kind is stored in special, since the id is the same for all corpses.
  corpse->special = kind;
  corpse->status = kUncursedStatus;
  corpse->pieces = 1;
  return corpse;
}

TEST_F(EatingTest, RacesRefuseTheFleshOfTheirKinAndOfThemselves) {
  struct Case {
    int race;
    int hunger;  // nutrition
    int kind;
    const char* refusal;  // null: eaten
  };
  const char* const kOwnRace = "You would never eat members of your own race.";
  const char* const kOrcs = "No self-respecting dwarf would do that!";
  const char* const kYourself = "You won't eat yourself!";
  // Hunger lifts some refusals but not all. At -400 the dwarf eats kind 46, which he refuses at
  // 1000, and the human eats kind 45 but still turns down 397. The troll rows show a race that
  // eats even what others refuse as their own.
  for (const Case& c : {
           Case{kDwarf, 1000, 46, kOwnRace},
           Case{kDwarf, 1000, 98, kOwnRace},
           Case{kDwarf, 1000, 1, kOrcs},
           Case{kDwarf, 1000, 433, kOrcs},
           Case{kDwarf, -400, 46, nullptr},
           Case{kDwarf, -400, 1, nullptr},
           Case{kHuman, 1000, 45, kYourself},
           Case{kHuman, 1000, 202, kYourself},
           Case{kHuman, -400, 45, nullptr},
           Case{kHuman, -400, 397, kYourself},
           Case{kHuman, 1000, 46, nullptr},
           Case{kHurthling, 1000, 67, "You won't eat a member of your race -- even if it was evil!"},
           Case{kTroll, 1000, 46, nullptr},
           Case{kTroll, 1000, 45, nullptr},
           Case{kTroll, 1000, 397, nullptr},
       }) {
    Game.Identity.race = c.race;
    Game.Misc.nutrition = c.hunger;
    std::unique_ptr<Item> corpse = Corpse(c.kind);
    std::unique_ptr<Item> eaten = ConsumeFood(corpse.get());
    // The messages are read for every row, eaten or refused, so that the next exact comparison
    // starts with nothing left over.
    const std::string said = Messages();
    if (c.refusal != nullptr) {
      EXPECT_EQ(eaten, nullptr) << c.race << " " << c.kind;
      EXPECT_EQ(said, c.refusal) << c.race << " " << c.kind;
    } else {
      EXPECT_NE(eaten, nullptr) << c.race << " " << c.kind << ": " << said;
    }
  }
}

TEST_F(EatingTest, AGoblinCorpseOnTheFloorIsEatenAndNourishes) {
  AddItemAt(20, 5, Corpse(0));
  // The value comes from a second corpse of the same kind, because the one on the floor is gone
  // after the meal.
  const int nourishment = ItemNutrition(Corpse(0).get());
  Game.Identity.race = kOrc;
  Type("a");
  EatCommand();
  const std::string said = Messages();
  EXPECT_NE(said.find("You start to consume the"), std::string::npos) << said;
  EXPECT_NE(said.find("A little tough but tasty nonetheless."), std::string::npos) << said;
  EXPECT_FALSE(HasItemsAt(20, 5));
  EXPECT_EQ(Game.Misc.nutrition, 1000 + nourishment);
}

TEST_F(EatingTest, AGargoyleLeavesARockAndNoNourishment) {
  AddItemToBackpack(Corpse(48));
  Type("a");
  EatCommand();
  EXPECT_NE(Messages().find("The remains of your stale meal turn to rocks."), std::string::npos);
  ASSERT_EQ(BackpackEntryCount(), 1);
  // The single entry left is not the corpse but the new item, so the meal used up the one and
  // added the other.
  EXPECT_EQ(GetBackpackItem(0)->id, 53);
  // The meal was finished, yet nothing is credited: the value stays at the starting 1000.
  EXPECT_EQ(Game.Misc.nutrition, 1000);
}

TEST_F(EatingTest, ACorpseOfAKindWithoutAFleshOfItsOwnIsAPlainMeal) {
  AddItemToBackpack(Corpse(84));  // shopkeepers leave no corpses of their own
  Type("a");
  EatCommand();
  EXPECT_NE(Messages().find("An unfamiliar taste... you cannot tell what this was."),
            std::string::npos);
  // The unknown flesh is still a complete meal, so the corpse is used up and leaves nothing
  // behind.
  EXPECT_EQ(BackpackEntryCount(), 0);
}

}  // namespace
}  // namespace varn
