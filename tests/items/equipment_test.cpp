// Equipment slots and the backpack: weights, luck, the fit rules and slot
// filters, merging and taking pieces, the best item of a kind, and the GIVD
// chunk with its refusals.
#include "items/equipment.h"

#include <gtest/gtest.h>

#include <string>

#include "core/random.h"
#include "data/item_kinds.h"
#include "items/item_chunks.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/items/item_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"

namespace varn {
namespace {

using test::ItemTest;
using test::LiteralPattern;
using test::MemorySink;
using test::MemorySource;
using test::QuietFailure;

// The tests work on the one global set of slots and backpack that the equipment functions share.
// Items go in by ownership transfer and are reached afterwards through raw pointers, which several
// tests use to edit a stored item in place. A slot must be emptied before it is filled again,
// which explains the deletions between steps. The chunk tests free the equipment between saving
// and loading, and the closing test expects misuse to end the process.
TEST_F(ItemTest, AGirdleOfWeightWeighsByItsStatusOnlyAtTheGirdle) {
  for (auto [status, weight] : {std::pair{2, 200}, {1, 400}, {0, 600}}) {
    SCOPED_TRACE(status);
    PutItemAtBodyPart(kGirdlePart, Known(kGirdleOfWeight, 1, status));
    EXPECT_EQ(EquipmentWeight(), weight);
    EXPECT_EQ(CarriedWeight(), weight);
    // Needed before the next round, since putting an item into an occupied slot stops the game.
    DeleteItemAtBodyPart(kGirdlePart);
  }
  AddItemToBackpack(Known(kGirdleOfWeight, 1, 0));
  // Carried in the backpack, the girdle weighs 40 even with status 0, which would make it 600 when
  // worn.
  EXPECT_EQ(CarriedWeight(), 40);
  EXPECT_EQ(WeightAtBodyPart(kBackpackSource), 40);
}

TEST_F(ItemTest, LuckWithoutSourcesIsZeroAfterOneDraw) {
  // A base Mana of 1 makes the Mana bonus to luck as rare as possible.
  Game.Attributes.base[kMana] = 1;
  const RandomGeneratorState start = GetRandomGeneratorState();
  const int roll = Random(100);
  const RandomGeneratorState after_one = GetRandomGeneratorState();
  ASSERT_GE(roll, 1) << "the seed must not make the Mana test pass";
  // Rewinds the generator, so RollLuck draws the very number that roll holds and the check above
  // applies to it.
  SetRandomGeneratorState(start);
  EXPECT_EQ(RollLuck(), 0);
  const RandomGeneratorState after_luck = GetRandomGeneratorState();
  // Equal permutation and output index mean that RollLuck took exactly one number from the
  // generator, as the single Random call did.
  EXPECT_EQ(after_luck.permutation, after_one.permutation);
  EXPECT_EQ(after_luck.output_index, after_one.output_index);
  EXPECT_EQ(RollBadLuck(), 0);
  // A worn ring of luck counts three times in the range of the roll.
  PutItemAtBodyPart(kRightRingPart, Known(kRingOfLuck));
  EXPECT_EQ(CountWornItemsWithProperty(kPropertyLucky), 1);
  int most = 0;
  // The largest of 200 rolls is kept, so that the top of the range is all but certain to turn up.
  for (int k = 0; k < 200; ++k) most = std::max(most, RollLuck());
  EXPECT_GE(most, 2);  // Random(1 + 2): the ring alone reaches 2
  EXPECT_LE(most, 4);  // and the rare Mana bonus little more
}

// The two functions are not opposites. A torch in the left hand or a ring in the tool slot is
// false for both: it does not belong there, yet it does not stand out either. A sword in the tool
// slot fails the first and is true for the second.
TEST_F(ItemTest, FitRulesSeparateWhatBelongsFromWhatStandsOut) {
  std::unique_ptr<Item> torch = Known(kEverburningTorch);
  std::unique_ptr<Item> ring = Known(kRingOfProtection);
  std::unique_ptr<Item> sword = Known(kLongSword);
  EXPECT_FALSE(ItemFitsBodyPart(torch.get(), kLeftHandPart));
  EXPECT_FALSE(ItemDoesNotFitBodyPart(torch.get(), kLeftHandPart));
  EXPECT_FALSE(ItemFitsBodyPart(ring.get(), kToolPart));
  EXPECT_FALSE(ItemDoesNotFitBodyPart(ring.get(), kToolPart));
  EXPECT_FALSE(ItemFitsBodyPart(sword.get(), kToolPart));
  EXPECT_TRUE(ItemDoesNotFitBodyPart(sword.get(), kToolPart));
  EXPECT_TRUE(ItemFitsBodyPart(sword.get(), kRightHandPart));
  EXPECT_TRUE(ItemFitsBodyPart(ring.get(), kLeftRingPart));
  EXPECT_TRUE(ItemDoesNotFitBodyPart(ring.get(), kHeadPart));
}

// The filter of one missile slot follows from what lies in the other: arrows call for bows, rocks
// for slings. With both slots empty the weapon slot offers all missile weapons and the ammunition
// slot everything.
TEST_F(ItemTest, TheMissileSlotsOfferWhatTheOtherSlotCallsFor) {
  EXPECT_EQ(BodyPartFilter(kMissileWeaponPart), kCategoryMissileWeapons);
  EXPECT_EQ(BodyPartFilter(kMissilesPart), kFilterAll);
  PutItemAtBodyPart(kMissilesPart, Known(kArrow, 10));
  EXPECT_EQ(BodyPartFilter(kMissileWeaponPart), kFilterBows);
  DeleteItemAtBodyPart(kMissilesPart);
  PutItemAtBodyPart(kMissilesPart, Known(kRock, 10));
  EXPECT_EQ(BodyPartFilter(kMissileWeaponPart), kFilterSlings);
  PutItemAtBodyPart(kMissileWeaponPart, Known(kLongBow));
  // The bow decides this filter although rocks still lie in the missile slot: its own contents do
  // not count.
  EXPECT_EQ(BodyPartFilter(kMissilesPart), kFilterArrows);
  EXPECT_EQ(BodyPartFilter(kHeadPart), kCategoryHelmets);
  EXPECT_EQ(BodyPartFilter(kToolPart), kFilterUsableTools);
}

TEST_F(ItemTest, OneMergePassTakesOnlyTheFirstMatchingStack) {
  for (int status : {1, 2, 0}) AddItemToBackpack(Known(kPotionOfHealing, 1, status));
  AddItemToBackpack(Known(kPotionOfWater));
  // The list now reads healing (1), healing (2), healing (0), water; make
  // the last two healings equal to the first, with water between.
  GetBackpackItem(1)->id = kPotionOfWater;
  // Writing to the stored items keeps their places in the list, so equal stacks can stand apart as
  // the merge needs them.
  GetBackpackItem(3)->id = kPotionOfHealing;
  GetBackpackItem(2)->status = 1;
  GetBackpackItem(3)->status = 1;
  // The list is now healing, water, healing, healing, all three healings with status 1. The first
  // takes in the one at index 2 and grows to 2 pieces; the last is left alone, so three entries
  // remain.
  MergeBackpackStacks();
  ASSERT_EQ(BackpackEntryCount(), 3);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 2);
  EXPECT_EQ(GetBackpackItem(2)->pieces, 1);
}

TEST_F(ItemTest, TheBestItemOfAKindPrefersStatusAndThenTheEquipment) {
  PutItemAtBodyPart(kRightHandPart, Known(kLongSword, 1, 2));
  AddItemToBackpack(Known(kLongSword, 1, 1));
  int source = -1;
  EXPECT_EQ(FindBestCarriedItemOfType(kLongSword, &source), GetItemAtBodyPart(kRightHandPart));
  EXPECT_EQ(source, kRightHandPart);
  // With both swords at status 1 the tie goes to the one in the hand.
  GetItemAtBodyPart(kRightHandPart)->status = 1;
  EXPECT_EQ(FindBestCarriedItemOfType(kLongSword, &source), GetItemAtBodyPart(kRightHandPart));
  // A marker value: when nothing is found, the source must stay untouched, so callers may read it
  // only after a non-null result.
  source = 99;
  EXPECT_EQ(FindBestCarriedItemOfType(kArrow, &source), nullptr);
  EXPECT_EQ(source, 99);
  EXPECT_TRUE(CarriesItemOfType(kLongSword));
  // Two swords are carried, one in hand and one in the backpack, but their glyph is listed once.
  EXPECT_EQ(CarriedItemGlyphs(), "(");
}

TEST_F(ItemTest, TakingTheLastPieceFromASlotEmptiesIt) {
  PutItemAtBodyPart(kLeftHandPart, Known(kLongSword));
  std::unique_ptr<Item> taken = TakeOneItemFromCarried(GetItemAtBodyPart(kLeftHandPart), kLeftHandPart);
  EXPECT_EQ(taken->pieces, 1);
  EXPECT_EQ(taken->id, kLongSword);
  EXPECT_EQ(GetItemAtBodyPart(kLeftHandPart), nullptr);
  AddItemToBackpack(Known(kArrow, 5));
  // From a stack only one piece is split off, 5 becoming 4, and the entry stays. Assigning the
  // result frees the sword taken before.
  taken = TakeOneItemFromCarried(GetBackpackItem(0), kBackpackSource);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 4);
  std::unique_ptr<Item> reward = Known(kLongSword);
  // Both flags must be gone once the item is in the backpack, so they cannot follow it around as a
  // carried possession.
  reward->flags |= kItemReward | kItemFixture;
  AddItemToBackpack(std::move(reward));
  EXPECT_EQ(GetBackpackItem(0)->flags & (kItemReward | kItemFixture), 0u);
}

TEST_F(ItemTest, TheStartingKitIsKnownButAHurthlingsRingKeepsItsSecret) {
  Game.Identity.race = kHurthling;
  std::unique_ptr<Item> ring = Known(kRingOfProtection, 1, 0);
  // Known returns an identified item, so the knowledge is taken away by hand to give
  // IdentifyStartingKit something to do.
  ring->known = 0;
  PutItemAtBodyPart(kRightRingPart, std::move(ring));
  std::unique_ptr<Item> potion = Known(kPotionOfHealing, 1, 0);
  potion->known = 0;
  AddItemToBackpack(std::move(potion));
  IdentifyStartingKit();
  EXPECT_EQ(GetItemAtBodyPart(kRightRingPart)->status, 0);
  EXPECT_EQ(GetItemAtBodyPart(kRightRingPart)->known, 0);
  // The potion is not only identified but raised from status 0 to 1, while the ring keeps both its
  // status and its secret.
  EXPECT_EQ(GetBackpackItem(0)->status, 1);
  EXPECT_EQ(GetBackpackItem(0)->known, 1);
  // Neither the ring nor the potion counts as something to zap; the wand added next does.
  EXPECT_TRUE(HasNothingToZap(false));
  AddItemToBackpack(Known(kWandOfFire));
  EXPECT_FALSE(HasNothingToZap(false));
}

TEST_F(ItemTest, EquipmentRoundTripsThroughGivdAndATorchInHandIsLitAgain) {
  PutItemAtBodyPart(kLeftHandPart, Known(kEverburningTorch));
  GetItemAtBodyPart(kLeftHandPart)->lit = 0;  // as saved before it was lit
  AddItemToBackpack(Known(kEverburningTorch, 2));
  AddItemToBackpack(Known(kArrow, 7));
  MemorySink sink;
  ASSERT_TRUE(SaveEquipmentChunk(sink));
  // Emptied first, so whatever is found after loading can only have come from the chunk.
  FreeEquipment();
  MemorySource source(sink.bytes);
  ASSERT_TRUE(LoadEquipmentChunk(source));
  // The loader must stop exactly at the end of the chunk, or whatever followed it in a file would
  // be read from the wrong place.
  EXPECT_EQ(source.position(), sink.bytes.size());
  ASSERT_NE(GetItemAtBodyPart(kLeftHandPart), nullptr);
  EXPECT_EQ(GetItemAtBodyPart(kLeftHandPart)->lit, 1);
  ASSERT_EQ(BackpackEntryCount(), 2);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 7);  // the arrows come before the tools
  // Only the torch in the hand is lit by loading; those in the backpack stay as they were.
  EXPECT_EQ(GetBackpackItem(1)->lit, 0);
  MemorySink again;
  ASSERT_TRUE(SaveEquipmentChunk(again));
  FreeEquipment();
  // An empty equipment: fifteen empty slots and no backpack entry.
  std::string empty = "GIVD" + std::string("\x01\x00\x00\x00", 4) + std::string(16 * 4, '\0');
  // The 72 bytes are the tag, the version and sixteen zero words, one for each of the fifteen
  // slots and one for the backpack count.
  MemorySource empty_source(empty);
  ASSERT_TRUE(LoadEquipmentChunk(empty_source));
  EXPECT_FALSE(WearsAnything());
  EXPECT_TRUE(BackpackIsEmpty());
}

TEST_F(ItemTest, AGivdChunkTheGameCouldNotHaveWrittenIsRefused) {
  std::string error;
  std::string wrong_version = "GIVD" + std::string("\x02\x00\x00\x00", 4);
  MemorySource version_source(wrong_version);
  EXPECT_FALSE(LoadEquipmentChunk(version_source, &error));
  EXPECT_EQ(error, "Found chunk 'GIVD' with invalid version 2.");
  PutItemAtBodyPart(kHeadPart, Known(kHornedHelmet));
  MemorySink sink;
  ASSERT_TRUE(SaveEquipmentChunk(sink));
  FreeEquipment();
  std::string bytes = sink.bytes;
  // Two bytes of 0x7F give 127 * 256 + 127 = 32639, the number the error message must name.
  bytes[20] = 0x7F;  // the helmet's kind, far outside the table
  bytes[21] = 0x7F;
  MemorySource bad_source(bytes);
  EXPECT_FALSE(LoadEquipmentChunk(bad_source, &error));
  EXPECT_EQ(error, "The file holds an item of unknown kind 32639.");
  // A refused chunk leaves no item behind in the slots.
  EXPECT_FALSE(WearsAnything());
  // Cuts the intact bytes, not the altered copy, so the missing end is the only reason for the
  // refusal.
  MemorySource short_source(sink.bytes.substr(0, 40));
  EXPECT_FALSE(LoadEquipmentChunk(short_source, &error));
}

// GoogleTest runs suites whose names end in DeathTest before the others.
class EquipmentDeathTest : public ItemTest {};

TEST_F(EquipmentDeathTest, MisuseOfTheSlotsStopsTheGame) {
  PutItemAtBodyPart(kHeadPart, Known(kHornedHelmet));
  // The statement runs in a child process that must exit with code 1 and print the text. The
  // parent's slots do not change, so every check below starts with just the helmet worn. The outer
  // parentheses keep the comma expression a single macro argument.
  EXPECT_EXIT((QuietFailure(), PutItemAtBodyPart(kHeadPart, Known(kHornedHelmet))), testing::ExitedWithCode(1),
              LiteralPattern("Body part #0 is already in use."));
  // Fifteen slots are numbered 0 to 14, so 15 is the first illegal one.
  EXPECT_EXIT((QuietFailure(), GetItemAtBodyPart(15)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to get an item from an illegal bodypart (15)."));
  EXPECT_EXIT((QuietFailure(), DeleteItemAtBodyPart(3)), testing::ExitedWithCode(1),
              LiteralPattern("No item to delete at body part #3."));
  EXPECT_EXIT((QuietFailure(), StatusAtBodyPart(3)), testing::ExitedWithCode(1),
              LiteralPattern("No item with any status at body part #3."));
  EXPECT_EXIT((QuietFailure(), RemoveItemFromBodyPart(4)), testing::ExitedWithCode(1),
              LiteralPattern("No item to remove at bodypart 4."));
}

}  // namespace
}  // namespace varn
