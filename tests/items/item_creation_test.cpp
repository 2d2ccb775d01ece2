// Item creation on fixed seeds: quantities, the starting kit's plain items,
// heirlooms, statues and their treasures, the artifact pool and each game's
// withdrawal of artifacts, and the draws that give up instead of running on
// for ever.
#include "items/item_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/random.h"
#include "data/item_kinds.h"
#include "items/bounded_draw.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster_definition.h"
#include "state/game_state.h"
#include "tests/items/item_fixture.h"

namespace varn {
namespace {

using test::ItemTest;

// Whether a draw of the generator happened since the state was taken.
bool GeneratorMoved(const RandomGeneratorState& before) {
  // The comparison covers the permutation and both indices. Reading the state draws nothing, so a
  // test can call this as often as it likes without shifting the seeded sequence it is checking.
  const RandomGeneratorState now = GetRandomGeneratorState();
  return now.permutation != before.permutation || now.output_index != before.output_index ||
         now.mixing_index != before.mixing_index;
}

// Draws rely on sums derived from the single weights, so the sums are rebuilt once after the loop.
// A caller that changes another weight afterwards has to call RecomputeItemFrequencySums again, as
// the test of draws without a candidate does.
void SetAllFrequencies(int frequency, bool artifacts_only) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (!artifacts_only || IsArtifactType(kind)) SetFrequencyOfType(kind, frequency);
  }
  RecomputeItemFrequencySums();
}

TEST_F(ItemTest, GoldOnTheFirstLevelComesInHeapsOfFiveToFortyThree) {
  int64_t most = 0;
  for (int k = 0; k < 300; ++k) {
    const int64_t pieces = CreateItem(kGoldPiece)->pieces;
    ASSERT_GE(pieces, 5);
    ASSERT_LE(pieces, 43);
    most = std::max(most, pieces);
  }
  // The bounds inside the loop would also hold for a range that had shrunk. Asking for a heap of
  // at least 38 among 300 shows that the upper end is really reached.
  EXPECT_GE(most, 38);
  // A miser finds more now and then.
  Game.PCTalents[62] = 1;
  // Starting again from zero keeps the first loop's maximum out of the result. Heaps without the
  // talent stop at 43, so a single larger one proves that the talent counts.
  most = 0;
  for (int k = 0; k < 300; ++k) most = std::max(most, CreateItem(kGoldPiece)->pieces);
  EXPECT_GT(most, 43);
}

TEST_F(ItemTest, TheStartingKitGetsNoNegativeEnchantmentAndNoAffix) {
  CurrentLevelInfo().DungeonLevel = 40;  // deep, for strong enchantments
  Game.Vitals.level = 50;
  CreatingStartingKit = 1;
  for (int k = 0; k < 200; ++k) {
    for (int kind : {0, 10, 16, 26, 51}) {  // dagger, leather armor, shield, helmet, arrow
      std::unique_ptr<Item> item = CreateItem(kind);
      const ItemDefinition& definition = GetItemDefinition(kind);
      ASSERT_EQ(item->prefix, -1);
      ASSERT_EQ(item->suffix, -1);
      // The spelled-out std::pair gives the list its element type, and the braced entries after it
      // convert to that type.
      for (auto [value, base] : {std::pair{item->pv_mod, definition.pv_mod}, {item->dv_mod, definition.dv_mod},
                                 {item->me_attack_mod, definition.me_attack_mod},
                                 {item->me_damage_mod, definition.me_damage_mod},
                                 {item->mi_attack_mod, definition.mi_attack_mod},
                                 {item->mi_damage_mod, definition.mi_damage_mod}}) {
        // Each value is measured against its kind's own: a kind with a base of 1 may give 1 to 4,
        // and one with a base of -2 may give -2 to 1. A negative total is therefore allowed if the
        // kind itself has one.
        ASSERT_GE(value, base);
        ASSERT_LE(value, base + 3);
      }
    }
  }
  // With the flag cleared, affixes must turn up again at the same depth and level. Otherwise the
  // checks above could pass merely because no item ever gets an affix here.
  CreatingStartingKit = 0;
  bool affixed = false;
  for (int k = 0; k < 200 && !affixed; ++k) affixed = CreateItem(kDagger)->prefix != -1;
  EXPECT_TRUE(affixed);
}

TEST_F(ItemTest, AWizardsHeirloomIsABlessedWandOfFireWithThirtyCharges) {
  Game.Identity.classIndex = kWizard;
  std::unique_ptr<Item> heirloom = CreateHeirloom();
  EXPECT_EQ(heirloom->id, 366);
  EXPECT_EQ(heirloom->status, 2);
  EXPECT_EQ(heirloom->charges, 30);
  EXPECT_EQ(heirloom->pieces, 1);
  EXPECT_TRUE(IsItemTypeKnown(kWandOfFire));
  EXPECT_TRUE(WasItemTypeIdentified(kWandOfFire));
  // A flag left at 1 would keep affixes off every later item, so it has to be back at 0 once the
  // heirloom is made.
  EXPECT_EQ(CreatingStartingKit, 0);
  // An Archer's heirloom keeps its quantity.
  Game.Identity.classIndex = kArcher;
  Game.Identity.race = kHurthling;
  heirloom = CreateHeirloom();
  EXPECT_EQ(heirloom->id, 53);
  EXPECT_EQ(heirloom->pieces, 60);
  EXPECT_EQ(heirloom->prefix, 37);
}

TEST_F(ItemTest, ACreatedArtifactComesBackOnlyThroughThePoolOrANewGame) {
  CurrentLevelInfo().DungeonLevel = 50;
  std::unique_ptr<Item> artifact = CreateItem(kEmeraldDagger);
  // Making the artifact takes its weight away, which already keeps it out of weighted draws.
  EXPECT_EQ(FrequencyOfType(kEmeraldDagger), 0);
  EXPECT_STREQ(artifact->christened_name, "Serpent's Bite");
  // Even with an overwhelming weight the made artifact is drawn again.
  SetFrequencyOfType(kEmeraldDagger, 10'000'000);
  RecomputeItemFrequencySums();
  // The weight was put back by hand, so a refusal here must rest on the record that the artifact
  // was created and not on its weight.
  for (int k = 0; k < 30; ++k) ASSERT_NE(CreateRandomItemForLevel(50)->id, kEmeraldDagger);
  ReturnArtifactToPool(kEmeraldDagger);
  EXPECT_FALSE(WasItemTypeCreated(kEmeraldDagger));
  // Exactly one is expected: the huge weight makes an early hit all but certain, and creating the
  // artifact shuts it out of the remaining draws.
  int made = 0;
  for (int k = 0; k < 30; ++k) made += CreateRandomItemForLevel(50)->id == kEmeraldDagger ? 1 : 0;
  EXPECT_EQ(made, 1);
  InitializeItems();
  EXPECT_TRUE(IsArtifactTypeAvailable(kEmeraldDagger));
  EXPECT_FALSE(WasItemTypeCreated(kEmeraldDagger));
}

TEST_F(ItemTest, EachGameWithdrawsTheFixedShareOfEveryArtifactGroup) {
  // Each entry pairs the kinds of a group with the number of them that must lose their weight. In
  // the first, 8 of 13 go and 5 stay available.
  const std::vector<std::pair<std::vector<int>, int>> groups = {
      {{281, 289, 298, 325, 326, 344, 348, 427, 586, 628, 632, 636, 653}, 8},
      {{262, 282, 316, 542, 587, 630, 652}, 3},
      {{261, 312, 313, 310, 626}, 2},
      {{356, 649}, 1},
      {{543, 548, 549, 588, 629, 633, 635}, 4},
      {{263, 290, 407, 424, 428, 443, 540, 611, 631, 634, 642}, 7},
  };
  for (int race : {kHuman, kDwarf, kMistElf}) {
    for (int profession = 0; profession < kPCClassCount; ++profession) {
      SCOPED_TRACE(testing::Message() << "race " << race << ", profession " << profession);
      Game.Identity.race = race;
      Game.Identity.classIndex = profession;
      // Weights are reset for each pairing of race and profession. Without this, withdrawals would
      // pile up from round to round and the counts would exceed the fixed shares.
      InitializeItems();
      SelectGameArtifacts();
      const int chosen = Game.GameArtifactKind;
      ASSERT_TRUE(IsArtifactType(chosen));
      EXPECT_EQ(FrequencyOfType(chosen), 0);
      if (race == kMistElf) {
        EXPECT_NE(MaterialOfType(chosen), kMaterialIron);
      }
      for (const auto& [kinds, withdrawn] : groups) {
        // The chosen artifact has weight 0 for a reason of its own. Counted here, it could turn
        // the 8 of the first group into 9.
        const int gone = static_cast<int>(std::count_if(kinds.begin(), kinds.end(), [chosen](int kind) {
          return kind != chosen && FrequencyOfType(kind) == 0;
        }));
        EXPECT_EQ(gone, withdrawn);
      }
      EXPECT_EQ(FrequencyOfType(kManaclesOfMadness) == 0, profession != kMindcrafter);
    }
  }
}

TEST_F(ItemTest, DrawsWithoutACandidateGiveUpWithoutDrawing) {
  // Only the excluded artifact keeps a weight.
  SetAllFrequencies(0, true);
  SetFrequencyOfType(kBlackRuneCoveredDaggerTwin, 60);
  RecomputeItemFrequencySums();
  // A remaining weight is enough for ArtifactsRemain, even on an artifact that RandomArtifactType
  // will not hand out. A caller must still expect -1 after a positive answer.
  EXPECT_TRUE(ArtifactsRemain());
  RandomGeneratorState before = GetRandomGeneratorState();
  EXPECT_EQ(RandomArtifactType(), -1);
  EXPECT_FALSE(GeneratorMoved(before));
  // Every scroll is paper.
  ForbidLeatherAndPaperItems();
  before = GetRandomGeneratorState();
  EXPECT_EQ(RandomIdOfTypeForLevel(kCategoryScrolls), -1);
  EXPECT_EQ(CreateRandomItemOfCategory(kCategoryScrolls, 0, 0, 1), nullptr);
  EXPECT_FALSE(GeneratorMoved(before));
  AllowLeatherAndPaperItems();
  // No weight at all: never Random(0).
  SetAllFrequencies(0, false);
  before = GetRandomGeneratorState();
  EXPECT_EQ(RandomIdOfTypeForLevel(kCategoryPotions), -1);
  EXPECT_EQ(CreateRandomItemForLevel(10), nullptr);
  EXPECT_EQ(CreateRandomItem(), nullptr);
  EXPECT_FALSE(GeneratorMoved(before));
  // A redraw that keeps being refused ends after its bound.
  int draws = 0;
  // The counter starts handing out values at 1, so -1 cannot be a drawn value. The second check
  // wants the bound met exactly, with no draw more or fewer.
  EXPECT_EQ(DrawUntilAccepted([&draws] { return ++draws; }, [](int) { return false; }), -1);
  EXPECT_EQ(draws, kMaxRedraws);
}

TEST_F(ItemTest, RandomItemsHonourTheSwitches) {
  CurrentLevelInfo().DungeonLevel = 20;
  RestrictRandomItemCategories();
  ForbidArtifactCreation();
  ForbidRandomCorpses();
  for (int k = 0; k < 300; ++k) {
    std::unique_ptr<Item> item = CreateRandomItem();
    const int category = CategoryOfType(item->id);
    ASSERT_TRUE(category <= kCategoryGauntlets || (category >= kCategoryBracers && category <= kCategoryMissileWeapons))
        << item->id;
    ASSERT_FALSE(IsArtifactType(item->id));
  }
  // The potion ban is tested from a reset state, apart from the three switches set above.
  ResetItemCreationState();
  ForbidPotionOfBalance();
  for (int k = 0; k < 300; ++k) ASSERT_NE(RandomIdOfTypeForLevel(kCategoryPotions), 104);
}

TEST_F(ItemTest, TheDeepDwarvenLevelsMakeTruesilverInsteadOfMithril) {
  SetLevelKind(111);
  CurrentLevelInfo().DungeonLevel = 30;
  for (int k = 0; k < 400; ++k) {
    const int kind = CreateRandomItem()->id;
    // Both ends of the range are excluded, and kind 523 lies outside it and needs its own check.
    ASSERT_FALSE(kind >= 113 && kind <= 133) << kind;
    ASSERT_NE(kind, 523);
  }
}

TEST_F(ItemTest, StatuesShowMonstersThatAreNoStatues) {
  for (int k = 0; k < 100; ++k) {
    std::unique_ptr<Item> statue = CreateItem(kStatue);
    ASSERT_EQ(statue->known, 1);
    // A statue keeps the type of the monster it shows in special, and the name of that type tells
    // whether it is a statue itself.
    ASSERT_EQ(GetMonsterTypeName(statue->special).find("statue"), std::string::npos);
  }
}

TEST_F(ItemTest, StatueTreasuresFollowTheInscription) {
  Item statue;
  statue.id = 694;
  // The value in special selects the treasure: 9 gives the quarrels, 1 the trident and 0 nothing.
  // The statue lives on the stack and is reused, so StatueTreasure must not take ownership of it.
  statue.special = 9;
  std::unique_ptr<Item> quarrels = StatueTreasure(&statue);
  ASSERT_NE(quarrels, nullptr);
  EXPECT_EQ(quarrels->id, 68);
  EXPECT_EQ(quarrels->pieces, 12);
  EXPECT_EQ(quarrels->status, 0);
  EXPECT_EQ(quarrels->prefix, 37);
  EXPECT_EQ(quarrels->suffix, 19);
  // The trident's dice are its kind's: no random affix changed them.
  statue.special = 1;
  for (int k = 0; k < 50; ++k) {
    std::unique_ptr<Item> trident = StatueTreasure(&statue);
    ASSERT_EQ(trident->prefix, 28);
    ASSERT_EQ(trident->suffix, 16);
    ASSERT_EQ(trident->memin_damage, GetItemDefinition(kTrident).memin_damage);
    ASSERT_EQ(trident->memax_damage, GetItemDefinition(kTrident).memax_damage);
  }
  // The switch that holds random affixes back must be off again afterwards, or items made later
  // would go without them.
  EXPECT_EQ(NoRandomAffixes, 0);
  statue.special = 0;
  EXPECT_EQ(StatueTreasure(&statue), nullptr);
}

}  // namespace
}  // namespace varn
