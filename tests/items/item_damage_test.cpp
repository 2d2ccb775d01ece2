// Elements harming items: worn and carried items when the PC is hit, items
// lying on a square that fire, water or corruption reaches, and items in
// magma.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "character/attributes.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/material_damage.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "state/elements.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn::test {
namespace {

// The first plain kind that fits: no artifact, no intrinsics unless asked.
int KindWhere(const std::function<bool(const ItemDefinition&)>& fits) {
  // The search runs upwards from 0 and stops at the first fit, so the same condition gives the
  // same kind on every call. Artifacts are passed over before the condition is asked.
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const ItemDefinition& definition = GetItemDefinition(kind);
    if (IsArtifactType(kind)) continue;
    if (fits(definition)) return kind;
  }
  // This failure does not stop the test, which goes on with kind 0. Later failures in the same
  // test may then be mere consequences of this one.
  ADD_FAILURE() << "no kind fits";
  return 0;
}

int PlainKindOf(int category, int material) {
  // Capturing by reference is fine because KindWhere calls the condition before it returns and
  // does not keep it. Kinds with intrinsics are left out, since a worn one could change the
  // protection under test.
  return KindWhere([&](const ItemDefinition& d) {
    return d.category == category && d.material == material && d.intrinsics == 0;
  });
}

class ItemDamageTest : public CommandTest {
 protected:
  void SetUp() override {
    // The base class sets up first, so that the values below are the ones that last.
    CommandTest::SetUp();
    // Luck comes from mana and the birthday: neither may tilt the rolls.
    Game.Attributes.base[kMana] = 0;
    Game.Attributes.potential[kMana] = 0;
    Game.Birthday = -1;
  }

  // The body part takes over the item, and the returned pointer is borrowed. It must not be
  // followed after a call that may destroy the item; tests compare it or look the part up again.
  static Item* WearItem(int part, std::unique_ptr<Item> item) {
    PutItemAtBodyPart(part, std::move(item));
    return GetItemAtBodyPart(part);
  }

  // Status and affixes are overwritten after Stack has built the item, so nothing random is left
  // in them. The tests use status 2 for blessed items and 1 as the ordinary case.
  static std::unique_ptr<Item> Plain(int kind, int64_t pieces = 1, int status = 1) {
    std::unique_ptr<Item> item = Stack(kind, pieces);
    item->status = status;
    item->prefix = -1;
    item->suffix = -1;
    return item;
  }

  // Taking the text also empties the capture. A later search then sees just what was reported
  // since, and calling this before an action throws old messages away.
  static std::string TakeMessages() {
    std::string text = GetCapturedMessages();
    ClearCapturedMessages();
    return text;
  }
};

TEST_F(ItemDamageTest, TheTablesHoldEveryMaterialAndKind) {
  EXPECT_EQ(MaterialDamageChanceOfMaterial(kMaterialPaper, kElementFire), 95);
  EXPECT_EQ(MaterialDamageChanceOfMaterial(kMaterialGlass, kElementSmashing), 90);
  EXPECT_EQ(MaterialDamageChanceOfMaterial(kMaterialIron, kElementWater), 15);
  EXPECT_EQ(MaterialDamageChanceOfMaterial(kMaterialEternium, kElementAcid), 0);
  // A material or an element outside the table gives a chance of 0 instead of a read beyond its
  // ends. Both the low and the high side are tried.
  EXPECT_EQ(MaterialDamageChanceOfMaterial(-1, kElementFire), 0);
  EXPECT_EQ(MaterialDamageChanceOfMaterial(kMaterialIron, kElementCount), 0);
  // A kind that can harm a material always has words for it.
  for (int material = 0; material < kMaterialCount; ++material) {
    for (int kind = 0; kind < kElementCount; ++kind) {
      if (kind == kElementWater && material == kMaterialIron) continue;  // iron rusts
      if (MaterialDamageChanceTable[material][kind] == 0) continue;
      EXPECT_STRNE(MaterialDamageVerbTable[material][kind], "") << material << " " << kind;
      EXPECT_STRNE(MaterialDamageVerbPluralTable[material][kind], "") << material << " " << kind;
    }
  }
  EXPECT_STREQ(MaterialDamageVerbPluralTable[kMaterialGold][kElementShockWave], "are scattered");
  EXPECT_STREQ(MaterialDamageVerbPluralTable[kMaterialGlass][kElementCorruption], "are shattered");
  EXPECT_STREQ(MaterialDamageVerbTable[kMaterialAdamantium][kElementShockWave], "");
}

TEST_F(ItemDamageTest, ImmunityOnlyLetsBadLuckBurnWornIron) {
  const int iron = PlainKindOf(kCategoryBoots, kMaterialIron);
  AddPCIntrinsics(kFireImmunity);
  // The one kind whose wearer is immune to fire is an artifact armour.
  WearItem(kBodyArmorPart, Plain(kMolochArmor));
  ASSERT_EQ(CountWornItemsGrantingIntrinsic(kFireImmunity), 1);
  Item* boots = WearItem(kBootsPart, Plain(iron));
  // Protection 1 + 3 + 3 = 7 against a threshold of 3: never without bad luck.
  for (int i = 0; i < 300; ++i) DamageCarriedItems(kBootsPart, kBootsPart, kElementFire, 1, -1, 0);
  EXPECT_EQ(GetItemAtBodyPart(kBootsPart), boots);
  // Doom brings 3 to 15 bad luck: 3 + 2 x bad luck may reach 7 x the roll.
  AddPCIntrinsics(kDoomed);
  // Bad luck of 3 gives 3 + 6 = 9, enough for a roll of 1 (7) but not of 2 (14). Bad luck of 15
  // gives 33, enough for a roll of 4 (28). Loss is thus possible but not certain on one hit, hence
  // the many tries, ending as soon as the boots are gone.
  for (int i = 0; i < 300 && GetItemAtBodyPart(kBootsPart) != nullptr; ++i) {
    DamageCarriedItems(kBootsPart, kBootsPart, kElementFire, 1, -1, 0);
  }
  EXPECT_EQ(GetItemAtBodyPart(kBootsPart), nullptr);
  // A pair of boots takes the plural.
  EXPECT_NE(TakeMessages().find(" melt away!"), std::string::npos);
}

TEST_F(ItemDamageTest, BlessedGlassInTheHandBreaksUnderAShockWaveAtFortyEightInAHundred) {
  const int glass = KindWhere([](const ItemDefinition& d) {
    return d.material == kMaterialGlass && d.intrinsics == 0 && d.properties == 0;
  });
  // Each entry holds a status and the limits for 1000 tries. Blessed glass should break about 480
  // times, so 400 to 560 allows 80 either way; status 1 is centred on 600 with the same margin.
  for (const auto& [status, low, high] : {std::tuple{2, 400, 560}, std::tuple{1, 520, 680}}) {
    int broken = 0;
    for (int i = 0; i < 1000; ++i) {
      WearItem(kRightHandPart, Plain(glass, 1, status));
      DamageCarriedItems(kRightHandPart, kRightHandPart, kElementShockWave, 1, -1, 0);
      if (GetItemAtBodyPart(kRightHandPart) == nullptr) {
        ++broken;
      } else {
        // A survivor is removed so that every round starts with an empty hand and a fresh item,
        // and no round depends on the one before.
        DeleteItemAtBodyPart(kRightHandPart);
      }
    }
    EXPECT_GE(broken, low) << "status " << status;
    EXPECT_LE(broken, high) << "status " << status;
  }
}

TEST_F(ItemDamageTest, ThreeOfTenArrowsAreLostAndSevenKept) {
  // Strength 15 allows three pieces; ten times the chance always hits.
  bool seen = false;
  for (int i = 0; i < 30 && !seen; ++i) {
    // A round that lost fewer than three arrows leaves a partly used stack. It is removed so that
    // 10 - 3 = 7 can only come from a single hit.
    if (GetItemAtBodyPart(kMissilesPart) != nullptr) DeleteItemAtBodyPart(kMissilesPart);
    WearItem(kMissilesPart, Plain(kArrow, 10));
    TakeMessages();
    DamageCarriedItems(kMissilesPart, kMissilesPart, kElementSmashing, 10, 15, 0);
    const Item* arrows = GetItemAtBodyPart(kMissilesPart);
    // With the loss capped at three, a stack of ten can never vanish entirely.
    ASSERT_NE(arrows, nullptr);
    if (arrows->pieces != 7) continue;
    seen = true;
    const std::string text = TakeMessages();
    EXPECT_NE(text.find("3 out of your equipped"), std::string::npos) << text;
  }
  EXPECT_TRUE(seen);
}

TEST_F(ItemDamageTest, ABlessedRingOfIceKeepsFireFromTheEquipment) {
  WearItem(kRightRingPart, Plain(kRingOfIce, 1, 2));
  const int cloth = PlainKindOf(kCategoryCloaks, kMaterialClothing);
  bool shielded = false;
  for (int i = 0; i < 20 && !shielded; ++i) {
    // The cloak may have burnt in an earlier round without the ring's help, so it is replaced when
    // missing.
    if (GetItemAtBodyPart(kCloakPart) == nullptr) WearItem(kCloakPart, Plain(cloth));
    TakeMessages();
    DamageCarriedItems(kToolPart, kHeadPart, kElementFire, 10, -1, 0);
    const std::string text = TakeMessages();
    // The ring does not step in on each hit. Rounds without its message prove nothing and are
    // skipped; in a round with it, the cloak must have survived.
    if (text.find("Your equipment is protected by a layer of rime emanating from your hands.") ==
        std::string::npos) {
      continue;
    }
    shielded = true;
    EXPECT_NE(GetItemAtBodyPart(kCloakPart), nullptr);
  }
  EXPECT_TRUE(shielded);
}

TEST_F(ItemDamageTest, MagmaWithAFireproofBlanketSparesOnlyTheBackpack) {
  const int cloth = PlainKindOf(kCategoryCloaks, kMaterialClothing);
  WearItem(kCloakPart, Plain(cloth));
  AddItemToBackpack(Plain(kFireproofBlanket, 1, 2));
  AddItemToBackpack(Plain(kScrollOfLight, 3));
  // The final argument of 1 brings the backpack into the damage, while tests of worn items alone
  // pass 0. The blanket covers the scrolls but not the cloak, which is lost in the same call.
  DamageCarriedItems(kToolPart, kHeadPart, kElementFire, 10, -1, 1);
  EXPECT_EQ(GetItemAtBodyPart(kCloakPart), nullptr);
  EXPECT_EQ(CountCarriedItemsOfType(kScrollOfLight), 3);

  // Without the blanket the scrolls burn.
  while (CountCarriedItemsOfType(kFireproofBlanket) > 0) {
    DeleteItemFromBackpack(FindBestBackpackItemOfType(kFireproofBlanket));
  }
  // The same call as before, now without the blanket, shows that it was the blanket and not luck
  // that saved the scrolls.
  DamageCarriedItems(kToolPart, kHeadPart, kElementFire, 10, -1, 1);
  EXPECT_EQ(CountCarriedItemsOfType(kScrollOfLight), 0);
}

TEST_F(ItemDamageTest, APotionBeltKeepsPotionsSafeAndWaterRustsIron) {
  AddItemToBackpack(Plain(kPotionOfHealing, 4));
  WearItem(kGirdlePart, Plain(kPotionBelt));
  // The range from the tool part to the tool part leaves the worn belt out of the blows, while the
  // 1 at the end exposes the potions in the backpack.
  for (int i = 0; i < 50; ++i) DamageCarriedItems(kToolPart, kToolPart, kElementShockWave, 10, -1, 1);
  EXPECT_EQ(CountCarriedItemsOfType(kPotionOfHealing), 4);
  const int iron = PlainKindOf(kCategoryHelmets, kMaterialIron);
  AddItemToBackpack(Plain(iron));
  for (int i = 0; i < 200; ++i) DamageCarriedItemsByElement(kElementWater, -1);
  // Water must leave the helmet in place however often it strikes. The assertion also guards the
  // lookup below, which is followed without a null check.
  ASSERT_EQ(CountCarriedItemsOfType(iron), 1);
  EXPECT_EQ(FindBestBackpackItemOfType(iron)->rusty, 1);
}

TEST_F(ItemDamageTest, NothingHappensDuringAMultiTurnActionOrForNoKind) {
  const int cloth = PlainKindOf(kCategoryCloaks, kMaterialClothing);
  Item* cloak = WearItem(kCloakPart, Plain(cloth));
  DamageCarriedItemsByElement(-1, -1);
  MultiTurnState().MultiTurnActionRunning = 1;
  // At ten times the chance the cloth would be in real danger, so the unchanged cloak shows that
  // the running action holds the damage back.
  DamageCarriedItems(kToolPart, kHeadPart, kElementFire, 10, -1, 1);
  // The state is shared, so the flag is cleared before the test ends.
  MultiTurnState().MultiTurnActionRunning = 0;
  EXPECT_EQ(GetItemAtBodyPart(kCloakPart), cloak);
}

// ---- Squares ---------------------------------------------------------------------------

constexpr int kPileX = 22;
// All the tests below use this one square. Those about water turn it into a water tile first.
constexpr int kPileY = 5;

TEST_F(ItemDamageTest, FireCooksACorpseFirstAndBurnsItAfterwards) {
  std::unique_ptr<Item> corpse = Plain(kCorpse);
  corpse->special = kGiantRat;
  AddItemAt(kPileX, kPileY, std::move(corpse));
  // Each square test that looks for a message updates the view before doing the damage; those that
  // check just the items leave it out.
  UpdateView();
  // The condition reads the corpse without a null check, so it relies on fire never removing a raw
  // one. The loop stops at the first change, which leaves the corpse cooked but unburnt for the
  // second half.
  for (int i = 0; i < 100 && FindItemOfTypeAt(kCorpse, kPileX, kPileY)->cooked == 0; ++i) {
    DamageItemsAt(kPileX, kPileY, kElementFire, -1);
  }
  EXPECT_NE(TakeMessages().find("cooked by the heat!"), std::string::npos);
  ASSERT_EQ(FindItemOfTypeAt(kCorpse, kPileX, kPileY)->cooked, 1);
  for (int i = 0; i < 200 && HasItemsAt(kPileX, kPileY); ++i) DamageItemsAt(kPileX, kPileY, kElementFire, -1);
  EXPECT_FALSE(HasItemsAt(kPileX, kPileY));
}

TEST_F(ItemDamageTest, GoldOnTheGroundIsNeverDestroyed) {
  AddItemAt(kPileX, kPileY, Plain(kGoldPiece, 50));
  for (int kind : {kElementFire, kElementAcid, kElementShockWave}) {
    for (int i = 0; i < 100; ++i) DamageItemsAt(kPileX, kPileY, kind, -1);
  }
  // A single heap was laid down and 50 is expected, so CountItemsAt counts pieces and not heaps.
  EXPECT_EQ(CountItemsAt(kPileX, kPileY), 50);
}

TEST_F(ItemDamageTest, AScrollInTheWaterIsDrenched) {
  // The tile is water before the damage is done, and the message looked for below speaks of the
  // water.
  PlaceTile(kPileX, kPileY, kTileWater);
  UpdateView();
  AddItemAt(kPileX, kPileY, Plain(kScrollOfLight));
  for (int i = 0; i < 100 && HasItemsAt(kPileX, kPileY); ++i) DamageItemsAt(kPileX, kPileY, kElementWater, -1);
  EXPECT_FALSE(HasItemsAt(kPileX, kPileY));
  EXPECT_NE(TakeMessages().find("in the water is totally drenched!"), std::string::npos);
  // Kind -1 does nothing.
  AddItemAt(kPileX, kPileY, Plain(kScrollOfLight));
  DamageItemsAt(kPileX, kPileY, -1, -1);
  EXPECT_TRUE(HasItemsAt(kPileX, kPileY));
}

TEST_F(ItemDamageTest, IronInMagmaBecomesAPuddleOfMetal) {
  const int iron = PlainKindOf(kCategoryHelmets, kMaterialIron);
  AddItemAt(kPileX, kPileY, Plain(iron));
  UpdateView();
  // No magma tile is placed. MeltItemsInMagma works on whatever lies on the square it is given,
  // and it may need several calls to finish the helmet.
  for (int i = 0; i < 100 && HasItemsAt(kPileX, kPileY); ++i) MeltItemsInMagma(kPileX, kPileY);
  EXPECT_FALSE(HasItemsAt(kPileX, kPileY));
  EXPECT_NE(TakeMessages().find("turned into a puddle of metal by the sizzling magma!!"),
            std::string::npos);
}

TEST_F(ItemDamageTest, FireMeltsSomeMetalIntoIngotsOfTheSameStatus) {
  const int iron = PlainKindOf(kCategoryHelmets, kMaterialIron);
  const int ingot = IngotOfMaterial(kMaterialIron);
  bool melted = false;
  for (int i = 0; i < 300 && !melted; ++i) {
    // Whatever the last round left is cleared, so that each try starts with a fresh stack of two
    // blessed helmets and no old ingot can be found.
    if (HasItemsAt(kPileX, kPileY)) DeleteItemListAt(kPileX, kPileY);
    AddItemAt(kPileX, kPileY, Plain(iron, 2, 2));
    DamageItemsAt(kPileX, kPileY, kElementFire, -1);
    const Item* bar = FindItemOfTypeAt(ingot, kPileX, kPileY);
    // No ingot means that the helmets either held out or were lost without one. Neither is a
    // failure; just one melting in 300 tries is required.
    if (bar == nullptr) continue;
    melted = true;
    // Two helmets give two ingots, one for each piece. Status 2 differs from the usual 1 of these
    // items, so it must have been carried over.
    EXPECT_EQ(bar->pieces, 2);
    EXPECT_EQ(bar->status, 2);
    EXPECT_EQ(FindItemOfTypeAt(iron, kPileX, kPileY), nullptr);
  }
  EXPECT_TRUE(melted);
}

TEST_F(ItemDamageTest, TenFluffBallsInTheWaterBecomeAGroupOfGremlins) {
  // Ten balls call 30 to 80 gremlins; the summoning stops once more than half
  // of a group stands, so at least 16 arrive.
  int most = 0;
  for (int round = 0; round < 10; ++round) {
    PlaceTile(kPileX, kPileY, kTileWater);
    AddItemAt(kPileX, kPileY, Plain(kFluffBall, 10));
    DamageItemsAt(kPileX, kPileY, kElementWater, 20);
    EXPECT_FALSE(HasItemsAt(kPileX, kPileY));
    const int gremlins = CountMonstersOfType(kGremlin);
    // The smallest call is for 30 gremlins, half of which is 15, so 16 is the first number beyond
    // half. The upper limit is the largest call, 80.
    EXPECT_GE(gremlins, 16);
    EXPECT_LE(gremlins, 80);
    most = std::max(most, gremlins);
    // The monsters are removed so that the next count starts from none.
    DeleteAllMonsters();
  }
  // The limits in the loop would also accept ten small groups, so at least one round has to bring
  // 30 or more.
  EXPECT_GE(most, 30);
}

TEST_F(ItemDamageTest, CorruptionCursesWhatSoaksItUp) {
  const int iron = PlainKindOf(kCategoryHelmets, kMaterialIron);
  UpdateView();
  bool absorbed = false;
  for (int i = 0; i < 50 && !absorbed; ++i) {
    if (HasItemsAt(kPileX, kPileY)) DeleteItemListAt(kPileX, kPileY);
    // The helmet starts blessed, so a cursed status afterwards can only come from the corruption.
    AddItemAt(kPileX, kPileY, Plain(iron, 1, 2));
    DamageItemsAt(kPileX, kPileY, kElementCorruption, -1);
    const Item* helmet = FindItemOfTypeAt(iron, kPileX, kPileY);
    // Corruption may curse iron or leave it alone, but it must not destroy it in any round.
    ASSERT_NE(helmet, nullptr);
    if (helmet->status != kCursedStatus) continue;
    absorbed = true;
    // The curse and the rust come together when the helmet absorbs the energy.
    EXPECT_EQ(helmet->rusty, 1);
  }
  EXPECT_TRUE(absorbed);
  EXPECT_NE(TakeMessages().find("on the ground absorbs the corruptive energy!"), std::string::npos);
}

}  // namespace
}  // namespace varn::test
