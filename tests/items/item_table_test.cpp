/*
 * Pins the data of the item kind table and checks the functions that read, shuffle, weigh and
 * validate it. The plain tests look at fixed rows and at rules for the whole table, and the record
 * tests compare a generated listing with a stored one. The check tests spoil a copy, so the shared
 * table stays as it is. Tests built on ItemKinds change global frequencies, knowledge or
 * appearances, so its SetUp resets the game, seeds the generator and initializes the definitions,
 * in that order. The last tests cover the distribution lines and their paged screen.
 */
#include "items/item_definition.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "items/item_naming.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/items/headless_command_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/recorded_lines.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// Takes the number as a plain index, so it must lie between 0 and kItemKindCount - 1. An alias of
// -1 has to be ruled out before it is passed here.
const ItemDefinition& Row(int kind) { return ItemDefinitionTable[kind]; }
// The category field also carries the artifact bit. Without the mask an artifact would compare
// unequal to the plain category constants and would index far outside ItemCategoryTable.
int Category(int kind) { return Row(kind).category & ~kArtifactBit; }
bool Artifact(int kind) { return (Row(kind).category & kArtifactBit) != 0; }

// Gives a test its own rows to spoil; a change to the returned vector does not reach
// ItemDefinitionTable.
std::vector<ItemDefinition> TableCopy() {
  return std::vector<ItemDefinition>(ItemDefinitionTable.begin(), ItemDefinitionTable.end());
}

// Every test starts from a fresh game's item kinds.
class ItemKinds : public testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();  // a level of an earlier test could change the colours
    // The seed must come before InitializeItemDefinitions, which draws from the generator to
    // shuffle the appearances. Seeding afterwards would leave the looks dependent on whichever
    // test ran before.
    SeedRandom(20261214);
    // The weight of spellbooks depends on the class: the tests below expect 5000 for class 1 and
    // 20000 for class 5. A fixed class keeps a value left by another test out of the sums.
    Game.Identity.classIndex = 0;
    InitializeItemDefinitions();
  }
};

// Every kind by its number, which saves and the game's other tables store:
// a kind is appended, never inserted, and no kind's line changes by
// accident. Beside the name, its category and whether it is an artifact or
// drawn at random.
TEST(ItemKindsRecord, EveryKindKeepsItsNumberNameAndCategory) {
  // An ASSERT, not an EXPECT, because the loop below indexes the table up to kItemKindCount.
  ASSERT_EQ(ItemDefinitionCount(), kItemKindCount);
  std::vector<std::string> lines;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    // Both bounds stop the test at once, since the category becomes an index into
    // ItemCategoryTable two lines further down.
    ASSERT_GE(Category(kind), 0) << kind;
    ASSERT_LT(Category(kind), kItemCategoryCount) << kind;
    std::string line = Format("%d ", kind) + std::string(Row(kind).name) + ": " +
                       std::string(ItemCategoryTable[Category(kind)].name);
    if (Artifact(kind)) line += ", artifact";
    if (Row(kind).frequency != 0) line += ", random";
    lines.push_back(line);
  }
  // Adding a kind or changing one of the listed values makes this comparison fail until the record
  // is updated as well, so a change of number, name or category can't go unnoticed.
  test::ExpectRecord("item_kinds",
                     "Every item kind as ItemKindsRecord.EveryKindKeepsItsNumberNameAndCategory\n"
                     "lists it: its number, its name, its category, and whether it is an\n"
                     "artifact and drawn at random (frequency above 0).",
                     lines);
}

// The names the game gives two or more pieces of a kind, known and (for a
// kind with an appearance of its own) unknown, so that a misspelt plural
// shows in review beside its name. Each appearance is named as a dagger
// that shows it, so that the shuffle of a new game moves nothing.
class ItemPluralsRecord : public ItemKinds {};

TEST_F(ItemPluralsRecord, EveryKindsPluralIsAsRecorded) {
  std::vector<std::string> lines;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    // Two pieces are enough to get the plural, and only the kind and the count are set, so the
    // rest of the item stays at its defaults.
    Item pieces;
    pieces.id = kind;
    pieces.pieces = 2;
    std::string line = Format("%d ", kind) + std::string(Row(kind).name) + ": " + ItemTypeNameByQuantity(&pieces);
    if (!Row(kind).unknown_name.empty()) {
      Item shown;
      shown.id = kDagger;
      shown.pieces = 2;
      // The look belongs to the kind and not to the single item, so the dagger's appearance has to
      // be set before shown is named. Each pass overwrites the one before.
      SetAppearanceOfType(kDagger, kind);
      line += "; unknown " + std::string(Row(kind).unknown_name) + ": " + UnidentifiedItemName(&shown);
    }
    lines.push_back(line);
  }
  test::ExpectRecord("item_plurals",
                     "Every item kind as ItemPluralsRecord.EveryKindsPluralIsAsRecorded\n"
                     "lists it: its number, its name, and what the game calls two or more\n"
                     "pieces of it; for a kind with an appearance, that appearance's name\n"
                     "and what two or more unknown pieces showing it are called.",
                     lines);
}

TEST(ItemTable, OnlyTheIntendedNamesRepeat) {
  // Kinds are added in ascending order, so each group is sorted by number. That lets the expected
  // groups be written as plain ascending lists.
  std::map<std::string_view, std::vector<int>> kinds_by_name;
  for (int kind = 0; kind < kItemKindCount; ++kind) kinds_by_name[Row(kind).name].push_back(kind);
  std::vector<std::vector<int>> repeated;
  for (const auto& [name, kinds] : kinds_by_name)
    if (kinds.size() > 1) repeated.push_back(kinds);
  // The map yields the groups in order of name; sorting puts them in order of their first kind,
  // which is how the expected list is written. A new accidental duplicate adds a group and fails
  // the comparison.
  std::sort(repeated.begin(), repeated.end());
  EXPECT_EQ(repeated, (std::vector<std::vector<int>>{{77, 310}, {325, 475}, {613, 614}, {683, 857}}));
  EXPECT_EQ(Row(159).name, "si");
  EXPECT_EQ(Row(159).unknown_name, "strange item");
}

// Categories and materials are stored in the rows as numbers, so the order of these tables
// matters. An entry inserted or removed further up would shift the ones looked at here and fail
// the test.
TEST(ItemTable, CategoriesKeepTheirNamesAndGlyphs) {
  EXPECT_EQ(ItemCategoryTable[19].glyph, '"');
  EXPECT_EQ(ItemCategoryTable[9].name, "One-handed weapons");
  EXPECT_EQ(MaterialNameTable[7], "various materials");
  EXPECT_EQ(MaterialNameTable[14], "truesilver");
}

// Which kinds are artifacts, and which of them are drawn, the kinds' record
// lists.
TEST(ItemTable, ArtifactsAreTheFixedOnesAndAtMost88AreGenerated) {
  int generated = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (!Artifact(kind)) continue;
    if (Row(kind).frequency != 0) ++generated;
    // An artifact must not take a random prefix or suffix, so none of them, drawn or not, may
    // carry the affix flag.
    EXPECT_EQ(Row(kind).kind_flags & kKindFlagAffixes, 0u) << kind;
  }
  // Each artifact that can be drawn needs its own guardian name, so their number is limited by the
  // names there are. The start-up check refuses a table that goes beyond it, as a later test
  // shows.
  EXPECT_LE(generated, kArtifactGuardianNames);

  // The groups withdrawn at game start and the artifacts a profession may be
  // given are artifacts the generator can still make.
  const std::vector<int> may_be_generated = {
      281, 289, 298, 325, 326, 344, 348, 427, 586, 628, 632, 636, 653,  // group 1
      262, 282, 316, 542, 587, 630, 652,                                // group 2
      261, 312, 313, 310, 626, 356, 649,                                // groups 3 and 4
      543, 548, 549, 588, 629, 633, 635,                                // group 5
      263, 290, 407, 424, 428, 443, 540, 611, 631, 634, 642,            // group 6
      867, 627, 866, 861, 873, 882, 885, 705, 706, 707, 708, 727, 728, 713, 874};
  // Both conditions matter: a frequency of 0 would mean that the generator can never draw the
  // kind, so withdrawing it or handing it out as a drawable artifact would have no effect on the
  // odds.
  for (int kind : may_be_generated) {
    EXPECT_TRUE(Artifact(kind)) << kind;
    EXPECT_GT(Row(kind).frequency, 0) << kind;
  }
  // Kinds with a proper name, and the other kinds the game treats as artifacts.
  for (int kind : {196, 199, 252, 253, 613, 614, 654, 683, 827, 835, 853, 854, 855, 857, 858, 859, 860, 869, 871,
                   872, 875, 876, 878, 879, 886, 890, 159, 516, 880, 738, 739})
    EXPECT_TRUE(Artifact(kind)) << kind;
  // Kinds that wishes and the starting kit handle as ordinary kinds.
  for (int kind : {155, 106, 110, 170, 737, 601, 602, 242, 249, 558, 163, 164, 514, 680, 681, 682, 162, 318})
    EXPECT_FALSE(Artifact(kind)) << kind;
}

TEST(ItemTable, KeepsTheValuesOtherRulesRelyOn) {
  EXPECT_EQ(Category(37), kCategoryValuables);
  EXPECT_EQ(Row(37).weight, 0);
  EXPECT_EQ(Row(37).price, 1);
  // This one row is the whole weight of its category: the distribution test further down expects
  // 50000 from 1 kind for Valuables.
  EXPECT_EQ(Row(37).frequency, 50000);
  EXPECT_EQ(Row(37).material, kMaterialGold);
  EXPECT_EQ(Category(53), kCategoryMissiles);
  EXPECT_EQ(Category(580), kCategoryMissiles);
  EXPECT_EQ(Row(580).weight, 1000);
  EXPECT_EQ(Category(88), kCategoryBooks);
  EXPECT_EQ(Row(88).unknown_name, "tome");
  EXPECT_EQ(Row(88).charges, 6);
  EXPECT_EQ(Row(88).frequency, 20000);
  EXPECT_EQ(Category(103), kCategoryFood);
  EXPECT_EQ(Category(363), kCategoryTools);
  EXPECT_EQ(Category(648), kCategoryTools);
  EXPECT_EQ(Row(648).unknown_name, "figurine");
  EXPECT_EQ(Category(694), kCategoryTools);
  EXPECT_EQ(Row(694).frequency, 0);
  EXPECT_EQ(Category(155), kCategoryOneHandedWeapons);
  EXPECT_EQ(Row(155).unknown_name, "long sword");
  // Kind 4 is the ordinary long sword. Until it is known, this sword borrows that kind's look, so
  // its unknown name has to read the same as the name of kind 4.
  EXPECT_EQ(Row(155).alias, 4);
  EXPECT_EQ(Category(392), kCategoryGems);
  // Kinds 392 and 403 share a look on purpose, so the name alone can't tell them apart. The test
  // of distinct appearances lists this pair as an exception.
  EXPECT_EQ(Row(392).unknown_name, "red gem");
  EXPECT_EQ(Row(403).unknown_name, "red gem");
  EXPECT_EQ(Category(283), kCategoryTools);
  EXPECT_EQ(Category(654), kCategoryGirdles);
  EXPECT_EQ(Row(654).frequency, 0);
  EXPECT_NE(Row(654).kind_flags & kKindFlagSpeed, 0u);
  EXPECT_EQ(Category(880), kCategoryGirdles);
  EXPECT_EQ(Row(880).unknown_name, "belt");
  EXPECT_EQ(Row(96).unknown_name, "watery potion");
  EXPECT_EQ(Row(738).unknown_name, "lavish libram");
  EXPECT_EQ(Row(339).price, 40);  // the scribing example: a fifth of it is 8
  EXPECT_EQ(Row(111).weight, 40);
  EXPECT_EQ(Category(516), kCategoryPotions);
  for (int kind : {830, 831, 242, 243, 244, 245, 246, 247, 248, 249}) EXPECT_EQ(Category(kind), kCategoryPotions);
  // Keys and herbs.
  for (int kind = kHexagonalKey; kind <= kSilverKey; ++kind) EXPECT_EQ(Category(kind), kCategoryTools) << kind;
  EXPECT_EQ(Category(825), kCategoryTools);
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    // The herbs fill two separate ranges of numbers. Comparing the result for every kind with
    // these ranges catches both a herb that IsHerbType misses and another kind that it wrongly
    // accepts.
    const bool herb = (kind >= kStomafilliaHerb && kind <= kDemonDaisy) || (kind >= kSpenseweed && kind <= kMorgiaRoot);
    EXPECT_EQ(IsHerbType(kind), herb) << kind;
    if (herb) {
      EXPECT_EQ(Category(kind), kCategoryFood) << kind;
    }
  }
  // Ingots and ores are made of their metal.
  EXPECT_EQ(Row(73).material, kMaterialIron);
  EXPECT_EQ(Row(74).material, kMaterialMithril);
  EXPECT_EQ(Row(156).material, kMaterialAdamantium);
  EXPECT_EQ(Row(317).material, kMaterialEternium);
  for (int material = 0; material < kMaterialCount; ++material) {
    // A material without an ingot, such as wood, gives -1, which must not reach Row. For the
    // others the ingot has to be made of the very material it was asked for.
    const int ingot = IngotOfMaterial(material);
    if (ingot != -1) {
      EXPECT_EQ(Row(ingot).material, material);
    }
  }
  EXPECT_EQ(Row(357).material, kMaterialIron);
  EXPECT_EQ(Row(360).material, kMaterialEternium);
  // The body armour a light-footed fighter starts in stays light enough.
  for (int kind : {8, 9, 10, 35}) EXPECT_LE(Row(kind).weight, 250) << kind;
  // Pairs take plural verbs.
  for (int kind : {9, 31, 32, 27, 40, 14, 588}) EXPECT_EQ(Row(kind).is_pair, 1) << kind;
}

// Nutrition of every food kind as the eating rules give it.
TEST(ItemTable, FoodCarriesTheEatingRulesNutrition) {
  // A value of 0 is written out for kind 180, so that a food without nutrition is checked like the
  // rest. Food kinds absent from this list and from the range below are not checked here.
  const std::map<int, int> nutrition = {
      {21, 500},  {444, 500}, {22, 500},  {55, 100},  {56, 2000}, {57, 20},   {160, 20},  {161, 2000},
      {177, 1000}, {178, 20}, {179, 20},  {180, 0},   {181, 20},  {182, 20},  {183, 20},  {184, 20},
      {191, 100}, {192, 20},  {193, 20},  {194, 20},  {238, 500}, {239, 100}, {240, 500}, {241, 500},
      {458, 500}, {254, 100}, {255, 500}, {256, 20},  {257, 20},  {258, 20},  {383, 20},  {419, 1000},
      {420, 20},  {421, 500}, {457, 500}, {464, 1000}, {476, 500}, {534, 20}, {535, 20},  {692, 500}};
  for (const auto& [kind, value] : nutrition) {
    EXPECT_EQ(Category(kind), kCategoryFood) << kind;
    EXPECT_EQ(Row(kind).nutrition, value) << kind;
  }
  for (int kind = 837; kind <= 852; ++kind) EXPECT_EQ(Row(kind).nutrition, 20) << kind;
}

TEST(ItemTable, RechargeableKindsAreTheStaffsAndAFewArtifacts) {
  std::map<int, int> turns = {{630, 800}, {832, 1}, {836, 500}, {865, 12}, {878, 100}, {888, 750}};
  // The turns for kinds 740 to 769 in order of number: the first entry, 80, belongs to kind 740
  // and the last, 400, to kind 769. A staff inserted between them would shift the values after it.
  const int staffs[] = {80,  400,  1000, 750, 650, 1200, 400, 800,  750,  1500, 400,  300,  1000, 1000, 10000,
                        100, 777, 600,  400, 2000, 500, 400, 500, 2000, 2000, 2000, 2000, 2000, 200, 400};
  for (int n = 0; n < 30; ++n) turns[740 + n] = staffs[n];
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const bool rechargeable = (Row(kind).kind_flags & kKindFlagRechargeable) != 0;
    // Checks both directions: a listed kind must have the flag and an unlisted one must not. It
    // also protects the lookup below, because turns[kind] would add an entry of 0 for a kind that
    // is not in the map.
    ASSERT_EQ(rechargeable, turns.count(kind) == 1) << kind;
    if (rechargeable) {
      EXPECT_EQ(Row(kind).special3, turns[kind]) << kind;
    }
  }
}

TEST(ItemTable, LaunchersAndAmmunitionCarryTheirPairingFlags) {
  // Gives each launcher the single flag that pairs it with its ammunition. A launcher with two of
  // these flags fails as well, since the masked bits are compared as a whole.
  const std::map<int, uint32_t> launchers = {
      {33, kKindFlagHandCrossbow}, {50, kKindFlagBow},      {52, kKindFlagSling},     {67, kKindFlagCrossbow},
      {76, kKindFlagBow},          {77, kKindFlagCrossbow}, {261, kKindFlagBow},      {310, kKindFlagCrossbow},
      {619, kKindFlagBow},         {620, kKindFlagBow},     {621, kKindFlagCrossbow}, {622, kKindFlagCrossbow},
      {623, kKindFlagSling},       {624, kKindFlagSling},   {626, kKindFlagSling},    {647, kKindFlagBow}};
  const uint32_t launcher_bits = kKindFlagBow | kKindFlagCrossbow | kKindFlagSling | kKindFlagHandCrossbow;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const uint32_t bits = Row(kind).kind_flags & launcher_bits;
    const auto found = launchers.find(kind);
    EXPECT_EQ(bits, found == launchers.end() ? 0u : found->second) << kind;
    // The flag and the category have to agree: whatever is in the missile weapon category is
    // listed as a launcher, and nothing outside it is.
    EXPECT_EQ(Category(kind) == kCategoryMissileWeapons, found != launchers.end()) << kind;
  }
  // Sling ammunition: the rock, the bullets and the lump of clay; the golden
  // ball is slung by its own rule.
  std::set<int> sling_ammunition = {53, 714, 288, 805};
  for (int kind = 274; kind <= 278; ++kind) sling_ammunition.insert(kind);
  for (int kind = 730; kind <= 736; ++kind) sling_ammunition.insert(kind);
  for (int kind = 0; kind < kItemKindCount; ++kind)
    EXPECT_EQ((Row(kind).kind_flags & kKindFlagSlingAmmunition) != 0, sling_ammunition.count(kind) == 1) << kind;
  // Unlike the sling set, the arrows and quarrels are checked in one direction: the listed kinds
  // must carry the flag, but another kind that has it would not be noticed.
  for (int kind : {51, 264, 265, 266, 267, 268, 286, 312, 523, 524, 525, 650, 806})
    EXPECT_NE(Row(kind).kind_flags & kKindFlagArrow, 0u) << kind;
  for (int kind : {68, 130, 151, 225, 269, 270, 271, 272, 273, 287, 313, 651, 801})
    EXPECT_NE(Row(kind).kind_flags & kKindFlagQuarrel, 0u) << kind;
  for (int kind : {34, 646}) EXPECT_NE(Row(kind).kind_flags & kKindFlagSmallQuarrel, 0u) << kind;
  EXPECT_NE(Row(650).kind_flags & kKindFlagSlaysJellies, 0u);
  EXPECT_NE(Row(651).kind_flags & kKindFlagSlaysJellies, 0u);
}

TEST(ItemTable, ReturningKitsAndSpeedItemsCarryTheirBits) {
  // Returning items and kits are complete sets, tested against every kind. The speed, digging and
  // tool slot lists below name kinds that must have the bit and don't rule out others.
  const std::set<int> returning = {107, 886, 69, 593, 594, 595, 596, 597, 859, 415, 416, 312, 313};
  const std::set<int> kits = {450, 463, 468, 522};
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    EXPECT_EQ((Row(kind).properties & kPropertyReturning) != 0, returning.count(kind) == 1) << kind;
    EXPECT_EQ((Row(kind).properties & kPropertySkillKit) != 0, kits.count(kind) == 1) << kind;
  }
  for (int kind : {555, 556, 557, 558, 559, 574, 654, 685, 726})
    EXPECT_NE(Row(kind).kind_flags & kKindFlagSpeed, 0u) << kind;
  // The sign of charges gives the direction of the speed change, so this kind has the speed flag
  // like the others but a value below 0.
  EXPECT_LT(Row(685).charges, 0);  // the slow shuffle slows
  // Digging tools.
  for (int kind : {195, 636, 826}) EXPECT_NE(Row(kind).kind_flags & kKindFlagPickAxe, 0u) << kind;
  // Items that go to the tool slot.
  for (int kind : {23, 59, 65, 91, 283, 451, 463, 468, 522, 561, 648, 679, 81, 554, 411, 423, 192})
    EXPECT_NE(Row(kind).properties & kPropertyToolUse, 0u) << kind;
}

TEST(ItemTable, WeaponSkillsFollowTheThrowingRules) {
  // Spears and tridents are pole arms that fly as thrown spears.
  for (int kind : {60, 129, 150, 224, 326, 368, 446, 447, 462, 495, 660, 800})
    EXPECT_EQ(Row(kind).weapon_skill, 7) << kind;
  for (int kind : {42, 70, 126, 131, 147, 152, 221, 226, 541, 542, 797, 802}) {
    // Two sources have to agree on what a hammer is: the function that tests the kind and the
    // skill number stored in its row.
    EXPECT_TRUE(IsHammerType(kind)) << kind;
    EXPECT_EQ(Row(kind).weapon_skill, 2) << kind;
  }
  EXPECT_NE(Row(189).weapon_skill, 5);  // the great axe flies as an axe by its own rule
  EXPECT_EQ(Row(53).weapon_skill, 15);  // rocks are thrown
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const int category = Category(kind);
    const int skill = Row(kind).weapon_skill;
    // Shields have a skill number of their own, 18, just above the range of 0 to 17 that the
    // weapons below may use.
    if (category == kCategoryShields) {
      EXPECT_EQ(skill, 18) << kind;
    }
    if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) {
      EXPECT_GE(skill, 0) << kind;
      EXPECT_LE(skill, 17) << kind;
    }
    // Missiles are shot from their launcher or thrown with a thrown skill.
    if (category == kCategoryMissiles) {
      EXPECT_GE(skill, 10) << kind;
    }
    // Whatever returns when thrown can be thrown.
    if ((Row(kind).properties & kPropertyReturning) != 0 &&
        (Row(kind).kind_flags & (kKindFlagArrow | kKindFlagQuarrel)) == 0) {
        // Arrows and quarrels are exempt because they are shot and not thrown: kind 312 is a
        // returning arrow and kind 313 a returning quarrel. Other returning kinds need skill 1 or
        // one from 13 to 17.
        EXPECT_TRUE(skill == 1 || (skill >= 13 && skill <= 17)) << kind;
    }
  }
}

TEST(ItemTable, TruesilverKindsMirrorTheirMithrilKinds) {
  std::vector<std::pair<int, int>> pairs;
  // The first 21 pairs lie a fixed 671 apart, from 113 and 784 up to 133 and 804. The fourteen
  // pairs added after them follow no such step and are listed one by one.
  for (int n = 0; n <= 20; ++n) pairs.push_back({113 + n, 784 + n});
  for (auto pair : std::vector<std::pair<int, int>>{{275, 805}, {523, 806}, {598, 807}, {603, 808}, {656, 809},
                                                    {672, 810}, {676, 811}, {698, 812}, {702, 813}, {709, 814},
                                                    {712, 815}, {716, 816}, {720, 817}, {819, 822}})
    pairs.push_back(pair);
  // Material and category are compared, not the other columns, so the two kinds of a pair may
  // still differ in weight, price or damage.
  for (auto [mithril, truesilver] : pairs) {
    EXPECT_EQ(Row(mithril).material, kMaterialMithril) << mithril;
    EXPECT_EQ(Row(truesilver).material, kMaterialTruesilver) << truesilver;
    EXPECT_EQ(Category(mithril), Category(truesilver)) << truesilver;
  }
}

TEST(ItemTable, WeaponExperienceTracksBelongToBloodDrinkingWeapons) {
  const uint32_t tracks = kKindFlagParryTrack | kKindFlagBlockTrack | kKindFlagPrecisionTrack |
                          kKindFlagLethalityTrack | kKindFlagInfluenceTrack;
  int drinkers = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const uint32_t flags = Row(kind).kind_flags;
    // Without the experience flag a track would have no meaning, so none may be set. The remaining
    // checks concern drinkers only, hence the continue.
    if ((flags & kKindFlagWeaponExperience) == 0) {
      EXPECT_EQ(flags & tracks, 0u) << kind;
      continue;
    }
    ++drinkers;
    EXPECT_TRUE(Category(kind) == kCategoryOneHandedWeapons || Category(kind) == kCategoryTwoHandedWeapons) << kind;
    // A weapon that gains experience needs something to spend it on: at least one of the five
    // tracks or the speed flag.
    EXPECT_NE(flags & (tracks | kKindFlagSpeed), 0u) << kind;
    // The influence track raises an attribute, so it needs one to name.
    if ((flags & kKindFlagInfluenceTrack) != 0) {
      EXPECT_NE(Row(kind).properties & kPropertyAttribute, 0u) << kind;
    }
  }
  // If no row had the flag, the checks above would pass without testing a single weapon; this
  // makes that case fail.
  EXPECT_GT(drinkers, 0);
}

TEST(ItemTable, ValuesStayInTheirRanges) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const ItemDefinition& row = Row(kind);
    EXPECT_GE(row.level, 1) << kind;
    EXPECT_LE(row.level, kMaxItemLevel) << kind;
    EXPECT_GE(row.frequency, 0) << kind;
    EXPECT_LE(row.frequency, kMostItemFrequency) << kind;
    EXPECT_GE(row.color, -1) << kind;
    EXPECT_LE(row.color, 15) << kind;
    EXPECT_GE(row.weight, 0) << kind;
    EXPECT_GE(row.price, 1) << kind;
    // A maximum that is a multiple of the minimum can be written as dice: 2 to 12 is 2d6, while 2
    // to 13 leaves a remainder of 1 and fails. A minimum of 0 would divide by zero here, and the
    // start-up check refuses such a row.
    EXPECT_EQ(row.memax_damage % row.memin_damage, 0) << kind;  // whole dice
    EXPECT_EQ(row.mimax_damage % row.mimin_damage, 0) << kind;
    // -1 means that the kind has no alias. Otherwise both must share a category, or the borrowed
    // look would give the item away as belonging somewhere else.
    if (row.alias != -1) {
      EXPECT_EQ(Category(row.alias), Category(kind)) << kind;
    }
    if (Category(kind) != kCategoryFood) {
      EXPECT_EQ(row.nutrition, 0) << kind;
    }
    // An ordinary kind can turn up in numbers and needs a plural; only an artifact may go without
    // one.
    EXPECT_FALSE(row.plural.empty() && !Artifact(kind)) << kind;
  }
}

TEST(ItemTable, AppearancesAreDistinctWithinACategory) {
  std::map<std::pair<int, std::string_view>, std::vector<int>> looks;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const ItemDefinition& row = Row(kind);
    // Appearance names come in pairs: a row has both the singular and the plural or neither. The
    // plural is checked before the alias rule, so imitating kinds need one too.
    if (row.unknown_name.empty()) {
      EXPECT_TRUE(row.unknown_plural.empty()) << kind;
      continue;
    }
    EXPECT_FALSE(row.unknown_plural.empty()) << kind;
    // A kind that imitates an ordinary kind wears that kind's own name.
    if (row.alias != -1 && row.unknown_name == Row(row.alias).name) continue;
    looks[{Category(kind), row.unknown_name}].push_back(kind);
  }
  // The five pairs allowed to look alike. Each is written in ascending order because the loop
  // above collects the kinds that way, and a third kind with the same look would no longer match
  // its pair.
  const std::set<std::vector<int>> glass_and_gem = {{392, 403}, {393, 404}, {394, 405}, {399, 406}, {401, 402}};
  int appearances = 0;
  for (const auto& [look, kinds] : looks) {
    ++appearances;
    if (kinds.size() > 1) {
      EXPECT_EQ(glass_and_gem.count(kinds), 1u) << look.second;
    }
  }
  // Keeps the test from passing on a table that has lost most of its appearance names.
  EXPECT_GE(appearances, 300);
}

TEST(ItemTableCheck, TheRealTableIsSound) {
  EXPECT_EQ(FindItemDefinitionProblem(TableCopy()), "");
}

TEST(ItemTableCheck, BrokenRowsGiveTheStartUpMessages) {
  // spoil is a plain function pointer, which works because the lambdas capture nothing. Each one
  // breaks a single value of the row numbered kind.
  struct Case {
    int kind;
    void (*spoil)(ItemDefinition&);
    const char* message;
  };
  // Messages for memin_damage also name the item before the broken one. Kind 0 has none before it,
  // so that part reads "-, 0" instead of reaching in front of the table.
  const Case cases[] = {
      {5, [](ItemDefinition& row) { row.memin_damage = 0; },
       "Invalid 'memin_damage' for item #5 (battle axe, 0) [I_R_OF_PROTECTION: ring of protection, 1] "
       "[item before: long sword, 1]."},
      {0, [](ItemDefinition& row) { row.memin_damage = -2; },
       "Invalid 'memin_damage' for item #0 (dagger, -2) [I_R_OF_PROTECTION: ring of protection, 1] "
       "[item before: -, 0]."},
      {4, [](ItemDefinition& row) { row.memax_damage = 0; }, "Invalid 'memax_damage' for item #4 (long sword, 0)."},
      {51, [](ItemDefinition& row) { row.mimin_damage = 0; }, "Invalid 'mimin_damage' for item #51 (arrow, 0)."},
      {53, [](ItemDefinition& row) { row.mimax_damage = -1; }, "Invalid 'mimax_damage' for item #53 (rock, -1)."},
      {740, [](ItemDefinition& row) { row.special3 = 0; },
       "Invalid 'special3' for item #740 (staff of corruption dissemination, 0)."},
      {21, [](ItemDefinition& row) { row.category = 23; }, "Invalid 'category' for item #21 (iron ration, 23)."},
      {21, [](ItemDefinition& row) { row.material = 15; }, "Invalid 'material' for item #21 (iron ration, 15)."},
  };
  for (const Case& c : cases) {
    // A new copy for every case leaves one broken row in it, so the message can't come from the
    // case before.
    std::vector<ItemDefinition> table = TableCopy();
    c.spoil(table[c.kind]);
    EXPECT_EQ(FindItemDefinitionProblem(table), c.message);
  }
  // A rechargeable flag on a kind without recharge turns is refused too.
  std::vector<ItemDefinition> table = TableCopy();
  // Kind 21 has a special3 of 0, which is fine until the flag makes it count as recharge turns.
  // The flag alone, with no number changed, is then enough for a refusal.
  table[21].kind_flags |= kKindFlagRechargeable;
  EXPECT_EQ(FindItemDefinitionProblem(table), "Invalid 'special3' for item #21 (iron ration, 0).");
}

TEST(ItemTableCheck, EveryGeneratedArtifactNeedsAGuardianName) {
  std::vector<ItemDefinition> table = TableCopy();
  int generated = 0;
  for (const ItemDefinition& row : table)
    if ((row.category & kArtifactBit) != 0 && row.frequency != 0) ++generated;
  // Make artifacts of ordinary kinds until one more than the names allow.
  for (int kind = 0; generated <= kArtifactGuardianNames; ++kind) {
    if ((table[kind].category & kArtifactBit) != 0 || table[kind].frequency == 0) continue;
    table[kind].category |= kArtifactBit;
    ++generated;
  }
  EXPECT_EQ(FindItemDefinitionProblem(table),
            "Create more guardian names... there are 89 non-unique artifacts and but 88 guardian names.");
}

using test::QuietFailure;

TEST(ItemTableCheckDeathTest, TheStartUpCheckStopsOnABrokenRow) {
  // The temporary home has to exist before SetUpUserFolders runs, so that the folders are set up
  // there and not in the real home of whoever runs the tests.
  test::TempHome home;
  SetUpUserFolders();
  std::vector<ItemDefinition> table = TableCopy();
  table[740].special3 = 0;
  // The check ends the process with code 1, so it runs in a child process. The QuietFailure object
  // lives until the whole expression ends and so covers the check, and \s+ between the words
  // accepts a message wrapped onto several lines.
  EXPECT_EXIT((QuietFailure(), CheckItemDefinitionTable(table)),
              testing::ExitedWithCode(1),
              "Invalid 'special3' for item #740\\s+\\(staff\\s+of\\s+corruption\\s+dissemination,\\s+0\\)\\.");
}

TEST_F(ItemKinds, ANewGameRestoresTheStartingWeights) {
  // Taken by value before the weights change, so the comparison at the end is against the starting
  // frequency and not against a row read afterwards.
  const ItemDefinition before = Row(261);
  SetFrequencyOfType(261, 0);  // the elven long bow was made
  SetFrequencyOfType(kSpellbook, 5000);
  RecomputeItemFrequencySums();
  EXPECT_EQ(FrequencyOfType(261), 0);
  InitializeItemDefinitions();
  EXPECT_EQ(FrequencyOfType(261), before.frequency);
  EXPECT_EQ(FrequencyOfType(kSpellbook), 20000);
  EXPECT_EQ(FindItemDefinitionProblem(TableCopy()), "");
}

TEST_F(ItemKinds, ANewGameForgetsKnowledgeAndCreatedCounts) {
  SetItemTypeKnown(kPotionOfHealing, true);
  SetItemTypeIdentified(kPotionOfHealing, true);
  // Counted twice to keep two figures apart: the kind's own count becomes 2, while the number of
  // created artifacts rises by 1 because it counts kinds and not pieces.
  CountItemTypeCreation(261);
  CountItemTypeCreation(261);
  CountItemTypeCreation(kDagger);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfHealing));
  EXPECT_EQ(CountKnownItemTypes(), 1);
  EXPECT_EQ(ItemTypeCreationCount(261), 2);
  EXPECT_EQ(CountCreatedArtifacts(), 1);  // the dagger is no artifact
  InitializeItemDefinitions();
  EXPECT_FALSE(IsItemTypeKnown(kPotionOfHealing));
  EXPECT_FALSE(WasItemTypeIdentified(kPotionOfHealing));
  EXPECT_FALSE(WasItemTypeCreated(261));
  EXPECT_EQ(CountKnownItemTypes(), 0);
  EXPECT_EQ(CountCreatedArtifacts(), 0);
}

TEST_F(ItemKinds, SumsFollowTheFrequencyColumn) {
  // Added up in 64 bits, independently of the sums the game keeps, so that the expected values
  // can't overflow themselves.
  long long total = 0;
  long long artifacts = 0;
  long long potions = 0;
  int potion_rows = 0;
  long long up_to_level_five = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    total += Row(kind).frequency;
    if (Artifact(kind)) artifacts += Row(kind).frequency;
    if (Category(kind) == kCategoryPotions) {
      potions += Row(kind).frequency;
      ++potion_rows;
    }
    // The cumulative sum takes in the level asked for, so level 5 itself counts. At kMaxItemLevel
    // it must equal the total, because no row has a higher level.
    if (Row(kind).level <= 5) up_to_level_five += Row(kind).frequency;
  }
  EXPECT_EQ(TotalItemFrequency(), total);
  EXPECT_EQ(ArtifactFrequencyTotal(), artifacts);
  EXPECT_EQ(CategoryFrequency(kCategoryPotions), potions);
  EXPECT_EQ(CategoryRowCount(kCategoryPotions), potion_rows);
  EXPECT_EQ(CumulativeLevelFrequency(5), up_to_level_five);
  EXPECT_EQ(CumulativeLevelFrequency(kMaxItemLevel), total);

  Game.Identity.classIndex = 1;  // a Paladin finds fewer spellbooks
  SetSpellbookFrequencyForClass();
  EXPECT_EQ(FrequencyOfType(kSpellbook), 5000);
  // The spellbook weight fell from 20000 to 5000, so the total drops by 15000. No recompute is
  // called in between: SetSpellbookFrequencyForClass has to bring the sums up to date itself.
  EXPECT_EQ(TotalItemFrequency(), total - 15000);
  Game.Identity.classIndex = 5;
  SetSpellbookFrequencyForClass();
  EXPECT_EQ(FrequencyOfType(kSpellbook), 20000);

  // Weights whose sum passes 32 bits neither wrap nor overflow.
  SetFrequencyOfType(kDagger, INT32_MAX);
  // Together the two weights make 4294967294 before the other kinds are added. Both the total and
  // the sum for the dagger's category must stop at INT32_MAX instead of turning negative.
  SetFrequencyOfType(kClub, INT32_MAX);
  RecomputeItemFrequencySums();
  EXPECT_EQ(TotalItemFrequency(), INT32_MAX);
  EXPECT_EQ(CategoryFrequency(Category(0)), INT32_MAX);
}

TEST_F(ItemKinds, TheNameIndexIgnoresCase) {
  std::set<int> seen;
  // As many different kinds as there are positions means that none is missing from the index and
  // none appears twice.
  for (int n = 0; n < kItemKindCount; ++n) seen.insert(ItemKindByNameIndex(n));
  EXPECT_EQ(seen.size(), static_cast<size_t>(kItemKindCount));
  auto lower = [](std::string_view name) {
    std::string text(name);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  // Neighbours may be equal, since a few names belong to two kinds; the order is only required not
  // to go down.
  for (int n = 1; n < kItemKindCount; ++n)
    EXPECT_LE(lower(Row(ItemKindByNameIndex(n - 1)).name), lower(Row(ItemKindByNameIndex(n)).name)) << n;
  // "Chaos Orb of Elemental Air" sorts among the c's, not before the a's.
  const std::vector<int> index = [] {
    std::vector<int> kinds;
    for (int n = 0; n < kItemKindCount; ++n) kinds.push_back(ItemKindByNameIndex(n));
    return kinds;
  }();
  const auto orb = std::find(index.begin(), index.end(), 303) - index.begin();
  const auto cudgel = std::find(index.begin(), index.end(), 324) - index.begin();
  EXPECT_LT(orb, cudgel);
  // The orb may stand in front of the dagger, c before d, but by fewer than 200 places. An index
  // that put capital letters first would push it much further forward.
  EXPECT_GT(orb, std::find(index.begin(), index.end(), 0) - index.begin() - 200);
}

TEST_F(ItemKinds, TheShuffleSwapsOnlyWithinACategoryAndAMaterial) {
  // These kinds must show their own look with every seed. Water, kind 96, is one of them, which is
  // why its name can be tested as "watery potion" below.
  const std::set<int> keep_their_look = {96, 98, 362, 385, 388, 770, 818};
  int swapped = 0;
  for (uint32_t seed : {1u, 77u, 20261214u}) {
    SeedRandom(seed);
    InitializeItemDefinitions();
    std::vector<int> shown_by(kItemKindCount, 0);
    for (int kind = 0; kind < kItemKindCount; ++kind) {
      const int look = AppearanceOfType(kind);
      ++shown_by[look];
      // A kind that kept its look has nothing more to prove; the checks below apply to the swapped
      // ones, which must be ordinary kinds that can be drawn.
      if (look == kind) continue;
      ++swapped;
      EXPECT_EQ(Category(look), Category(kind)) << kind;
      EXPECT_EQ(Row(look).material, Row(kind).material) << kind;
      EXPECT_FALSE(Artifact(kind)) << kind;
      EXPECT_NE(Row(kind).frequency, 0) << kind;
      EXPECT_FALSE(Row(look).unknown_name.empty()) << kind;
      EXPECT_EQ(keep_their_look.count(kind), 0u) << kind;
      EXPECT_EQ(UnidentifiedNameOfType(kind), Row(look).unknown_name);
      EXPECT_EQ(ColorOfType(kind), Row(look).color);
    }
    // Every appearance is worn by exactly one kind.
    EXPECT_EQ(std::count(shown_by.begin(), shown_by.end(), 1), kItemKindCount);
    EXPECT_EQ(DisplayNameOfType(kPotionOfWater), "watery potion");
    EXPECT_EQ(DisplayNameOfType(kDagger), "dagger");
  }
  // Added up over the three seeds, and there so that a shuffle that moves nothing doesn't pass.
  EXPECT_GT(swapped, 100);
}

TEST_F(ItemKinds, TheSameGeneratorStateGivesTheSameAppearances) {
  SeedRandom(4242);
  const RandomGeneratorState start = GetRandomGeneratorState();
  InitializeItemDefinitions();
  std::vector<int> first;
  for (int kind = 0; kind < kItemKindCount; ++kind) first.push_back(AppearanceOfType(kind));
  // Only the generator is put back, while the looks are still those of the first shuffle. The
  // second call must therefore start from the unshuffled looks again, or it would shuffle the
  // shuffled ones and end up elsewhere.
  SetRandomGeneratorState(start);
  InitializeItemDefinitions();
  for (int kind = 0; kind < kItemKindCount; ++kind) EXPECT_EQ(AppearanceOfType(kind), first[kind]) << kind;
}

TEST_F(ItemKinds, AnAliasLendsItsLookUntilTheKindIsKnown) {
  // The second argument says whether this one item is known. The borrowed look ends when either
  // the item or its whole kind is known, and a kind without an alias shows its own look
  // throughout.
  EXPECT_EQ(AppearanceOfTypeWithAlias(kSwordOfSharpness, 0), AppearanceOfType(kLongSword));
  EXPECT_EQ(AppearanceOfTypeWithAlias(kSwordOfSharpness, 1), AppearanceOfType(kSwordOfSharpness));
  SetItemTypeKnown(kSwordOfSharpness, true);
  EXPECT_EQ(AppearanceOfTypeWithAlias(kSwordOfSharpness, 0), AppearanceOfType(kSwordOfSharpness));
  EXPECT_EQ(AppearanceOfTypeWithAlias(kDagger, 0), AppearanceOfType(kDagger));
}

TEST_F(ItemKinds, SimpleIdOfTypeDrawsKindsOfTheCategoryByWeight) {
  std::map<int, int> drawn;
  // The fixture's fixed seed makes these 2000 draws the same on each run, so comparing a common
  // wand with a rare one can't fail by chance.
  for (int n = 0; n < 2000; ++n) {
    const int kind = SimpleIdOfType(kCategoryWands);
    EXPECT_EQ(Category(kind), kCategoryWands);
    EXPECT_NE(Row(kind).frequency, 0);
    ++drawn[kind];
  }
  EXPECT_GT(drawn[100], drawn[318]);  // magic missiles are common, wishing is rare
  EXPECT_EQ(drawn.count(833), 0u);    // the wand of Pelloran is never drawn
}

TEST_F(ItemKinds, HerbsGrowByTheSquaresRemainder) {
  // Remainders 3, 4 and 5 always give the same herb.
  EXPECT_EQ(HerbKindForSquare(0, 4), 192);
  EXPECT_EQ(HerbKindForSquare(0, 3), 193);
  EXPECT_EQ(HerbKindForSquare(0, 2), 194);
  Game.Identity.classIndex = 13;  // a Farmer of high level finds the better herbs
  Game.Vitals.level = 20;
  for (int y = 0; y < 40; ++y) EXPECT_TRUE(IsHerbType(HerbKindForSquare(3, y))) << y;
  std::set<int> at_remainder_zero;
  // At this square the herb is drawn at random between two kinds, so it is asked for 200 times
  // until both have turned up; a third kind would fail the comparison.
  for (int n = 0; n < 200; ++n) at_remainder_zero.insert(HerbKindForSquare(0, 0));
  EXPECT_EQ(at_remainder_zero, (std::set<int>{177, 180}));
  Game.Vitals.level = 1;
  Game.Identity.classIndex = 0;
}

TEST_F(ItemKinds, MaterialsAndSynonymsFollowTheRules) {
  EXPECT_TRUE(IsMetalMaterial(kMaterialIron));
  EXPECT_TRUE(IsMetalMaterial(kMaterialTruesilver));
  EXPECT_FALSE(IsMetalMaterial(kMaterialStone));
  EXPECT_TRUE(IsNobleMetalMaterial(kMaterialGold));
  EXPECT_FALSE(IsNobleMetalMaterial(kMaterialMithril));
  EXPECT_EQ(IngotOfMaterial(kMaterialWood), -1);
  EXPECT_EQ(MaterialName(kMaterialAdamantium), "adamantium");
  // The names and plurals run side by side with four entries each, so index 3 is the last valid
  // one for this kind. Kind 89 has no synonyms and reports 0.
  EXPECT_EQ(SynonymCountOfType(339), 4);
  EXPECT_EQ(SynonymNamesOfType(339)[2], "scroll of chaos resistance");
  EXPECT_EQ(SynonymPluralsOfType(339)[3], "scrolls of chaos removal");
  EXPECT_EQ(SynonymCountOfType(89), 0);
  EXPECT_TRUE(IsChaosOrbType(612));
  EXPECT_FALSE(IsChaosOrbType(306));
  // -1 stands for no kind and must be answered with -1 before any table is read with it.
  EXPECT_EQ(WeaponSkillOfType(-1), -1);
  EXPECT_EQ(WeaponEventTypeOfType(-1), -1);
  EXPECT_EQ(CategoryName(kCategoryGems), "Gems");
}

TEST_F(ItemKinds, TheDistributionListsEveryCategory) {
  const std::vector<std::string> lines = ItemDistributionLines();
  // One line for each category, plus the heading in front and the artifacts at the end.
  ASSERT_EQ(lines.size(), static_cast<size_t>(kItemCategoryCount + 2));
  EXPECT_EQ(lines[0], "Item Distribution:");
  // 5000000 is the weight of 50000 times 100, so the whole-number division gives the percentage
  // rounded down. A total of 800000, for example, would show 6% for 6.25.
  EXPECT_EQ(lines[22], Format("Valuables: %d%% (50000 of %d, 1 of %d)", 5000000 / TotalItemFrequency(),
                              TotalItemFrequency(), kItemKindCount));
  EXPECT_EQ(lines.back().rfind("Artifacts: ", 0), 0u);
}

using ItemDistributionScreen = test::HeadlessCommandTest;

// The screen shows the lines a page at a time, the last one (the
// artifacts) after the first page is passed.
TEST_F(ItemDistributionScreen, ShowsEveryLineAPageAtATime) {
  const std::vector<std::string> lines = ItemDistributionLines();
  // Two keys are queued before the call, one for each page, because the screen waits for a key
  // while it runs and the test can't type in the meantime.
  Type("  ");
  ShowItemDistribution();
  // One screen is captured for each key waited for. The ASSERT is needed because both entries are
  // read by index below.
  ASSERT_EQ(test::screens_at_keys.size(), 2u);
  const std::string& first = test::screens_at_keys[0];
  EXPECT_NE(first.find(lines[0]), std::string::npos) << first;
  EXPECT_NE(first.find(lines[1]), std::string::npos) << first;
  EXPECT_NE(first.find("[Press SPACE to continue]"), std::string::npos) << first;
  EXPECT_EQ(first.find("Artifacts: "), std::string::npos) << first;
  const std::string& last = test::screens_at_keys[1];
  EXPECT_NE(last.find(lines.back()), std::string::npos) << last;
  // An empty queue shows that both spaces were used up, so the screen did not return early with a
  // key left over for the next command.
  EXPECT_TRUE(test::command_keys.empty());
}

}  // namespace
}  // namespace varn
