// Ageing and recharging: food rotting in the backpack, on the floor and in
// the equipment, torches burning out, fading weapon experience caught up
// lazily, strange and corrupting carried items, unpaid wares carried out of
// a shop, and the recharge of self-recharging items.
#include "items/item_ageing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "state/game_state.h"
#include "tests/items/item_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

// Drives item ageing by moving the turn counter and steering the random generator. Items are
// stamped with the current turn, the counter is moved on, and an ageing call then makes up the
// turns between the stamp and the counter. Where a roll matters, PrimeDraws first brings the
// generator to a state whose next draws are the wanted ones, so nothing may draw between it and
// the ageing call. Comparing generator states before and after a call shows whether it drew at
// all. The later tests cover what carried items do each turn, theft from shops and recharging.
bool SameGenerator(const RandomGeneratorState& a, const RandomGeneratorState& b) {
  return a.permutation == b.permutation && a.output_index == b.output_index && a.mixing_index == b.mixing_index;
}

// Gives the tests a common start: a map of plain floor, turn 100 and a PC without skills. The
// helpers build items, fix the coming rolls and let a turn pass.
class ItemAgeing : public test::ItemTest {
 protected:
  void SetUp() override {
    // The base fixture has to come first, since the lines below change the game state it sets up.
    ItemTest::SetUp();
    Floor(0, 0, MapWidth - 1, MapRows() - 1);
    // Several tests count from this turn, for example the pile that is left alone from 100 to
    // 1100.
    Game.Vitals.turnCounter = 100;
    ClearPCSkills();  // no Food preservation unless a test learns it
  }

  static std::string Messages() { return GetCapturedMessages(); }

  // An item made this turn.
  static std::unique_ptr<Item> Fresh(int kind, int64_t pieces = 1, int status = 1) {
    std::unique_ptr<Item> item = Known(kind, pieces, status);
    item->status_known = 0;  // named without its status word
    // An older stamp would leave several turns to make up, and with them more rolls than a test
    // has primed.
    item->time_stamp = Game.Vitals.turnCounter;
    return item;
  }

  // Moves the generator on until the next draws satisfy `upcoming` (tried
  // on a copy of the state), so that one turn's rolls are known.
  static void PrimeDraws(const std::function<bool()>& upcoming) {
    for (int tries = 0; tries < 1'000'000; ++tries) {
      // The predicate draws from the live generator, so the state is saved first and put back
      // whether it fits or not. On success the caller's next draws therefore repeat exactly those
      // the predicate saw.
      const RandomGeneratorState state = GetRandomGeneratorState();
      const bool fits = upcoming();
      SetRandomGeneratorState(state);
      if (fits) return;
      // Moves the generator on by one draw; the value itself is not used.
      Random(2);
    }
    // FAIL returns from this helper only. The test goes on, with the failure recorded.
    FAIL() << "no generator state gives the draws";
  }

  // One turn passes for everything the PC carries.
  static void CarryOneTurn() {
    // The counter must move before the ageing call, or no time would have passed since the stamp.
    ++Game.Vitals.turnCounter;
    AgeCarriedItems();
  }

  // Returns a borrowed pointer, or null for an empty square. The first item hangs on the node
  // after the head.
  static Item* FirstAt(int x, int y) {
    return HasItemsAt(x, y) ? GetItemListAt(x, y)->next->item : nullptr;
  }
};

TEST_F(ItemAgeing, ABlessedAppleGoesOffInThreeStepsAndOnlyRottingFoodsRot) {
  // Worn, every step of the apple is told (with the freshness the apple
  // is known to have had).
  PutItemAtBodyPart(kToolPart, Fresh(kApple, 1, 2));
  // The words are looked for separately from "Your apple" because a word for the freshness may
  // stand elsewhere in the sentence.
  const char* steps[] = {" starts to rot!", " slowly rots away!", " rots away!"};
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    ClearCapturedMessages();
    // Food goes off on a roll of 0 out of 200, so one turn is enough for one step.
    PrimeDraws([] { return Random(200) == 0; });
    ++Game.Vitals.turnCounter;
    AgeEquippedItems();
    EXPECT_TRUE(Contains(Messages(), "Your apple")) << Messages();
    EXPECT_TRUE(Contains(Messages(), steps[step])) << Messages();
    // The third step takes the apple away, so there is an item to look at only after steps 0 and
    // 1.
    if (step < 2) {
      ASSERT_NE(GetItemAtBodyPart(kToolPart), nullptr);
      // The apple starts at status 2, so it has 1 after step 0 and 0 after step 1.
      EXPECT_EQ(GetItemAtBodyPart(kToolPart)->status, 1 - step);
      EXPECT_EQ(GetItemAtBodyPart(kToolPart)->known_to_rot, 1);
    }
  }
  EXPECT_EQ(GetItemAtBodyPart(kToolPart), nullptr);

  // In the backpack a noticed step is told the same way, and three steps
  // take the apple away.
  AddItemToBackpack(Fresh(kApple, 1, 2));
  ClearCapturedMessages();
  // A turn on which the apple does not go off has to pass without a message.
  PrimeDraws([] { return Random(200) != 0; });
  CarryOneTurn();
  EXPECT_EQ(Messages(), "");
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    ClearCapturedMessages();
    // For food in the backpack a second roll decides whether the PC notices. With a perception of
    // 10 it is Random(20) < 10, an even chance. The && makes that draw only after a 0 in the
    // first, the same order as in the turn being primed.
    PrimeDraws([] { return Random(200) == 0 && Random(GetPCAttribute(kPerception) + 10) < GetPCAttribute(kPerception); });
    CarryOneTurn();
    EXPECT_TRUE(Contains(Messages(), step == 0 ? "Your apple starts to rot!" : steps[step])) << Messages();
  }
  EXPECT_TRUE(BackpackIsEmpty());
  EXPECT_TRUE(Contains(Messages(), "Your equipment suddenly seems to weigh less.")) << Messages();
}

TEST_F(ItemAgeing, WhatCannotChangeCatchesUpAtOnceWithoutADraw) {
  // The items are chosen because time does nothing to them: a corpse that never rots, stones that
  // keep their experience, a plain sword and an unlit torch.
  std::unique_ptr<Item> dog = Fresh(kCorpse, 1, 2);
  dog->special = kCuteDog;
  std::unique_ptr<Item> stone = Fresh(kStoneOfTheAges);
  stone->weapon_experience = 5000;
  AddItemToBackpack(std::move(dog));
  AddItemToBackpack(std::move(stone));
  AddItemToBackpack(Fresh(kLongSword));
  PutItemAtBodyPart(kRightHandPart, Fresh(kTorch));  // not lit: it does not burn
  GetItemAtBodyPart(kRightHandPart)->special = 500;
  PutItemAtBodyPart(kNeckPart, Fresh(kStoneOfTheAges));
  GetItemAtBodyPart(kNeckPart)->weapon_experience = 700;
  // Leaves 999,900 turns to make up in a single call.
  Game.Vitals.turnCounter = 1'000'000;
  // Taken after the items are made and placed, so that draws made during the setup cannot count.
  const RandomGeneratorState before = GetRandomGeneratorState();
  AgeCarriedItems();
  EXPECT_TRUE(SameGenerator(before, GetRandomGeneratorState()));
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    // Items are told apart by their id, since their places in the backpack are not assumed.
    const Item* item = GetBackpackItem(n);
    EXPECT_EQ(item->time_stamp, 1'000'000) << item->id;
    if (item->id == kCorpse) {
      EXPECT_EQ(item->status, 2) << "a cute dog's corpse never rots";
    }
    if (item->id == kStoneOfTheAges) {
      EXPECT_EQ(item->weapon_experience, 5000);
    }
  }
  EXPECT_EQ(GetItemAtBodyPart(kRightHandPart)->special, 500);
  EXPECT_EQ(GetItemAtBodyPart(kNeckPart)->weapon_experience, 700);
  EXPECT_EQ(GetItemAtBodyPart(kNeckPart)->time_stamp, 1'000'000);
  EXPECT_EQ(Messages(), "");
}

TEST_F(ItemAgeing, PreservingSavesCarriedFoodButNotFoodOnTheFloor) {
  LearnPCSkill(kSkillFoodPreservation, 100);
  // The roll below compares with 100, so it fits only if the skill really has that value.
  ASSERT_EQ(GetPCSkill(kSkillFoodPreservation), 100);
  // The turn's rolls: the food goes off, and the Food preservation check
  // passes.
  const auto rot_then_pass = [] { return Random(200) == 0 && Random(120) + 1 <= 100; };

  AddItemToBackpack(Fresh(kApple, 1, 2));
  PrimeDraws(rot_then_pass);
  CarryOneTurn();
  // The rot roll came up, yet the status is still 2: the skill check saved the apple.
  EXPECT_EQ(GetBackpackItem(0)->status, 2);

  AddItemAt(Game.Vitals.x + 1, Game.Vitals.y, Fresh(kApple, 1, 2));
  // The carried apple has used up its draws, so the generator is primed anew. The same two values
  // on the floor do cost a step, from 2 to 1, because the skill is not applied there.
  PrimeDraws(rot_then_pass);
  ++Game.Vitals.turnCounter;
  AgeItemsNearPC();
  ASSERT_NE(FirstAt(Game.Vitals.x + 1, Game.Vitals.y), nullptr);
  EXPECT_EQ(FirstAt(Game.Vitals.x + 1, Game.Vitals.y)->status, 1);
  EXPECT_EQ(FirstAt(Game.Vitals.x + 1, Game.Vitals.y)->known_to_rot, 0) << "nobody noticed";
}

TEST_F(ItemAgeing, UnpaidFoodAndCookedFoodAreSpared) {
  // At status 0 the next step would remove the meat, so its presence alone tells whether it went
  // off.
  std::unique_ptr<Item> unpaid = Fresh(kPieceOfRawMeat, 1, 0);
  unpaid->unpaid = 1;
  AddItemToBackpack(std::move(unpaid));
  PrimeDraws([] { return Random(200) == 0; });
  CarryOneTurn();
  ASSERT_FALSE(BackpackIsEmpty());
  // Clears the backpack, so that the next primed draws belong to the cooked meat.
  DeleteItemFromBackpack(GetBackpackItem(0));

  // Cooked, the food also needs Random(5) to be 0.
  std::unique_ptr<Item> cooked = Fresh(kPieceOfRawMeat, 1, 0);
  cooked->cooked = 1;
  AddItemToBackpack(std::move(cooked));
  // The first roll says rot and the second spares the meat. Both together come up about once in
  // 1,000 states.
  PrimeDraws([] { return Random(200) == 0 && Random(5) != 0; });
  CarryOneTurn();
  EXPECT_FALSE(BackpackIsEmpty());
  PrimeDraws([] { return Random(200) == 0 && Random(5) == 0; });
  CarryOneTurn();
  EXPECT_TRUE(BackpackIsEmpty());
}

TEST_F(ItemAgeing, RottenFoodVanishesFromAPileAndTheOthersStay) {
  const int x = Game.Vitals.x + 1;
  const int y = Game.Vitals.y;
  AddItemAt(x, y, Fresh(kLongSword));
  AddItemAt(x, y, Fresh(kApple, 1, 0));
  AddItemAt(x, y, Fresh(kPieceOfRawMeat, 1, 0));
  // Two foods are in the pile and each needs its own 0, a chance of 1 in 40,000, still well within
  // the million tries. The sword draws nothing.
  PrimeDraws([] { return Random(200) == 0 && Random(200) == 0; });
  ++Game.Vitals.turnCounter;
  AgeItemsNearPC();
  ASSERT_TRUE(HasItemsAt(x, y));
  EXPECT_EQ(CountItemStacksAt(x, y), 1);
  EXPECT_EQ(FirstAt(x, y)->id, kLongSword);

  // A pile of rotten food alone leaves an empty square behind.
  AddItemAt(x, y + 1, Fresh(kApple, 1, 0));
  PrimeDraws([] { return Random(200) == 0; });
  ++Game.Vitals.turnCounter;
  AgeItemsNearPC();
  // When the last item rots away, the square must count as empty, not as a pile with no entries.
  EXPECT_FALSE(HasItemsAt(x, y + 1));
}

TEST_F(ItemAgeing, APileLeftAloneAgesEveryTurnItMissed) {
  // Two equal daggers: one on the floor, left for 1,000 turns, the other
  // aged turn by turn from the same generator state.
  std::unique_ptr<Item> dagger = Fresh(kBloodyDagger);
  dagger->weapon_experience = 4000;
  // Copied before either dagger ages, so both start with the same experience and stamp.
  std::unique_ptr<Item> twin = CopyItem(dagger.get());
  ItemListNode* list = NewItemListNode();
  InsertItemIntoList(list, std::move(twin));
  AddItemAt(Game.Vitals.x, Game.Vitals.y + 1, std::move(dagger));

  const RandomGeneratorState start = GetRandomGeneratorState();
  Game.Vitals.turnCounter = 1100;
  AgeItemsNearPC();
  const Item* left = FirstAt(Game.Vitals.x, Game.Vitals.y + 1);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->time_stamp, 1100);
  // Shows that experience was really lost; without this the comparison at the end could hold for
  // two daggers that never changed.
  EXPECT_LT(left->weapon_experience, 4000);

  // Rewinding gives the twin the same rolls, so the results agree only if the catch-up draws turn
  // by turn in the same way.
  SetRandomGeneratorState(start);
  // Turns 101 to 1100 are the 1,000 turns the pile missed.
  for (int turn = 101; turn <= 1100; ++turn) {
    Game.Vitals.turnCounter = turn;
    AgeItemList(list, 1);
  }
  EXPECT_EQ(list->next->item->weapon_experience, left->weapon_experience);
  // This list belongs to the test and not to the level, so its entries and then its head node are
  // deleted here.
  DeleteItemListEntries(list);
  DeleteItemListNode(list);
}

TEST_F(ItemAgeing, OnlyPilesWithinSightAndOneMoreAgeAndTheMapEdgesHold) {
  // With a sight range of 5 the reach is 6: from column 1 the pile in column 7 still ages and the
  // one in column 8 does not.
  const int reach = GetPCSightRange() + 1;
  Game.Vitals.x = 1;
  // In column 1 of the last row, the reach runs past the left and lower edges of the map, and the
  // ageing has to stop there.
  Game.Vitals.y = MapRows() - 1;
  AddItemAt(0, MapRows() - 1, Fresh(kLongSword));
  AddItemAt(1 + reach, MapRows() - 1, Fresh(kLongSword));
  AddItemAt(2 + reach, MapRows() - 1, Fresh(kLongSword));
  Game.Vitals.turnCounter = 200;
  AgeItemsNearPC();
  EXPECT_EQ(FirstAt(0, MapRows() - 1)->time_stamp, 200);
  EXPECT_EQ(FirstAt(1 + reach, MapRows() - 1)->time_stamp, 200);
  // Out of reach, the pile keeps its old stamp, so it can make up the missed turns later.
  EXPECT_EQ(FirstAt(2 + reach, MapRows() - 1)->time_stamp, 100);
}

TEST_F(ItemAgeing, ALitTorchBurnsItsFuelFasterInTheWilderness) {
  struct Case {
    int level_kind;
    int fuel_before;
    int fuel_after;  // -1: burnt out
  };
  // One turn costs 1 unit of fuel normally and 30 in the wilderness: 31 leaves 1, while 20 is not
  // enough and the torch burns out.
  for (const Case& c : {Case{-1, 20, 19}, Case{-1, 1, -1}, Case{kLevelKindWilderness, 20, -1},
                        Case{kLevelKindWilderness, 31, 1}}) {
    // Joins both inputs in one number that differs for each case; level kind -1 with fuel 20 shows
    // as -80.
    SCOPED_TRACE(c.level_kind * 100 + c.fuel_before);
    SetLevelKind(c.level_kind);
    ClearCapturedMessages();
    std::unique_ptr<Item> torch = Fresh(kTorch);
    torch->lit = 1;
    torch->special = c.fuel_before;
    torch->time_stamp = Game.Vitals.turnCounter;
    PutItemAtBodyPart(kLeftHandPart, std::move(torch));
    ++Game.Vitals.turnCounter;
    AgeEquippedItems();
    if (c.fuel_after < 0) {
      EXPECT_EQ(GetItemAtBodyPart(kLeftHandPart), nullptr);
      EXPECT_TRUE(Contains(Messages(), "Suddenly your torch burns out.")) << Messages();
    } else {
      ASSERT_NE(GetItemAtBodyPart(kLeftHandPart), nullptr);
      EXPECT_EQ(GetItemAtBodyPart(kLeftHandPart)->special, c.fuel_after);
      // Empties the hand for the next case; a torch that burnt out is already gone.
      DeleteItemAtBodyPart(kLeftHandPart);
    }
  }
}

TEST_F(ItemAgeing, CarriedWeaponExperienceFadesAndIsToldWhenItMatters) {
  std::unique_ptr<Item> dagger = Fresh(kBloodyDagger);
  // 140 % of the first lethality step (50) is 70: any loss drops a level.
  dagger->weapon_experience = 70;
  // Setting the experience directly grants no bonus, so the point of damage that the fading takes
  // away is added by hand.
  dagger->me_damage_mod += 1;
  PutItemAtBodyPart(kRightHandPart, std::move(dagger));
  PrimeDraws([] { return Random(2) == 1; });
  ++Game.Vitals.turnCounter;
  AgeEquippedItems();
  const Item* held = GetItemAtBodyPart(kRightHandPart);
  EXPECT_EQ(held->weapon_experience, 69);
  EXPECT_TRUE(Contains(Messages(), "loses its lethality (-1)!")) << Messages();
}

TEST_F(ItemAgeing, StrangeItemsMultiplyDeepDownButNotInTheWilderness) {
  AddItemToBackpack(Fresh(kSi));
  CurrentLevelInfo().DungeonLevel = 70;  // the chance is at least 1 in 1
  // Counted just before the call, so the comparison does not depend on how many pieces the item
  // starts with.
  const int64_t pieces = ListQuantity(GetBackpack());
  UpdateCarriedItemsEachTurn();
  EXPECT_GT(ListQuantity(GetBackpack()), pieces);

  SetLevelKind(kLevelKindWilderness);
  const int64_t later = ListQuantity(GetBackpack());
  UpdateCarriedItemsEachTurn();
  EXPECT_EQ(ListQuantity(GetBackpack()), later);
}

TEST_F(ItemAgeing, CorruptingItemsCorruptTheCarrier) {
  AddItemToBackpack(Fresh(kCrownOfChaos));
  const int64_t before = Game.Corruption.corruptionPoints;
  // The corruption of a single turn is not fixed here; the test asks only that 40 turns add up to
  // something.
  for (int turn = 0; turn < 40; ++turn) UpdateCarriedItemsEachTurn();
  EXPECT_GT(Game.Corruption.corruptionPoints, before);
}

TEST_F(ItemAgeing, UnpaidWaresCarriedOutOfAShopAreStolen) {
  EXPECT_EQ(StealUnpaidItems(), 0) << "an empty backpack";
  AddItemToBackpack(Fresh(kLongSword));
  EXPECT_EQ(StealUnpaidItems(), 0) << "nothing unpaid";

  const int start = Game.Misc.alignment;
  std::unique_ptr<Item> wares = Fresh(kLongSword, 4);
  // Makes sure the four swords are worth enough to reach the limit of 50.
  ASSERT_GE(ItemValue(wares.get()) * 4, 50);
  wares->unpaid = 1;
  wares->special2 = 7;  // keeps it apart from the paid sword
  AddItemToBackpack(std::move(wares));
  // The result is 1 for a stack of four, so pieces are not what it counts.
  EXPECT_EQ(StealUnpaidItems(), 1);
  for (int n = 0; n < BackpackEntryCount(); ++n) EXPECT_EQ(GetBackpackItem(n)->unpaid, 0);
  const int after_theft = Game.Misc.alignment;
  Game.Misc.alignment = start;
  // Works out the expected alignment with the game's own function from the same start, rather than
  // assuming a plain subtraction.
  ChangePCAlignment(-50);
  EXPECT_EQ(after_theft, Game.Misc.alignment) << "a stack costs at most 50";
  EXPECT_LT(after_theft, start);

  // A huge stack of rings cannot overflow the cost.
  Game.Misc.alignment = start;
  // At a value above 100 each, the plain product exceeds the 64-bit range: a hundredth of the
  // maximum times 101 is already too much.
  std::unique_ptr<Item> heap = Fresh(kRingOfLuck, std::numeric_limits<int64_t>::max() / 100);
  ASSERT_GT(ItemValue(heap.get()), 100);
  heap->unpaid = 1;
  AddItemToBackpack(std::move(heap));
  EXPECT_EQ(StealUnpaidItems(), 1);
  // The same alignment as after the first theft shows that the limit of 50 holds here too.
  EXPECT_EQ(Game.Misc.alignment, after_theft);
}

TEST_F(ItemAgeing, AStaffRechargesFasterInHandAndAdvancesByWholeTurns) {
  std::unique_ptr<Item> staff = Fresh(kStaffOfStrength);
  Game.CurrentPointInTime = 500'000;
  StartItemRecharge(staff.get(), kRightHandPart, 1);
  const int64_t in_hand = staff->recharge_end_turn - staff->recharge_start_turn;
  ASSERT_GT(in_hand, 0);
  // One turn is 1,000 units of game time, so both ends of a recharge describe the same moment.
  EXPECT_EQ(staff->recharge_end_time - staff->recharge_start_time, in_hand * 1000);
  StartItemRecharge(staff.get(), kBackpackSource, 1);
  // From the backpack the recharge takes twice as many turns as in the hand.
  EXPECT_EQ(staff->recharge_end_turn - staff->recharge_start_turn, 2 * in_hand);

  const int32_t turn = staff->recharge_end_turn;
  const int64_t time = staff->recharge_end_time;
  AdvanceItemRecharge(staff.get(), 5);
  // Five turns come off the end turn and 5,000 units off the end time, which keeps the two in
  // step.
  EXPECT_EQ(staff->recharge_end_turn, turn - 5);
  EXPECT_EQ(staff->recharge_end_time, time - 5000);

  // Not recharging, or not rechargeable: left alone.
  std::unique_ptr<Item> idle = Fresh(kStaffOfStrength);
  AdvanceItemRecharge(idle.get(), 5);
  // An end of -1 means no recharge is running; it must not be counted down to -6.
  EXPECT_EQ(idle->recharge_end_turn, -1);
  EXPECT_EQ(idle->recharge_end_time, -1);
  std::unique_ptr<Item> sword = Fresh(kLongSword);
  // The fields look like a running recharge, but a long sword is not of a rechargeable kind, so
  // they stay as they are.
  sword->recharge_end_turn = 900;
  sword->recharge_start_turn = 100;
  AdvanceItemRecharge(sword.get(), 5);
  EXPECT_EQ(sword->recharge_end_turn, 900);
  // A null item is accepted and nothing happens.
  AdvanceItemRecharge(nullptr, 5);
}

}  // namespace
}  // namespace varn
