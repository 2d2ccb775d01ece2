// The crafting class powers: recharging wands (the charges a wand takes, the
// drain, the overload, the second try), lifting curses, poisoning potions,
// melting metal into ingots and turning corpses into iron rations.
#include "character/class_power_crafts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "state/level_change_words.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "state/ending_description.h"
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


// Counter and hook live outside the fixture because CountCraftTurn is a free function and cannot
// reach fixture members. They outlive a single test, so SetUp resets both.
int craft_turns = 0;
// What a test wants done during each craft turn, such as interrupting the work or fixing the next
// draw. An empty function means nothing extra happens.
std::function<void()> during_craft;

void CountCraftTurn() {
  ++craft_turns;
  if (during_craft) during_craft();
}

// Tests pack items, run a power through Invoke or InvokeCraft with its keys already typed, and
// then look at messages, backpack and power points. Work of several turns calls back into
// CountCraftTurn on each turn, which lets a test count the turns and step in while the work is
// going on.
class ClassPowerCraftsTest : public test::MultiTurnTest {
 protected:
  void SetUp() override {
    MultiTurnTest::SetUp();
    craft_turns = 0;
    during_craft = nullptr;
    // Must follow the base SetUp, so that this hook is the one in place when a craft begins.
    test::during_action = CountCraftTurn;
    // The maximum is raised far enough for the largest amount used here, 3000, while the current
    // points start at 0 so that each test states what it has to spend.
    AddPCBaseMaxPowerPoints(5000);
    Game.PowerPoints.powerPoints = 0;
  }

  void TearDown() override {
    // Some hooks hold references to local variables of the test that has just ended, so the hook
    // is dropped before the base class tears down.
    during_craft = nullptr;
    MultiTurnTest::TearDown();
  }

  // Gives the item fixed properties in place of whatever it was created with, then returns a
  // pointer into the backpack, which now owns it. The result is null if no entry carries the
  // item's uid afterwards; callers use it unchecked, so they pack stacks that stay apart.
  static Item* Pack(int kind, int64_t pieces = 1, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = test::Stack(kind, pieces);
    item->status = status;
    item->known = 1;
    item->prefix = -1;
    item->suffix = -1;
    // Read before the move, because the local pointer is empty afterwards.
    const int uid = item->uid;
    AddItemToBackpack(std::move(item));
    for (int n = 0; n < BackpackEntryCount(); ++n) {
      if (GetBackpackItem(n)->uid == uid) return GetBackpackItem(n);
    }
    return nullptr;
  }

  static Item* PackWand(int kind, int charges, uint32_t flags = 0) {
    Item* wand = Pack(kind);
    wand->charges = charges;
    wand->flags = flags;
    return wand;
  }

  // Runs the power with the keys typed; whether it took time.
  static bool Invoke(void (*power)(), const std::string& keys) {
    Type(keys);
    Game.PCActionTookTime = 1;
    power();
    return Game.PCActionTookTime != 0;
  }

  // The same for a craft of several turns, which spends them inside (the
  // calling turn pays only for a work of one turn): the turns it took.
  static int InvokeCraft(void (*power)(), const std::string& keys) {
    craft_turns = 0;
    const bool calling_turn = Invoke(power, keys);
    return craft_turns + (calling_turn ? 1 : 0);
  }

  // Moves the generator forward until the next draw with this modulus would give the value. Any
  // draw made in between spoils it, so it has to be called immediately before the draw it is meant
  // for.
  static void DrawNext(int modulus, int value) {
    test::AdvanceUntil([&] { return test::PeekDraws({modulus})[0] == value; });
  }

  // The equipment list draws its columns by the cursor: it needs a screen.
  static void OpenScreenForEquipmentList() {
    // The old windows are freed before the new screen is opened and the windows are built again on
    // it. Tests that call this close the screen themselves.
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
  }

  // Puts a forge under the PC and a hammer in the right hand, the two things melting asks for. The
  // hammer's status matters as well, since a cursed one lowers the yield.
  static void SetUpForge(int hammer_status = kUncursedStatus) {
    PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureForge);
    Wear(kRightHandPart, kWarhammer, hammer_status);
  }
};

// ---- Recharging -----------------------------------------------------------------------------

TEST_F(ClassPowerCraftsTest, ARechargeFillsTheWandToItsBaseAndTaxesTheCasterBeyondIt) {
  // The base is 6: up to 6 charge it, up to 12 drain 1 Mana point in
  // 5 x (t - 6) of 100, beyond that cost t - 6 points.
  struct Case {
    int charges;
    int invested;
    int roll;  // the draw of Random(100); -1 for none
    const char* message;
    int mana;
  };
  // With 0 + 7 charges t is 7 and the risk 5 x 1 = 5 of 100, so a draw of 4 drains and 5 does not.
  // With 2 + 8 it is 5 x 4 = 20, so 19 drains and 20 does not. With 1 + 12, t is 13 and the cost
  // is 7 points, 20 to 13.
  for (const Case& c : {Case{0, 6, -1, "You charge the wand of teleportation.", 20},
                        Case{0, 7, 4, "You are drained by the excessive mana connection between "
                                      "your aura and the wand of teleportation!",
                             19},
                        Case{0, 7, 5, "You charge the wand of teleportation.", 20},
                        Case{2, 8, 19, "You are drained by the excessive", 19},
                        Case{2, 8, 20, "You charge the wand", 20},
                        Case{1, 12, -1, "You greatly overtax your mana reserves!", 13}}) {
    Game.Attributes.base[kMana] = 20;
    Game.Attributes.potential[kMana] = 20;
    Game.PowerPoints.powerPoints = 1000;
    PackWand(kWandOfTeleportation, c.charges);
    // The draw is fixed only in the cases that make one; the others are settled by the number of
    // charges alone.
    if (c.roll >= 0) DrawNext(100, c.roll);
    EXPECT_TRUE(Invoke(RechargeWand, "a" + std::to_string(c.invested) + "\n"));
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.message)) << c.charges << "+" << c.invested << ": " << text;
    EXPECT_EQ(GetPCAttribute(kMana), c.mana) << c.charges << "+" << c.invested;
    // Power is paid for each charge invested, 50 points apiece, even for those that do not fit
    // into the wand: 1 + 12 costs 600 points and still ends at 6 charges.
    EXPECT_EQ(GetPCPowerPoints(), 1000 - 50 * c.invested);
    ASSERT_EQ(BackpackEntryCount(), 1);
    const Item* wand = GetBackpackItem(0);
    EXPECT_EQ(wand->charges, 6);
    EXPECT_NE(wand->flags & kItemRecharged, 0u);
    // Emptying the backpack lets the wand of the next case be found under the letter a again.
    DeleteItemListEntries(GetBackpack());
  }
}

TEST_F(ClassPowerCraftsTest, AnOverloadedWandExplodesWithTheMissingPowerAddedToItsDamage) {
  // The explosion can do at most 2000 + 600 damage, so the bonus of 5000 lets the PC live through
  // it and the exact loss can be measured.
  Game.Vitals.hitPointBonus = 5000;
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  const int hit_points = Game.Vitals.hitPoints;
  Game.PowerPoints.powerPoints = 3000;
  PackWand(kWandOfTeleportation, 0);
  // 100 charges cost 5000 of the 3000 points: the 2000 missing add to 100d6.
  const RandomGeneratorState state = GetRandomGeneratorState();
  int damage = 2000;
  // The hundred dice are rolled here first and the generator is then put back, so the power rolls
  // the same ones. This works only as long as the dice are the first thing it draws.
  for (int die = 0; die < 100; ++die) damage += Random(6) + 1;
  SetRandomGeneratorState(state);
  EXPECT_TRUE(Invoke(RechargeWand, "a100\n"));
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You overload the wand of teleportation!")) << text;
  EXPECT_TRUE(Contains(text, "It explodes in a horrible energy eruption!")) << text;
  EXPECT_EQ(GetPCPowerPoints(), 0);
  EXPECT_EQ(Game.Vitals.hitPoints, hit_points - damage);
  EXPECT_EQ(GetEndingDescription(), "was shredded by an overloaded wand of teleportation");
  EXPECT_EQ(BackpackEntryCount(), 0);
}

TEST_F(ClassPowerCraftsTest, ASecondRechargeOrAForbiddenKindFailsButCostsThePower) {
  struct Case {
    int kind;
    uint32_t flags;
  };
  // The first wand fails because it was recharged before, the second because of its kind. Both pay
  // 3 x 50 = 150 points, keep their single charge and end up marked as recharged, even the one
  // that was not marked at the start.
  for (const Case& c : {Case{kWandOfTeleportation, kItemRecharged}, Case{kWandOfWishing, 0}}) {
    Game.PowerPoints.powerPoints = 500;
    PackWand(c.kind, 1, c.flags);
    EXPECT_TRUE(Invoke(RechargeWand, "a3\n"));
    EXPECT_EQ(Messages(), "You fail.");
    EXPECT_EQ(GetPCPowerPoints(), 350);
    const Item* wand = GetBackpackItem(0);
    EXPECT_EQ(wand->charges, 1) << c.kind;
    EXPECT_NE(wand->flags & kItemRecharged, 0u);
    DeleteItemListEntries(GetBackpack());
  }
}

TEST_F(ClassPowerCraftsTest, NoChargesInvestedAndNoWandChosenCostNoPower) {
  Game.PowerPoints.powerPoints = 500;
  PackWand(kWandOfTeleportation, 2, 0);
  // Enter without a number counts as no charges. The attempt still takes time, but neither power
  // nor charges change and the wand is not marked, so it can still be recharged later.
  EXPECT_TRUE(Invoke(RechargeWand, "a\n"));
  EXPECT_EQ(Messages(), "You stop your attempt to recharge the wand.");
  EXPECT_TRUE(Invoke(RechargeWand, "z"));
  EXPECT_EQ(GetPCPowerPoints(), 500);
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->charges, 2);
  EXPECT_EQ(GetBackpackItem(0)->flags & kItemRecharged, 0u);
}

// ---- Uncursing ------------------------------------------------------------------------------

TEST_F(ClassPowerCraftsTest, UncursingCostsManaOnlyForACurseAndOneMoreForAnArtifact) {
  struct Case {
    int kind;
    int status;
    bool crowned;
    int new_status;
    int mana;
    const char* message;
  };
  // The curse costs 1 point and an artifact 1 more: the cursed axe costs 2, the blessed axe still
  // costs 1, and the dagger without a curse costs nothing. For a crowned PC a lifted curse leaves
  // the item blessed.
  for (const Case& c : {Case{kDagger, kUncursedStatus, false, kUncursedStatus, 20, "You waste your mana."},
                        Case{kDagger, kCursedStatus, false, kUncursedStatus, 19, "silvery"},
                        Case{kDagger, kCursedStatus, true, kBlessedStatus, 19, "silvery"},
                        Case{kDwarvenRuneAxe, kCursedStatus, false, kUncursedStatus, 18, "silvery"},
                        Case{kDwarvenRuneAxe, kBlessedStatus, false, kBlessedStatus, 19, "You waste your mana."}}) {
    OpenScreenForEquipmentList();
    // Mana is filled up in every case, so that the expected value shows the cost of this one call
    // and not of the earlier ones too.
    Game.Attributes.base[kMana] = 20;
    Game.Attributes.potential[kMana] = 20;
    Game.PCIsCrowned = c.crowned ? 1 : 0;
    const Item* item = Wear(kRightHandPart, c.kind, c.status);
    // The equipment list is lettered by body part, so the key is worked out from the number of the
    // part.
    EXPECT_TRUE(Invoke(UncurseItem, std::string(1, static_cast<char>('a' + kRightHandPart))));
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.message)) << c.kind << " " << c.status << ": " << text;
    EXPECT_EQ(GetItemAtBodyPart(kRightHandPart), item);
    EXPECT_EQ(item->status, c.new_status);
    EXPECT_EQ(GetPCAttribute(kMana), c.mana) << c.kind << " " << c.status;
    FreeEquipment();
    InitializeEquipment();
    CloseScreen();
  }
}

TEST_F(ClassPowerCraftsTest, AnItemInTheBackpackIsUncursedWhereItIs) {
  OpenScreenForEquipmentList();
  Item* dagger = Pack(kDagger, 1, kCursedStatus);
  // The list opens on the worn equipment; v switches to the backpack and a picks the dagger there.
  // The old pointer is read afterwards, so the item has to stay in place and not be replaced by a
  // copy.
  EXPECT_TRUE(Invoke(UncurseItem, "va"));
  EXPECT_EQ(dagger->status, kUncursedStatus);
  EXPECT_TRUE(Contains(Messages(), "silvery"));
  CloseScreen();
}

// ---- Poisoning ------------------------------------------------------------------------------

TEST_F(ClassPowerCraftsTest, SomePotionsCannotBePoisoned) {
  struct Case {
    int kind;
    int known;
    const char* message;
  };
  // Each of these attempts takes time although the potion stays what it was. The potion of poison
  // is turned down only because it is recognised; a later test tries one that is not.
  for (const Case& c : {Case{kPotionOfWater, 1, "This doesn't seem to work."},
                        Case{kPotionOfCarrotJuice, 1, "This doesn't seem to work."},
                        Case{kPotionOfPoison, 1, "But this potion is already poisonous!"},
                        Case{kPhialOfDuzodudav, 1, "The phial of Duzodudav is empty."}}) {
    Item* potion = Pack(c.kind);
    potion->known = c.known;
    EXPECT_TRUE(Invoke(PoisonPotion, "a"));
    EXPECT_EQ(Messages(), c.message);
    ASSERT_EQ(BackpackEntryCount(), 1);
    EXPECT_EQ(GetBackpackItem(0)->id, c.kind);
    DeleteItemListEntries(GetBackpack());
  }
}

TEST_F(ClassPowerCraftsTest, PoisoningRefusalsWithoutAPotionOrWithShakingHandsTakeNoTime) {
  EXPECT_FALSE(Invoke(PoisonPotion, ""));
  EXPECT_EQ(Messages(), "You don't have any potions.");
  Pack(kPotionOfHealing);
  // Aborting the choice is free and leaves the potion alone, just like having no potion at all.
  EXPECT_FALSE(Invoke(PoisonPotion, "z"));
  Game.StatusCounters.stun = 5;
  EXPECT_FALSE(Invoke(PoisonPotion, "a"));
  EXPECT_EQ(Messages(), "Your hands shake too much to open the potion.");
  EXPECT_EQ(GetBackpackItem(0)->id, kPotionOfHealing);
}

TEST_F(ClassPowerCraftsTest, OnePotionOfTheStackTurnsIntoAKnownPotionOfPoison) {
  Pack(kPotionOfHealing, 3);
  EXPECT_TRUE(Invoke(PoisonPotion, "a"));
  EXPECT_TRUE(Contains(Messages(), "You turn the "));
  // Only one potion is split off: 3 of healing become 2 of healing and 1 of poison.
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kPotionOfHealing), 2);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kPotionOfPoison), 1);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfPoison));
}

TEST_F(ClassPowerCraftsTest, AnUnrecognisedPotionOfPoisonIsTurnedAgainAndRecognised) {
  // Both the kind and this one potion must be unknown, and Pack marks the potion as known, so its
  // flag is cleared separately below.
  SetItemTypeKnown(kPotionOfPoison, false);
  Item* potion = Pack(kPotionOfPoison);
  potion->known = 0;
  EXPECT_TRUE(Invoke(PoisonPotion, "a"));
  EXPECT_TRUE(Contains(Messages(), "You turn the "));
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->id, kPotionOfPoison);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfPoison));
}

// ---- Melting --------------------------------------------------------------------------------

TEST_F(ClassPowerCraftsTest, AMasterSmithMeltsFourTimesAsFastButForOneTurnAtLeast) {
  SetUpForge();
  // Melting takes one turn for each stone of weight, and from level 12 a quarter of that. Three
  // quarrels take 3 turns at level 11; at level 12 the quarter rounds down to 0 and is raised to
  // 1.
  for (const auto& [level, turns] : {std::pair{12, 1}, std::pair{11, 3}}) {
    Game.Vitals.level = level;
    Pack(kDarkElvenQuarrel, 3);
    // The key a marks the stack and z ends the marking.
    EXPECT_EQ(InvokeCraft(MeltDownItems, "az"), turns) << level;
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "You begin to melt down items.")) << text;
    EXPECT_TRUE(Contains(text, "You fail to create sufficient metal to form an ingot.")) << text;
    EXPECT_EQ(BackpackEntryCount(), 0);
    EXPECT_EQ(PCInLongAction(), 0);
  }
}

TEST_F(ClassPowerCraftsTest, AWeightBeyondThirtyTwoBitsMeltsForTheLongestCountNotANegativeOne) {
  SetUpForge();
  // Level 11 keeps the work at full length. A quarter of 3,000,000,000 would be 750,000,000, which
  // fits into 32 bits and would not touch the limit.
  Game.Vitals.level = 11;
  Pack(kIronIngot, 30'000'000);  // 3,000,000,000 stones
  int turns_asked = 0;
  // The turn in progress has already been taken off the counter, so 1 is added to get the number
  // asked for. The interruption then stops the work at once instead of letting it run through
  // billions of turns.
  during_craft = [&] {
    turns_asked = MultiTurnState().MultiTurnActionTurnsLeft + 1;
    MultiTurnState().MultiTurnActionInterrupted = 1;
  };
  // The last key, n, declines to carry on after the interruption, so all the ingots are still
  // there below.
  InvokeCraft(MeltDownItems, "azn");
  EXPECT_EQ(turns_asked, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kIronIngot), 30'000'000);
}

TEST_F(ClassPowerCraftsTest, TheMetalDependsOnTheBlessingsAndTheSmithingCheck) {
  // 200 stones give 180; a failed check halves it below one ingot.
  SetUpForge(kBlessedStatus);
  for (bool won : {true, false}) {
    // Skills carry over from one pass to the next, so they are cleared before the pass that has to
    // fail.
    ClearPCSkills();
    if (won) LearnPCSkill(kSkillSmithing, 100);
    Pack(kDagger, 20, kBlessedStatus);
    during_craft = [won] {
      // The check is rolled when the work ends, so its draw is fixed on the last turn. The lowest
      // draw wins with the learned skill: 180 stones make one ingot of 100. The highest fails: 90
      // stones make none, and the daggers are lost all the same.
      if (MultiTurnState().MultiTurnActionTurnsLeft == 0) DrawNext(100, won ? 0 : 99);
    };
    EXPECT_EQ(InvokeCraft(MeltDownItems, "az"), 200);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "You finish your work.")) << text;
    EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kDagger), 0);
    EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kIronIngot), won ? 1 : 0);
    if (won) {
      EXPECT_TRUE(Contains(text, "You create one new ingot.")) << text;
      EXPECT_EQ(GetBackpackItem(0)->status, kBlessedStatus);
    } else {
      EXPECT_TRUE(Contains(text, "You fail to create sufficient metal to form an ingot.")) << text;
    }
    DeleteItemListEntries(GetBackpack());
  }
}

TEST_F(ClassPowerCraftsTest, CursesCostMetalAndMeltedUnknownItemsGiveAnUnknownIngotBelowLevel25) {
  // 2000 stones: 1800, x 7/10 for the cursed hammer, x 9/10 for the
  // uncursed daggers = 1134, halved by the unlearned Smithing = 567.
  SetUpForge(kCursedStatus);
  for (const auto& [level, known] : {std::pair{24, 0}, std::pair{25, 1}}) {
    Game.Vitals.level = level;
    // The two stacks differ in status and so stay apart, which is why both a and b are marked. One
    // uncursed stack among them is enough for the x 9/10.
    Pack(kDagger, 150, kUncursedStatus)->known = 0;
    Pack(kDagger, 50, kBlessedStatus)->known = 0;
    InvokeCraft(MeltDownItems, "abz");
    // An ingot takes 100 stones, so 567 give five and the remaining 67 are lost.
    EXPECT_TRUE(Contains(Messages(), "You forge 5 ingots."));
    ASSERT_EQ(BackpackEntryCount(), 1);
    const Item* ingots = GetBackpackItem(0);
    EXPECT_EQ(ingots->id, kIronIngot);
    EXPECT_EQ(ingots->pieces, 5);
    EXPECT_EQ(ingots->status, kUncursedStatus);
    EXPECT_EQ(ingots->known, known) << level;
    DeleteItemListEntries(GetBackpack());
  }
}

TEST_F(ClassPowerCraftsTest, MeltingRefusals) {
  struct Case {
    bool forge;
    bool hammer;
    std::function<void()> pack;
    std::string keys;
    const char* message;
    bool took_time;
  };
  // A missing forge, a missing hammer or an empty selection is refused for free. An artifact,
  // mixed materials or an unsuitable material is found only after the items are marked, and then
  // the action has taken time. In none of the cases does the work begin.
  const Case cases[] = {
      {false, true, [] { Pack(kDagger); }, "", "You need a forge to melt items.", false},
      {true, false, [] { Pack(kDagger); }, "", "You need a hammer to melt items.", false},
      {true, true, [] { Pack(kDagger); }, "z", "", false},
      {true, true, [] { Pack(kDwarvenRuneAxe); }, "az", "You can't melt down the dwarven rune axe",
       true},
      {true, true, [] { Pack(kDagger); Pack(kElvenChainMail); }, "abz",
       "You must select items from one material only.", true},
      {true, true, [] { Pack(kRingOfProtection); }, "az", "This material is not suitable.", true},
  };
  for (const Case& c : cases) {
    if (c.forge) PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureForge);
    if (c.hammer) Wear(kRightHandPart, kWarhammer);
    c.pack();
    const int entries = BackpackEntryCount();
    EXPECT_EQ(Invoke(MeltDownItems, c.keys), c.took_time) << c.message;
    const std::string text = Messages();
    // Only the beginning is compared, as the text about the axe goes on after the name. An empty
    // expectation would match anything this way, so the next check makes sure that the text is
    // then empty too.
    EXPECT_EQ(text.substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(text.empty(), std::string(c.message).empty()) << text;
    EXPECT_EQ(BackpackEntryCount(), entries);
    EXPECT_EQ(craft_turns, 0);
    DeleteItemListEntries(GetBackpack());
    FreeEquipment();
    InitializeEquipment();
    // Forge, equipment and backpack are all cleared, since a forge or hammer left behind would
    // hide the refusal a later case looks for.
    PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureNone);
  }
}

TEST_F(ClassPowerCraftsTest, MeltingCutShortOrOfPiecesLostMeanwhileUsesOnlyWhatIsThere) {
  SetUpForge(kBlessedStatus);
  LearnPCSkill(kSkillSmithing, 100);
  Item* few = Pack(kDagger, 3);
  // The work is interrupted on its first turn and n declines to go on, so nothing has been melted
  // yet and all three daggers remain.
  during_craft = [] { MultiTurnState().MultiTurnActionInterrupted = 1; };
  InvokeCraft(MeltDownItems, "azn");
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kDagger), 3);
  EXPECT_FALSE(Contains(Messages(), "You finish your work."));
  // Two stacks marked; one is gone when the work is done: only the other
  // counts, 150 x 9 / 10 = 135 stones, one ingot.
  Pack(kDagger, 15, kBlessedStatus);
  during_craft = [few] {
    if (MultiTurnState().MultiTurnActionTurnsLeft == 0) {
      // The marked stack vanishes on the last turn, after it was chosen and before the metal is
      // counted, so the power must not rely on the pointers it took at the start. The winning draw
      // then keeps the 135 stones from being halved below one ingot.
      DeleteItemFromBackpack(few);
      DrawNext(100, 0);
    }
  };
  InvokeCraft(MeltDownItems, "abz");
  EXPECT_TRUE(Contains(Messages(), "You create one new ingot."));
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kDagger), 0);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kIronIngot), 1);
}

// ---- Iron rations ---------------------------------------------------------------------------

TEST_F(ClassPowerCraftsTest, ACorpseBecomesAnIronRationAfterTwelveTurns) {
  Pack(kCorpse, 2);
  // One of the two corpses is used up for one ration, and the work takes 12 turns.
  EXPECT_EQ(InvokeCraft(MakeIronRation, "a"), 12);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You begin to turn the ")) << text;
  EXPECT_TRUE(Contains(text, "You finish your iron ration.")) << text;
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kCorpse), 1);
  ASSERT_EQ(test::PiecesOfKind(GetBackpack(), kIronRation), 1);
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    const Item* item = GetBackpackItem(n);
    if (item->id != kIronRation) continue;
    EXPECT_EQ(item->known, 1);
    EXPECT_EQ(item->status, kCursedStatus);  // both Cooking checks fail unlearned
  }
}

TEST_F(ClassPowerCraftsTest, AnInterruptedIronRationKeepsTheCorpse) {
  Pack(kCorpse);
  during_craft = [] { MultiTurnState().MultiTurnActionInterrupted = 1; };
  // The corpse is taken only when the work is finished, so stopping early loses the turns but not
  // the corpse, and the long action has to be ended as well.
  InvokeCraft(MakeIronRation, "an");
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kCorpse), 1);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kIronRation), 0);
  EXPECT_EQ(PCInLongAction(), 0);
}

TEST_F(ClassPowerCraftsTest, IronRationRefusalsTakeNoTime) {
  EXPECT_FALSE(Invoke(MakeIronRation, ""));
  EXPECT_EQ(Messages(), "You need something edible to be able to turn it into an iron ration.");
  // A ration is edible, so it gets past the first refusal and is turned down only once it is
  // chosen, for not being a corpse.
  Pack(kIronRation);
  EXPECT_FALSE(Invoke(MakeIronRation, "a"));
  EXPECT_EQ(Messages(), "Only corpses can be turned into iron rations.");
  EXPECT_FALSE(Invoke(MakeIronRation, "z"));
  EXPECT_EQ(craft_turns, 0);
}

// ---- Sanctifying ----------------------------------------------------------------------------

TEST_F(ClassPowerCraftsTest, OnlyWaterIsBlessedButEveryTryStartsTheTimer) {
  // Clearing status_known lets the test see that blessing also reveals the status. With two
  // potions in the stack it shows too that just one of them is blessed.
  Pack(kPotionOfWater, 2)->status_known = 0;
  EXPECT_TRUE(Invoke(SanctifyPotion, "a"));
  EXPECT_TRUE(Contains(Messages(), "You bless the "));
  EXPECT_EQ(Game.SanctifyTimer, 300);
  int blessed = 0;
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    const Item* item = GetBackpackItem(n);
    // Pieces are added up and not entries, so a whole stack blessed by mistake would count as 2.
    if (item->status == kBlessedStatus && item->status_known == 1) blessed += static_cast<int>(item->pieces);
  }
  EXPECT_EQ(blessed, 1);
  DeleteItemListEntries(GetBackpack());
  // The timer is set back to 0 so that the 300 at the end can come only from the failed try.
  Game.SanctifyTimer = 0;
  Pack(kPotionOfHealing);
  EXPECT_TRUE(Invoke(SanctifyPotion, "a"));
  EXPECT_TRUE(Contains(Messages(), "You don't manage to infuse any special powers into the "));
  EXPECT_EQ(GetBackpackItem(0)->status, kUncursedStatus);
  EXPECT_EQ(Game.SanctifyTimer, 300);
}

}  // namespace
}  // namespace varn
