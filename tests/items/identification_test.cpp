// Identification and item state, item filters and glyphs, and item
// colours: what knowing a kind does to the items on the level and in the
// backpack, what each filter lets pass, and which colour a pile shows.
#include "items/identification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_colors.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/items/item_fixture.h"
#include "tests/support/death_test.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::ItemTest;
using test::LiteralPattern;
using test::QuietFailure;

// Runs the item code against a small world set up by the item fixture and checks what it reports
// about knowledge, filters, glyphs and colours. Items come from Known, or from Unknown, which
// clears the known field so that a later change to it must come from the code under test. They are
// then moved into a pile on the level or into the backpack and looked at again through the list
// getters. The death test at the end runs its fatal calls in child processes, so the state of the
// test itself survives them.
std::unique_ptr<Item> Unknown(int kind) {
  std::unique_ptr<Item> item = ItemTest::Known(kind);
  item->known = 0;
  return item;
}

TEST_F(ItemTest, IdentifyingAKindReachesEverySquareButTheOneNamed) {
  AddItemAt(5, 8, Unknown(kPotionOfHealing));
  AddItemAt(5, 7, Unknown(kPotionOfHealing));
  AddItemToBackpack(Unknown(kPotionOfHealing));
  std::unique_ptr<Item> potion = Unknown(kPotionOfHealing);
  potion->known = 1;
  // The square named here is skipped although its potion is of the same kind: (5, 8) and the
  // backpack become known, while (5, 7) keeps known at 0.
  IdentifyItemExceptAt(5, 7, potion.get());
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfHealing));
  EXPECT_EQ(ItemName(GetListItem(GetItemListAt(5, 8), 0)), "uncursed potion of healing");
  EXPECT_EQ(GetListItem(GetItemListAt(5, 7), 0)->known, 0);
  EXPECT_EQ(GetBackpackItem(0)->known, 1);
  // Catches up the skipped square from the knowledge of the kind gained above.
  UpdateKnownItemsAt(5, 7, 0);
  EXPECT_EQ(GetListItem(GetItemListAt(5, 7), 0)->known, 1);
  // A long sword's numbers are its own: the kind is only marked identified.
  AddItemAt(6, 6, Unknown(kLongSword));
  std::unique_ptr<Item> sword = Known(kLongSword);
  IdentifyItem(sword.get());
  EXPECT_FALSE(IsItemTypeKnown(kLongSword));
  EXPECT_TRUE(WasItemTypeIdentified(kLongSword));
  EXPECT_EQ(GetListItem(GetItemListAt(6, 6), 0)->known, 0);
  // A known item under the PC teaches its kind.
  AddItemAt(40, 10, Known(kLongSword));
  std::unique_ptr<Item> wand = Known(kWandOfFire);
  wand->known = 1;
  AddItemAt(40, 10, std::move(wand));
  UpdateKnownItemsAt(40, 10, 1);
  EXPECT_TRUE(IsItemTypeKnown(kWandOfFire));
  EXPECT_TRUE(ItemHasFlag(FindItemOfTypeAt(kWandOfFire, 40, 10), kItemChargesKnown));
}

TEST_F(ItemTest, AnAlignedAltarRevealsBlessingsAndHolyWater) {
  PlaceFeature(40, 10, 5);
  CurrentLevelInfo().altar_alignment = 1;  // neutral, like the PC
  std::unique_ptr<Item> water = Known(kPotionOfWater, 1, 2);
  // With both fields cleared, the name expected below can appear only if the call reveals the
  // potion's status of 2.
  water->known = 0;
  water->status_known = 0;
  AddItemAt(40, 10, std::move(water));
  RevealItemStatusOnAlignedAltar();
  const Item* revealed = GetListItem(GetItemListAt(40, 10), 0);
  EXPECT_EQ(ItemName(revealed), "potion of holy water");
}

TEST_F(ItemTest, RechargingLastsUntilBothTheTimeAndTheTurnHavePassed) {
  std::unique_ptr<Item> staff = Known(kStaffOfStrength);
  staff->recharge_end_time = 5000;
  staff->recharge_end_turn = 10;
  // Both ends must be reached: time 5000 at turn 9 still recharges, turn 10 ends it, and going
  // back to time 4999 makes the staff recharge again.
  Game.CurrentPointInTime = 5000;
  Game.Vitals.turnCounter = 9;
  EXPECT_TRUE(IsItemRecharging(staff.get()));
  Game.Vitals.turnCounter = 10;
  EXPECT_FALSE(IsItemRecharging(staff.get()));
  Game.CurrentPointInTime = 4999;
  EXPECT_TRUE(IsItemRecharging(staff.get()));
  // The staff is still recharging at this point, so this answer depends on the item being known
  // and not on its being ready.
  EXPECT_TRUE(IsActivatableItem(staff.get()));
  staff->known = 0;
  EXPECT_FALSE(IsActivatableItem(staff.get()));
  staff->status = 2;
  // Status 2 shortens the recharge to five eighths. The multiplication comes first because the
  // division rounds down: 100 gives 62 this way, but 60 if divided first.
  EXPECT_EQ(ItemRechargeTime(staff.get()), 5 * int64_t{GetItemDefinition(kStaffOfStrength).special3} / 8);
  EXPECT_EQ(ItemRechargeTime(Known(kDagger).get()), -1);
}

TEST_F(ItemTest, TheActionMenuOffersWhatTheItemAndThePCAllow) {
  AddItemToBackpack(Known(kDagger, 3));
  ItemActionMenuRecord menu = ItemActionMenu(GetBackpackItem(0));
  EXPECT_EQ(menu.title, "daggers");
  EXPECT_EQ(menu.entries, (std::vector<std::string>{"Drop them.", "Do nothing."}));
  // Entries and actions run in parallel, so the index of a chosen line also picks its action.
  EXPECT_EQ(menu.actions, (std::vector<int>{kItemActionDrop, kItemActionNothing}));
  // The longest line, "Do nothing.", has 11 characters; the expected width is 4 more.
  EXPECT_EQ(menu.width, 15);
  Game.CurrentLevelRow = 0;
  Game.CurrentLevelColumn = 1;
  CurrentLevelInfo().Kind = kLevelKindWilderness;  // the wilderness map forbids it
  EXPECT_TRUE(ItemActionMenu(GetBackpackItem(0)).entries.empty());
}

TEST_F(ItemTest, FiltersLetTheirItemsPass) {
  EXPECT_EQ(FilterOfGlyph('['), kFilterWearable);
  EXPECT_EQ(FilterOfGlyph('('), kFilterMeleeWeapons);
  EXPECT_EQ(FilterOfGlyph('!'), kCategoryPotions);
  std::unique_ptr<Item> arrow = Known(kArrow);
  arrow->broken = 1;
  // The same arrow passes once broken is back at 0, so it is that field which keeps it out, not
  // its kind.
  EXPECT_FALSE(ItemMatchesFilter(arrow.get(), kFilterArrows, ""));
  EXPECT_FALSE(ItemMatchesFilter(arrow.get(), kFilterThrown, ""));
  arrow->broken = 0;
  EXPECT_TRUE(ItemMatchesFilter(arrow.get(), kFilterArrows, ""));
  std::unique_ptr<Item> dagger = Known(kDagger);
  EXPECT_TRUE(ItemMatchesFilter(dagger.get(), kFilterThrown, ""));
  // The text is matched against part of the name without regard to case: "DAG" finds the dagger.
  EXPECT_TRUE(ItemMatchesFilter(dagger.get(), kFilterMeleeWeapons, "DAG"));
  EXPECT_FALSE(ItemMatchesFilter(dagger.get(), kFilterMeleeWeapons, "sword"));
  // A status of 0 is found in two ways, by the typed word "cursed" and by the filter for known
  // curses.
  dagger->status = 0;
  EXPECT_TRUE(ItemMatchesFilter(dagger.get(), kFilterAll, "cursed"));
  EXPECT_TRUE(ItemMatchesFilter(dagger.get(), kFilterKnownCursed, ""));
  EXPECT_TRUE(ItemMatchesFilter(Known(kWandOfFire).get(), kCategoryWands, ""));
  EXPECT_TRUE(ItemMatchesFilter(Known(kStaffOfStrength).get(), kCategoryWands, ""));
  std::unique_ptr<Item> crystal = Known(kCrystalOfLight);
  crystal->known = 0;
  EXPECT_FALSE(ItemMatchesFilter(crystal.get(), kFilterUsableTools, ""));
  crystal->known = 1;
  EXPECT_TRUE(ItemMatchesFilter(crystal.get(), kFilterUsableTools, ""));
  EXPECT_TRUE(ItemMatchesFilter(Known(kLeatherArmor).get(), kFilterWearable, ""));
  EXPECT_FALSE(ItemMatchesFilter(Known(kLeatherArmor).get(), 51, ""));
  EXPECT_EQ(FilterName(kCategoryWands), "Wands");
  EXPECT_EQ(ItemFilterName(kFilterNoted), "Items with notes");
  EXPECT_EQ(GetItemFilterCategory(Known(kTwoHandedSword).get()), kFilterMeleeWeapons);
}

TEST_F(ItemTest, FilteringBorrowsTheItemsInListOrder) {
  AddItemToBackpack(Known(kLongSword));
  AddItemToBackpack(Known(kPotionOfHealing));
  AddItemToBackpack(Known(kDagger));
  // The list starts with a head node that carries no entry, hence the step to next.
  ItemListNode* filtered = FilterItemList(GetBackpack()->next, kFilterMeleeWeapons, "");
  ASSERT_NE(filtered, nullptr);
  // The addresses are compared: the filtered list has its own nodes but points to the backpack's
  // items. The potion was added between the two weapons, yet they are expected at 0 and 1, so the
  // backpack does not keep the order of adding.
  EXPECT_EQ(filtered->item, GetBackpackItem(0));
  EXPECT_EQ(filtered->next->item, GetBackpackItem(1));
  EXPECT_EQ(filtered->next->next, nullptr);
  EXPECT_EQ(IndexOfItemInList(filtered, GetBackpackItem(1)), 1);
  // Frees the nodes alone. Deleting the items too would leave the backpack with dangling pointers.
  FreeItemListKeepItems(filtered);
  EXPECT_EQ(BackpackEntryCount(), 3);
  EXPECT_EQ(FilterItemList(GetBackpack()->next, kCategoryRings, ""), nullptr);
}

TEST_F(ItemTest, GlyphsComeFromTheCategoryAndTheStatuesMonster) {
  EXPECT_EQ(GlyphOfType(kRock), '*');
  EXPECT_EQ(GlyphOfType(kDagger), '(');
  EXPECT_EQ(GlyphOfType(kLeatherArmor), '[');
  std::unique_ptr<Item> statue = Known(kStatue);
  // For a statue, special holds the monster kind, and the glyph is taken from that monster; a
  // corpse keeps '%' whatever its monster.
  statue->special = kKobold;
  EXPECT_EQ(ItemGlyph(statue.get()), GetMonsterTypeGlyph(kKobold));
  EXPECT_EQ(GlyphOfTypeAndMonster(kCorpse, kKobold), '%');
  EXPECT_TRUE(IsCategoryGlyph('"'));
  EXPECT_FALSE(IsCategoryGlyph('a'));
}

TEST_F(ItemTest, ItemColoursTakeAffixesThenTheKindThenTheMaterial) {
  std::unique_ptr<Item> dagger = Known(kDagger);
  dagger->prefix = kPrefixRed;
  dagger->suffix = kSuffixLightning;
  EXPECT_EQ(ItemDisplayColor(dagger.get()), 4);
  std::unique_ptr<Item> armor = Known(kLeatherArmor);
  // This prefix leaves the kind's colour 6 in place, whereas the next one replaces it with 14.
  armor->prefix = kPrefixWhiteArmor;
  EXPECT_EQ(ItemDisplayColor(armor.get()), 6);  // the kind's colour follows its leather
  armor->prefix = kPrefixYellowArmor;
  EXPECT_EQ(ItemDisplayColor(armor.get()), 14);
  // A prefix of -1 means none; it is cleared so that the suffix alone decides.
  armor->prefix = -1;
  armor->suffix = kSuffixVoid;
  EXPECT_EQ(ItemDisplayColor(armor.get()), 8);
  EXPECT_EQ(ItemMaterialColor(kMaterialStone), 8);
  EXPECT_EQ(ItemMaterialColor(kMaterialGold), 14);
  int shimmering = -1;
  // Searches the table for the first shimmering kind, so the test does not depend on a certain
  // monster keeping that trait.
  for (int type = 0; type < kMonsterKindCount && shimmering == -1; ++type) {
    if (IsShimmeringMonsterType(type)) shimmering = type;
  }
  ASSERT_NE(shimmering, -1);
  std::unique_ptr<Item> figurine = Known(kFigurineOfWondrousPower);
  figurine->special = shimmering;
  EXPECT_EQ(ItemDisplayColor(figurine.get()), 5);
  // The search has no upper bound, so it needs at least one kind that does not shimmer.
  int plain = 0;
  while (IsShimmeringMonsterType(plain)) ++plain;
  std::unique_ptr<Item> corpse = Known(kCorpse);
  corpse->special = plain;
  EXPECT_EQ(ItemDisplayColor(corpse.get()), GetMonsterDefinition(plain).color);
}

TEST_F(ItemTest, PilesInWaterAndOnShimmeringLevelsTakeTheirColours) {
  Floor(1, 1, 10, 5);
  PlaceTile(3, 3, kTileWater);
  AddItemAt(3, 3, Known(kDagger));
  AddItemAt(4, 3, Known(kLeatherArmor));
  EXPECT_EQ(ItemColor(3, 3), 9);
  EXPECT_EQ(ItemColor(4, 3), 6);
  SetLevelKind(37);
  EXPECT_EQ(ItemColor(3, 3), 12);
  SetLevelKind(26);
  EXPECT_EQ(ItemColor(3, 3), 9);
  // The colour may differ from call to call here, so repeated calls are checked against the set of
  // allowed values.
  for (int k = 0; k < 20; ++k) {
    const int color = ItemColor(4, 3);
    ASSERT_TRUE(color == 1 || color == 9) << color;
  }
  SetLevelKind(69);
  for (int k = 0; k < 50; ++k) {
    const int color = ItemColor(4, 3);
    ASSERT_GE(color, 1);
    ASSERT_LE(color, 15);
  }
}

// GoogleTest runs suites whose names end in DeathTest before the others, which is why this one has
// its own name.
class ItemStateDeathTest : public ItemTest {};

TEST_F(ItemStateDeathTest, UnknownFiltersGlyphsAndSquaresStopTheGame) {
  // The comma expression calls QuietFailure first, inside the child process. LiteralPattern is
  // needed because the dots and brackets of these messages would otherwise be read as a regular
  // expression.
  EXPECT_EXIT((QuietFailure(), FilterOfGlyph('a')), testing::ExitedWithCode(1),
              LiteralPattern("Unknown image... this one does not belong to any filter."));
  EXPECT_EXIT((QuietFailure(), ItemFilterName(34)), testing::ExitedWithCode(1),
              LiteralPattern("Unknown item filter (34)."));
  // Column 80 is one past the last, 79; the next check uses a valid square that holds no item.
  EXPECT_EXIT((QuietFailure(), ItemColor(80, 3)), testing::ExitedWithCode(1),
              LiteralPattern("Invalid coordinates (80, 3) in 'ItemColor'."));
  EXPECT_EXIT((QuietFailure(), ItemColor(3, 3)), testing::ExitedWithCode(1),
              LiteralPattern("No item at (3, 3) in 'ItemColor'."));
  Item illegal;
  // The count of kinds is the lowest number past the end of the table.
  illegal.id = kItemKindCount;
  EXPECT_EXIT((QuietFailure(), IdentifyItem(&illegal)), testing::ExitedWithCode(1),
              LiteralPattern(Format("Trying to identify an illegal item (%d)", kItemKindCount)));
}

}  // namespace
}  // namespace varn
