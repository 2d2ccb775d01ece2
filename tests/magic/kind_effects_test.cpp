// The effect rows keyed by kind: each row names a kind of its own category,
// no monster kind has two meals, the kinds without a row are recorded, and
// a kind without its row gets its category's default through the real
// commands instead of stopping the game.
#include "magic/kind_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/books.h"
#include "magic/corpse_effects.h"
#include "magic/drinking.h"
#include "magic/eating.h"
#include "magic/potion_effects.h"
#include "magic/scrolls.h"
#include "magic/staffs.h"
#include "magic/thrown_potions.h"
#include "magic/wand_effects.h"
#include "magic/zapping.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/item_flags.h"
#include "state/item_record.h"
#include "state/item_states.h"
#include "state/skill_ids.h"
#include "character/skills.h"
#include "character/status.h"
#include "tests/magic/multi_turn_fixture.h"
#include "tests/support/recorded_lines.h"
#include "tests/support/text_checks.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;

class KindEffectsTest : public test::MultiTurnTest {
 protected:
  void TearDown() override {
    ShowAllKindEffectRows();
    test::MultiTurnTest::TearDown();
  }

  static Item* Pack(int kind) {
    AddItemToBackpack(test::Stack(kind, 1));
    return GetBackpackItem(BackpackEntryCount() - 1);
  }
};

// Each item category's table of effect rows, and the kinds whose use reaches
// it: a corpse is eaten on a road of its own, and a rechargeable wand is
// zapped through the rechargeables' table.
struct EffectTable {
  const char* what;
  bool (*has_row)(int kind);
  bool (*reaches)(int kind);
};
bool IsRechargeable(int kind) { return TypeHasKindFlag(kind, kKindFlagRechargeable) != 0; }
const EffectTable kEffectTables[] = {
    {"food", HasOwnFoodEffect, [](int kind) { return CategoryOfType(kind) == kCategoryFood && kind != kCorpse; }},
    // The phial is never drunk: DrinkPotion finds it empty first.
    {"potions, drunk", HasOwnPotionEffect,
     [](int kind) { return CategoryOfType(kind) == kCategoryPotions && kind != kPhialOfDuzodudav; }},
    {"potions, thrown", HasOwnThrownPotionEffect, [](int kind) { return CategoryOfType(kind) == kCategoryPotions; }},
    {"scrolls", HasOwnScrollEffect, [](int kind) { return CategoryOfType(kind) == kCategoryScrolls; }},
    {"books", HasOwnBookEffect, [](int kind) { return CategoryOfType(kind) == kCategoryBooks; }},
    {"wands", HasOwnWandEffect,
     [](int kind) { return CategoryOfType(kind) == kCategoryWands && !IsRechargeable(kind); }},
    {"rechargeables", HasOwnStaffEffect, IsRechargeable},
};

TEST_F(KindEffectsTest, EveryRowNamesAKindOfItsCategory) {
  for (const EffectTable& table : kEffectTables) {
    SCOPED_TRACE(table.what);
    int rows = 0;
    for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
      if (!table.has_row(kind)) continue;
      ++rows;
      EXPECT_TRUE(table.reaches(kind)) << kind << " " << ItemDefinitionTable[kind].name;
    }
    EXPECT_GT(rows, 0);
    EXPECT_FALSE(table.has_row(-1));
    EXPECT_FALSE(table.has_row(ItemDefinitionCount()));
  }
}

// The kinds that take their category's default are recorded by name, so
// that a row lost in a merge, or a run that ends too early, shows as its
// kind's line. (The corpses have corpse_meals.txt.)
class KindEffectDefaultsRecord : public KindEffectsTest {
 protected:
  // What a potion thrown at a peaceful goblin in sight makes the game say.
  static std::string ThrowAtAGoblin(int kind) {
    Monster* goblin = PlaceMonster(21, 5, CreateMonster(kGoblin));
    if (goblin == nullptr) {
      ADD_FAILURE() << "no goblin to throw " << kind << " at";
      return std::string();
    }
    goblin->attitude = kAttitudePeaceful;
    goblin->sleep_timer = 0;
    UpdateView();
    ClearCapturedMessages();
    std::unique_ptr<Item> potion = test::Stack(kind, 1);
    ThrownPotionEffect(potion.get(), 21, 5, 0);
    const std::string said = Messages();
    if (GetMonsterAt(21, 5) != nullptr) DeleteMonsterAt(21, 5);
    return said;
  }

  // The default's words, taken from a throw whose kind has its row hidden,
  // so that the record follows the default however it is worded. Taken
  // before a case hides rows of its own, since this shows every row again.
  static std::string DefaultThrowWords() {
    HideKindEffectRows(kPotionOfPoison);
    const std::string said = ThrowAtAGoblin(kPotionOfPoison);
    ShowAllKindEffectRows();
    EXPECT_FALSE(said.empty()) << "the default says nothing to tell it by";
    return said;
  }

  // Whether a potion of a kind without a row of its own takes the default
  // when thrown: a potion that acts kindly (heals, boosts) acts before any
  // row or default is asked, and says so in words of its own.
  static bool TakesTheDefaultWhenThrown(int kind, const std::string& default_words) {
    return ThrowAtAGoblin(kind) == default_words;
  }
};

// The record's judge: a thrown potion whose row is lost takes the default,
// and one that acts kindly needs no row.
TEST_F(KindEffectDefaultsRecord, AThrownPotionWithoutItsRowIsJudgedByTheDefaultsOwnWords) {
  DisableBossSelection();
  const std::string plain = DefaultThrowWords();
  HideKindEffectRows(kPotionOfBlindness);
  EXPECT_TRUE(TakesTheDefaultWhenThrown(kPotionOfBlindness, plain));
  for (int kind : {kPotionOfHealing, kPotionOfStunRecovery, kPotionOfUselessness}) {
    EXPECT_FALSE(TakesTheDefaultWhenThrown(kind, plain)) << kind;
  }
}

TEST_F(KindEffectDefaultsRecord, EveryKindWithoutARowIsListedUnderItsCategory) {
  DisableBossSelection();
  const std::string plain = DefaultThrowWords();
  std::vector<std::string> lines;
  for (const EffectTable& table : kEffectTables) {
    for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
      if (!table.reaches(kind) || table.has_row(kind)) continue;
      if (table.has_row == HasOwnThrownPotionEffect &&
          !TakesTheDefaultWhenThrown(kind, plain)) {
        continue;
      }
      lines.push_back(std::string(table.what) + ": " + std::to_string(kind) + " " +
                      std::string(ItemDefinitionTable[kind].name));
    }
  }
  test::ExpectRecord("kind_effect_defaults",
                     "The item kinds without an effect row of their own, which take their\n"
                     "category's default (docs/changes.md, An effect of a kind), by category,\n"
                     "as KindEffectDefaultsRecord.EveryKindWithoutARowIsListedUnderItsCategory\n"
                     "lists them. A potion that acts kindly on the monster it is thrown at\n"
                     "(ApplyKindlyPotion) needs no row for its throw.",
                     lines);
}

TEST_F(KindEffectsTest, NoMonsterKindHasTwoMeals) {
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    EXPECT_LE(CountCorpseMealsOfKind(kind), 1) << kind;
  }
  EXPECT_FALSE(HasOwnCorpseMeal(-1));
  EXPECT_FALSE(HasOwnCorpseMeal(kMonsterKindCount));
}

TEST_F(KindEffectsTest, AFoodWithoutItsRowIsAPlainMealOfItsNutrition) {
  HideKindEffectRows(kApple);
  const int nourishment = ItemNutrition(Pack(kApple));
  Game.Misc.nutrition = 1200;
  Type("a");
  EatCommand();
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "You are done eating the apple.")) << said;
  EXPECT_TRUE(Contains(said, "That was a plain meal.")) << said;
  EXPECT_FALSE(Contains(said, "refreshing")) << said;
  EXPECT_EQ(Game.Misc.nutrition, 1200 + nourishment);
  EXPECT_EQ(BackpackEntryCount(), 0);
}

TEST_F(KindEffectsTest, APotionWithoutItsRowNourishesAndDoesNothingElse) {
  HideKindEffectRows(kPotionOfHealing);
  const int nourishment = ItemNutrition(Pack(kPotionOfHealing));
  Game.Vitals.hitPoints = 5;
  Type("a");
  DrinkCommand();
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Nothing happens.")) << said;
  EXPECT_EQ(Game.Vitals.hitPoints, 5);
  EXPECT_EQ(Game.Misc.nutrition, 1000 + nourishment);
  EXPECT_EQ(BackpackEntryCount(), 0);
}

TEST_F(KindEffectsTest, AScrollWithoutItsRowIsGarbledAndUsedUp) {
  LearnPCSkill(kSkillLiteracy, 100);
  HideKindEffectRows(kScrollOfSatiation);
  Pack(kScrollOfSatiation);
  Type("ra");
  EXPECT_TRUE(PlayTurn());
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "The runes on this scroll are totally garbled.")) << said;
  EXPECT_EQ(Game.Misc.nutrition, 1000);
  EXPECT_EQ(BackpackEntryCount(), 0);
}

TEST_F(KindEffectsTest, AWandWithoutItsRowSpendsACharge) {
  HideKindEffectRows(kWandOfLight);
  Item* wand = Pack(kWandOfLight);
  wand->charges = 3;
  Type("a");
  ZapCommand();
  EXPECT_EQ(Messages(), "Nothing happens.");
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->charges, 2);
}

TEST_F(KindEffectsTest, ARechargeableItemWithoutItsRowHumsAndRecharges) {
  HideKindEffectRows(kStaffOfNourishment);
  std::unique_ptr<Item> staff = test::Stack(kStaffOfNourishment, 1);
  staff->known = 1;
  staff->active_until = -1;
  const std::unique_ptr<Item> copy = CopyItem(staff.get());
  EXPECT_EQ(ZapStaffEffect(staff.get(), copy.get(), kBackpackSource), 0);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "hums for a split-second but nothing else happens!")) << said;
  EXPECT_EQ(Game.Misc.nutrition, 1000);
  EXPECT_TRUE(IsItemRecharging(staff.get()));
}

TEST_F(KindEffectsTest, ABookWithoutItsRowIsKeptUnread) {
  HideKindEffectRows(kManualOfBridgeBuilding);
  std::unique_ptr<Item> book = test::Stack(kManualOfBridgeBuilding, 1);
  EXPECT_EQ(ReadBook(book.get()), 0);
  EXPECT_EQ(Messages(), "It contains nothing of interest.");
}

TEST_F(KindEffectsTest, AThrownPotionWithoutItsRowAngersTheMonsterAndIsShakenOff) {
  DisableBossSelection();
  HideKindEffectRows(kPotionOfCarrotJuice);
  Monster* monster = PlaceMonster(21, 5, CreateMonster(kGoblin));
  ASSERT_NE(monster, nullptr);
  monster->attitude = kAttitudePeaceful;
  monster->sleep_timer = 0;
  UpdateView();
  std::unique_ptr<Item> potion = test::Stack(kPotionOfCarrotJuice, 1);
  ThrownPotionEffect(potion.get(), 21, 5, 0);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "shakes off the liquid.")) << said;
  EXPECT_FALSE(Contains(said, "orange")) << said;
  EXPECT_EQ(monster->attitude, kAttitudeAggravated);
}

}  // namespace
}  // namespace varn
