// Crafts of several turns: how long smithing takes, what the tools and the
// item make its checks, which values an improvement raises, smelting,
// cooking and fletchery, and what a craft cut short or robbed of its
// material uses.
#include "character/crafting_skills.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "state/level_change_words.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/character/skill_check_probe.h"
#include "tests/commands/command_fixture.h"
#include "tests/magic/multi_turn_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// The player's turns inside a craft count it down; the last one may set
// the generator up for the check that follows the work.
int craft_turns = 0;
// Called in each counted turn while set. Tests use it to interrupt a craft or to take its material
// away in the middle of the work.
std::function<void()> during_craft;
// Called when no turns are left, which is after the work has drawn its own random numbers and
// before the craft makes its check.
std::function<void()> before_check;

// during_craft runs first, so whatever it does to the generator is over before before_check
// arranges the next roll.
void CountCraftTurn() {
  ++craft_turns;
  if (during_craft) during_craft();
  if (MultiTurnState().MultiTurnActionTurnsLeft == 0 && before_check) before_check();
}

class CraftingTest : public test::MultiTurnTest {
 protected:
  void SetUp() override {
    MultiTurnTest::SetUp();
    craft_turns = 0;
    during_craft = nullptr;
    before_check = nullptr;
    // This hook is how the fixture gets called during the player's turns; without it craft_turns
    // would stay 0 and no check could be arranged.
    test::during_action = CountCraftTurn;
  }

  void TearDown() override {
    // The hooks are globals and would outlive the test, so they are emptied before the base class
    // cleans up.
    during_craft = nullptr;
    before_check = nullptr;
    MultiTurnTest::TearDown();
  }

  // The test owns this item and it never enters the backpack, which suits tools and workpieces
  // that are handed to a craft directly.
  static std::unique_ptr<Item> Piece(int kind, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = test::Stack(kind, 1);
    item->status = status;
    return item;
  }

  // The backpack owns the item afterwards, and the pointer returned is its entry there. It is
  // valid until that entry is deleted, so tests fetch a new one for each attempt.
  static Item* Pack(int kind, int pieces = 1, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = Piece(kind, status);
    item->pieces = pieces;
    Item* raw = item.get();
    AddItemToBackpack(std::move(item));
    for (int n = 0; n < BackpackEntryCount(); ++n) {
      Item* entry = GetBackpackItem(n);
      if (entry->id == kind && entry->status == status && entry->uid == raw->uid) return entry;
    }
    // With no exact match, the first entry of the same kind is taken, or null if there is none.
    for (int n = 0; n < BackpackEntryCount(); ++n) {
      if (GetBackpackItem(n)->id == kind) return GetBackpackItem(n);
    }
    return nullptr;
  }

  // The craft's check, made right after its last turn, will draw `roll`
  // against `difficulty`.
  static void CheckWillDraw(int difficulty, int roll) {
    // The generator is not touched now but after the last turn, since the turns in between draw
    // numbers too and would spoil a roll arranged earlier. It is then advanced until the next draw
    // against this difficulty gives the wanted roll. The values are captured by copy because the
    // hook runs after this method has returned.
    before_check = [difficulty, roll] {
      test::AdvanceUntil([&] { return test::PeekDraws({difficulty})[0] == roll; });
    };
  }

  // Ties the arranged roll to the outcome: attempt carries out one whole craft and returns whether
  // it succeeded. It has to bring its own material and clear it away again, so that it can be
  // repeated with another roll.
  static void ExpectCraftCheckAgainst(int difficulty, int skill_value,
                                      const std::function<bool()>& attempt) {
    test::ExpectCheckOutcomes(
        skill_value, [difficulty](int roll) { CheckWillDraw(difficulty, roll); }, attempt);
  }
};

TEST_F(CraftingTest, TheForgeWorkLastsAsLongAsTheSmithNeeds) {
  struct Case {
    int class_index;
    int level;
    bool rusty;
    int turns;
  };
  LearnPCSkill(kSkillSmithing, 100);
  // A Weaponsmith works four times as fast from level 12 on, not yet at 11. Removing rust takes a
  // quarter of the time of an improvement, and both together round down: 25 / 4 gives 6 turns.
  for (const Case& c : {Case{kFighter, 20, false, 100}, Case{kWeaponsmith, 12, false, 25},
                        Case{kWeaponsmith, 11, false, 100}, Case{kFighter, 1, true, 25},
                        Case{kWeaponsmith, 12, true, 6}}) {
    Game.Identity.classIndex = c.class_index;
    Game.Vitals.level = c.level;
    std::unique_ptr<Item> hammer = Piece(kWarhammer);
    std::unique_ptr<Item> anvil = Piece(kAnvil);
    std::unique_ptr<Item> dagger = Piece(kDagger);
    craft_turns = 0;
    if (c.rusty) {
      dagger->rusty = 1;
      RemoveRustAtForge(hammer.get(), anvil.get(), dagger.get(), 0);
    } else {
      Item* ingot = Pack(kIronIngot);
      // The result 1 says that the ingot is spent, but the function leaves it in the backpack.
      // Deleting it is the caller's part, which the test takes over here.
      EXPECT_EQ(ImproveItemAtForge(hammer.get(), anvil.get(), dagger.get(), ingot, 0), 1);
      DeleteItemFromBackpack(ingot);
    }
    EXPECT_EQ(craft_turns, c.turns) << c.class_index << " " << c.level << " " << c.rusty;
  }
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You start to work on the dagger.")) << text;
}

TEST_F(CraftingTest, BlessedToolsEaseTheWorkAndTheItemsModifiersHinderIt) {
  struct Case {
    int class_index;
    int level;
    int tools;  // status of hammer, anvil and ingot
    bool broken;
    int to_hit;
    int damage;
    // Modifiers count 12 a point on a weapon, so +2 and +1 make 36. The Fighter adds 20 and takes
    // off his level 5: 120 + 36 + 20 - 5 = 171. The Weaponsmith halves the 36 to 18 and takes off
    // level 1, which gives 137.
    int difficulty;
  };
  LearnPCSkill(kSkillSmithing, 50);
  // Three blessings make -30: a repair against 90. A Weaponsmith halves a
  // positive difficulty and adds 20 to any other, like everybody else.
  for (const Case& c : {Case{kFighter, 1, kBlessedStatus, true, 0, 0, 90},
                        Case{kFighter, 5, kUncursedStatus, false, 2, 1, 120 + 36 + 20 - 5},
                        Case{kWeaponsmith, 1, kUncursedStatus, false, 2, 1, 120 + 18 - 1},
                        Case{kWeaponsmith, 1, kBlessedStatus, false, 0, 0, 120}}) {
    Game.Identity.classIndex = c.class_index;
    Game.Vitals.level = c.level;
    std::unique_ptr<Item> hammer = Piece(kWarhammer, c.tools);
    std::unique_ptr<Item> anvil = Piece(kAnvil, c.tools);
    std::unique_ptr<Item> sword = Piece(kLongSword);
    const auto attempt = [&] {
      // A success changes the sword, and its modifiers are part of the difficulty. Each attempt
      // therefore starts from the values of the case, or the next one would be checked against
      // another number.
      sword->broken = c.broken ? 1 : 0;
      sword->dv_mod = 0;
      sword->me_attack_mod = c.to_hit;
      sword->me_damage_mod = c.damage;
      Item* ingot = Pack(kIronIngot, 1, c.tools);
      ImproveItemAtForge(hammer.get(), anvil.get(), sword.get(), ingot, 0);
      DeleteItemFromBackpack(ingot);
      // Reading the messages also empties them, so an attempt sees its own text and not the
      // failure of the one before.
      const std::string text = Messages();
      return !Contains(text, "fail to");
    };
    ExpectCraftCheckAgainst(c.difficulty, 50, attempt);
  }
}

TEST_F(CraftingTest, AWeaponAtNineAndNineCanOnlyGainOnePointOfDefence) {
  LearnPCSkill(kSkillSmithing, 100);
  Game.Identity.classIndex = kWeaponsmith;  // who works four times as fast
  Game.Vitals.level = 12;
  std::unique_ptr<Item> hammer = Piece(kWarhammer);
  std::unique_ptr<Item> anvil = Piece(kAnvil);
  std::unique_ptr<Item> sword = Piece(kLongSword);
  sword->me_attack_mod = 9;
  sword->me_damage_mod = 9;
  // The two nines make 18 points at 12 each, 216, which the Weaponsmith halves to 108. With 120
  // added and level 12 taken off, the check is against 216.
  const int difficulty = 120 + 12 * 18 / 2 - Game.Vitals.level;
  int gains = 0;
  // The rolls 0 to 19 all lie below the skill of 100, so the twenty attempts are meant to succeed.
  for (int attempt = 0; attempt < 20; ++attempt) {
    CheckWillDraw(difficulty, attempt);
    const int dv = sword->dv_mod;
    Item* ingot = Pack(kIronIngot);
    ASSERT_EQ(ImproveItemAtForge(hammer.get(), anvil.get(), sword.get(), ingot, 0), 1);
    DeleteItemFromBackpack(ingot);
    EXPECT_EQ(sword->me_attack_mod, 9);
    EXPECT_EQ(sword->me_damage_mod, 9);
    ASSERT_GE(sword->dv_mod, dv);
    EXPECT_LE(sword->dv_mod, dv + 1);
    // A successful attempt may still raise nothing, because to-hit and damage are full and defence
    // gains at most a point. That is why the sum is checked and not the single gain.
    gains += sword->dv_mod - dv;
  }
  EXPECT_GT(gains, 0);
  EXPECT_TRUE(Contains(Messages(), "You manage to improve the"));
}

TEST_F(CraftingTest, ArmourGainsDefenceBeforeProtection) {
  LearnPCSkill(kSkillSmithing, 100);
  std::unique_ptr<Item> hammer = Piece(kWarhammer);
  std::unique_ptr<Item> anvil = Piece(kAnvil);
  std::unique_ptr<Item> shield = Piece(kSmallShield);
  shield->dv_mod = 2;
  shield->pv_mod = 1;
  // Armour counts 18 for each point where a weapon counts 12: defence 2 and protection 1 make 54.
  const int difficulty = 120 + 18 * 3 + 20 - Game.Vitals.level;
  CheckWillDraw(difficulty, 0);
  Item* ingot = Pack(kIronIngot);
  ASSERT_EQ(ImproveItemAtForge(hammer.get(), anvil.get(), shield.get(), ingot, 0), 1);
  // Defence rises by one to three points from 2, while protection must stay as it was.
  EXPECT_GE(shield->dv_mod, 3);
  EXPECT_LE(shield->dv_mod, 5);
  EXPECT_EQ(shield->pv_mod, 1);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You manage to improve the small shield")) << text;
}

TEST_F(CraftingTest, ForeignMaterialIsRefusedAndUsesNoIngot) {
  std::unique_ptr<Item> hammer = Piece(kWarhammer);
  std::unique_ptr<Item> anvil = Piece(kAnvil);
  std::unique_ptr<Item> log = Piece(kLog);
  Item* ingot = Pack(kIronIngot);
  // The refusal appears in a box that waits for a key, so the answer is typed before the call.
  Type("\n");
  EXPECT_EQ(ImproveItemAtForge(hammer.get(), anvil.get(), log.get(), ingot, 0), 0);
  EXPECT_TRUE(Contains(test::InfoBoxText(), "You should try to work on some kind of metal."));
  // The refusal comes before any work: no turn passes, and the result 0 tells the caller to keep
  // the ingot.
  EXPECT_EQ(craft_turns, 0);
}

TEST_F(CraftingTest, EterniumOreSmeltsTwentyEasierThanIronOre) {
  LearnPCSkill(kSkillSmithing, 50);
  std::unique_ptr<Item> hammer = Piece(kWarhammer);
  std::unique_ptr<Item> anvil = Piece(kAnvil);
  struct Case {
    int ore;
    int difficulty;
  };
  for (const Case& c : {Case{kPieceOfIronOre, 110}, Case{kPieceOfEterniumOre, 90}}) {
    ExpectCraftCheckAgainst(c.difficulty, 50, [&] {
      // The released ore belongs to SmeltOre from here on; the test neither frees it nor looks at
      // it again.
      SmeltOre(hammer.get(), anvil.get(), Piece(c.ore).release(), 0);
      // The new ingots are removed, so that each attempt starts with an empty backpack.
      DeleteItemListEntries(GetBackpack());
      return Contains(Messages(), "You smelt the");
    });
  }
}

TEST_F(CraftingTest, SmeltingMakesAnIngotOfTheOresMetal) {
  LearnPCSkill(kSkillSmithing, 100);
  std::unique_ptr<Item> hammer = Piece(kWarhammer);
  std::unique_ptr<Item> anvil = Piece(kAnvil);
  CheckWillDraw(110, 0);
  SmeltOre(hammer.get(), anvil.get(), Piece(kPieceOfIronOre).release(), 0);
  // The number of ingots is left open, and the closing message has to agree with it: one ingot or
  // several.
  const int64_t ingots = test::PiecesOfKind(GetBackpack(), kIronIngot);
  ASSERT_GE(ingots, 1);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kPieceOfIronOre), 0);
  EXPECT_TRUE(
      Contains(Messages(), ingots == 1 ? "and form it into an ingot!" : "and form them into ingots!"));
}

TEST_F(CraftingTest, CookingWithABlessedSetTakesTenOrTwentyTurnsAndChecksAgainst52) {
  LearnPCSkill(kSkillCooking, 50);
  std::unique_ptr<Item> set = Piece(kCookingSet, kBlessedStatus);
  struct Case {
    int food;
    bool quick;
    int turns;
  };
  // Fish takes 20 turns and raw meat 10; passing the quick check halves both, to 10 and 5.
  for (const Case& c : {Case{kPieceOfFishMeat, false, 20}, Case{kPieceOfFishMeat, true, 10},
                        Case{kPieceOfRawMeat, false, 10}, Case{kPieceOfRawMeat, true, 5}}) {
    // The quick check against 200 comes first; a failure draws twice more.
    test::AdvanceUntil([&c] {
      // With a skill of 50, a roll of 0 to 49 out of 200 passes the quick check. The roll is the
      // next one in the generator, so nothing between here and that check may draw a number.
      const int roll = test::PeekDraws({200})[0];
      return c.quick ? roll < 50 : roll >= 50;
    });
    Pack(c.food);
    craft_turns = 0;
    Type("a");
    CookFood(set.get());
    EXPECT_EQ(craft_turns, c.turns) << c.food << " " << c.quick;
    DeleteItemListEntries(GetBackpack());
  }
  // Throws away the messages of the timing cases, which would otherwise be read by the first
  // attempt below.
  Messages();
  ExpectCraftCheckAgainst(52, 50, [&] {
    Pack(kPieceOfFishMeat);
    Type("a");
    CookFood(set.get());
    // Success is read from the food itself: exactly one piece of fish, marked as cooked. This has
    // to happen before the backpack is emptied.
    const bool cooked =
        test::PiecesOfKind(GetBackpack(), kPieceOfFishMeat) == 1 && GetBackpackItem(0)->cooked == 1;
    DeleteItemListEntries(GetBackpack());
    const std::string text = Messages();
    // Comparing the two with NE demands exactly one of the messages; both or neither fails.
    EXPECT_NE(Contains(text, "You are successful."), Contains(text, "You ruin the")) << text;
    return cooked;
  });
}

TEST_F(CraftingTest, CookedRawMeatBecomesFreshMeatAndLosesItsCurse) {
  LearnPCSkill(kSkillCooking, 100);
  std::unique_ptr<Item> set = Piece(kCookingSet);
  // Two pieces show that cooking takes one from the stack: one raw piece stays behind and one
  // fresh piece appears as an item of another kind.
  Item* meat = Pack(kPieceOfRawMeat, 2, kCursedStatus);
  meat->status_known = 1;
  CheckWillDraw(110, 0);
  Type("a");
  CookFood(set.get());
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kPieceOfRawMeat), 1);
  ASSERT_EQ(test::PiecesOfKind(GetBackpack(), kPieceOfFreshMeat), 1);
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    const Item* item = GetBackpackItem(n);
    if (item->id != kPieceOfFreshMeat) continue;
    EXPECT_EQ(item->status, kUncursedStatus);
    // The curse goes, but what the player knew about the status carries over to the new item.
    EXPECT_EQ(item->status_known, 1);
  }
  EXPECT_TRUE(Contains(Messages(), "You are successful."));
}

TEST_F(CraftingTest, NothingToCookOrNothingToCookWithTakesNoTime) {
  LearnPCSkill(kSkillCooking, 50);
  // Set to 1 beforehand, so that the 0 afterwards proves that the command cleared it.
  Game.PCActionTookTime = 1;
  CookFood(nullptr);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(Messages(), "You need some cooking equipment.");
  Pack(kCookingSet);
  Game.PCActionTookTime = 1;
  // No set is passed this time either, yet the complaint is now about food: the cooking set in the
  // backpack has been found.
  CookFood(nullptr);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(Messages(), "You need something edible to be able to cook.");
  Pack(kIronIngot);
  Pack(kPieceOfFishMeat)->cooked = 1;
  // The backpack also holds the cooking set and an ingot, but 'a' means the fish, since the choice
  // lists food and nothing else.
  Type("a");
  CookFood(nullptr);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "has already been cooked.")) << text;
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kPieceOfFishMeat), 1);
}

TEST_F(CraftingTest, FletcheryIsHarderWithABlessedSetAndEasierForTinyQuarrels) {
  LearnPCSkill(kSkillFletchery, 50);
  SetLevelKind(kLevelKindWilderness);  // a few turns of work
  struct Case {
    int set_status;
    char answer;
    int difficulty;
  };
  // Arrows roll 4d4, quarrels 2d4, tiny quarrels 5d3.
  for (const Case& c : {Case{kUncursedStatus, 'a', 100}, Case{kBlessedStatus, 'a', 120}, Case{kCursedStatus, 'a', 80},
                        Case{kUncursedStatus, 'q', 90}, Case{kUncursedStatus, 't', 75}}) {
    std::unique_ptr<Item> set = Piece(kFletcherySet, c.set_status);
    // The set is used again for all attempts of a case, so it gets plenty of charges; used up, it
    // would return 1 instead of the 0 expected below.
    set->charges = 100;
    ExpectCraftCheckAgainst(c.difficulty, 50, [&] {
      Pack(kLog);
      // The first key picks the log, the second the kind of missile: a for arrows, q for quarrels,
      // t for tiny quarrels.
      Type(std::string("a") + c.answer);
      EXPECT_EQ(UseFletcherySet(set.get()), 0);
      const std::string text = Messages();
      DeleteItemListEntries(GetBackpack());
      EXPECT_NE(Contains(text, "You create a"), Contains(text, "You fail to create useful missiles")) << text;
      return Contains(text, "You create a");
    });
  }
}

TEST_F(CraftingTest, FletcheryInTheWildernessTakesAtMostEightTurns) {
  LearnPCSkill(kSkillFletchery, 50);
  std::unique_ptr<Item> set = Piece(kFletcherySet);
  set->charges = 1;
  // The ordinary level comes first and spends the one charge, which is then refilled for the
  // wilderness, where using the set up is checked.
  for (int kind : {kLevelKindOrdinary, kLevelKindWilderness}) {
    SetLevelKind(kind);
    Pack(kLog);
    craft_turns = 0;
    Type("aa");
    const int used_up = UseFletcherySet(set.get());
    if (kind == kLevelKindWilderness) {
      EXPECT_EQ(craft_turns, 8);  // three times 4d4 arrows take 7 turns each
      EXPECT_EQ(used_up, 1);
      const std::string text = Messages();
      EXPECT_TRUE(Contains(text, "You use up your fletchery set")) << text;
    } else {
      // Three rolls of 4d4 give at least 12 arrows, and at 7 turns each that is no fewer than 84
      // turns.
      EXPECT_GE(craft_turns, 7 * 12);
      set->charges = 1;
    }
    DeleteItemListEntries(GetBackpack());
  }
}

TEST_F(CraftingTest, ACraftCutShortUsesNothing) {
  LearnPCSkill(kSkillSmithing, 50);
  LearnPCSkill(kSkillCooking, 50);
  LearnPCSkill(kSkillFletchery, 50);
  // The interruption is raised in each turn of work. The last n typed for each craft below answers
  // the question whether to go on.
  during_craft = [] { MultiTurnState().MultiTurnActionInterrupted = 1; };

  std::unique_ptr<Item> hammer = Piece(kWarhammer);
  std::unique_ptr<Item> anvil = Piece(kAnvil);
  std::unique_ptr<Item> sword = Piece(kLongSword);
  Item* ingot = Pack(kIronIngot, 3);
  Type("n");
  // The result 0 means that the ingot is not spent; all three pieces remain and the sword keeps
  // its to-hit value.
  EXPECT_EQ(ImproveItemAtForge(hammer.get(), anvil.get(), sword.get(), ingot, 0), 0);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kIronIngot), 3);
  EXPECT_EQ(sword->me_attack_mod, 0);
  DeleteItemListEntries(GetBackpack());

  std::unique_ptr<Item> cooking_set = Piece(kCookingSet);
  Pack(kPieceOfFishMeat, 2);
  Type("an");
  CookFood(cooking_set.get());
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kPieceOfFishMeat), 2);
  EXPECT_EQ(GetBackpackItem(0)->cooked, 0);
  DeleteItemListEntries(GetBackpack());

  std::unique_ptr<Item> fletchery_set = Piece(kFletcherySet);
  fletchery_set->charges = 5;
  Pack(kLog, 2);
  Type("aan");
  EXPECT_EQ(UseFletcherySet(fletchery_set.get()), 0);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kLog), 2);
  EXPECT_EQ(fletchery_set->charges, 5);
  // After giving up, the player must no longer count as busy with a long action.
  EXPECT_EQ(PCInLongAction(), 0);
}

TEST_F(CraftingTest, MaterialThatLeavesTheBackpackDuringTheWorkIsNotUsed) {
  LearnPCSkill(kSkillSmithing, 100);
  LearnPCSkill(kSkillCooking, 100);
  LearnPCSkill(kSkillFletchery, 100);
  // Empties the backpack during the work, as a thief or a fire might, and checks on the way that
  // the long action is marked as running.
  during_craft = [] {
    EXPECT_EQ(PCInLongAction(), 1);
    DeleteItemListEntries(GetBackpack());
  };

  std::unique_ptr<Item> hammer = Piece(kWarhammer);
  std::unique_ptr<Item> anvil = Piece(kAnvil);
  std::unique_ptr<Item> sword = Piece(kLongSword);
  Item* ingot = Pack(kIronIngot);
  // The ingot is already gone when the work ends. The result 0 keeps the caller from deleting it a
  // second time.
  EXPECT_EQ(ImproveItemAtForge(hammer.get(), anvil.get(), sword.get(), ingot, 0), 0);

  std::unique_ptr<Item> cooking_set = Piece(kCookingSet);
  Pack(kPieceOfFishMeat);
  Type("a");
  CookFood(cooking_set.get());
  EXPECT_TRUE(BackpackIsEmpty());

  std::unique_ptr<Item> fletchery_set = Piece(kFletcherySet);
  fletchery_set->charges = 5;
  Pack(kLog);
  Type("aa");
  EXPECT_EQ(UseFletcherySet(fletchery_set.get()), 0);
  EXPECT_TRUE(BackpackIsEmpty());
  EXPECT_EQ(fletchery_set->charges, 5);
  const std::string text = Messages();
  // The messages of all three crafts are read together here. Neither success nor failure may be
  // reported, since without material no check should decide anything.
  EXPECT_FALSE(Contains(text, "You are successful.") || Contains(text, "You ruin")) << text;
  EXPECT_FALSE(Contains(text, "You create a") || Contains(text, "You fail to create")) << text;
}

TEST_F(CraftingTest, TheSmithingCommandNeedsAForgeAnAnvilAndAHammer) {
  LearnPCSkill(kSkillSmithing, 50);
  // The requirements are tested in the order forge, anvil, hammer. Each step supplies what the
  // last message asked for, so the next one comes to light.
  Game.PCActionTookTime = 1;
  UseSmithingSkill(0);
  EXPECT_EQ(Messages(), "You need to find a suitable forge.");
  EXPECT_EQ(Game.PCActionTookTime, 0);
  PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureForge);
  UseSmithingSkill(0);
  EXPECT_EQ(Messages(), "You suddenly discover that this forge lacks an anvil. Find one!");
  Pack(kAnvil);
  Game.PCActionTookTime = 1;
  UseSmithingSkill(0);
  EXPECT_EQ(Messages(), "You should wield a hammer to do the work.");
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(CraftingTest, AtTheForgeARustyPieceLosesItsRustAndGoesBack) {
  LearnPCSkill(kSkillSmithing, 100);
  PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureForge);
  Pack(kAnvil);
  Wear(kRightHandPart, kWarhammer);
  // A stack of two shows that one piece is split off for the work. It returns without rust, and
  // the other stays rusty, so they end up as separate entries.
  Item* daggers = Pack(kDagger, 2);
  daggers->rusty = 1;
  CheckWillDraw(110, 0);
  Type("a");
  UseSmithingSkill(0);
  EXPECT_TRUE(Contains(Messages(), "You remove the rust from the"));
  int rusty = 0;
  int clean = 0;
  // Pieces are counted and not entries, sorted by their rust, so the order in the backpack does
  // not matter.
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    const Item* item = GetBackpackItem(n);
    if (item->id != kDagger) continue;
    (item->rusty != 0 ? rusty : clean) += static_cast<int>(item->pieces);
  }
  EXPECT_EQ(rusty, 1);
  EXPECT_EQ(clean, 1);
}

TEST_F(CraftingTest, AtTheForgeAnImprovementUsesOneIngot) {
  LearnPCSkill(kSkillSmithing, 100);
  PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureForge);
  Pack(kAnvil);
  Wear(kRightHandPart, kWarhammer);
  Pack(kDagger);
  Pack(kIronIngot, 2);
  // A dagger without modifiers in the hands of a level 1 smith: 120 + 20 - 1 = 139.
  CheckWillDraw(120 + 20 - 1, 0);
  Type("aa");  // the dagger, then the only ingot
  UseSmithingSkill(0);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You start to work on the dagger.")) << text;
  // Run as a command, the craft removes the spent ingot itself, unlike the direct calls above,
  // after which the test had to do it. The dagger is back in the backpack as well.
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kIronIngot), 1);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kDagger), 1);
}

}  // namespace
}  // namespace varn
