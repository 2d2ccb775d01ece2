// The starting kit: every race and profession gets a kit, where its items
// go, their status and knowledge, the rings and two-handed weapons, the
// gold and skill talents, and the Priest's changed spellbook.
#include "session/starting_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/player_character.h"
#include "character/skills.h"
#include "character/talents.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "state/item_states.h"
#include "tests/session/new_game_fixture.h"
#include "world/level_grid.h"

namespace varn {
namespace {

using test::NewGameTest;

// Checks which items a new character starts with, where each one lands, and whether it is cursed,
// blessed or known. Some tests make a whole kit with Kit, while others fill in the state
// themselves and call a single step such as EquipStartingItem or ApplyTalentStartingGold. Kit
// hands race and profession to GiveStartingKit through the global Game state, and the items end up
// in shared equipment, so both are reset before each kit. Results are read back by walking the
// body parts and then the backpack.
class StartingKit : public NewGameTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so that the values below stand over whatever it leaves in Game.
    NewGameTest::SetUp();
    Game.Vitals.level = 1;
    Game.Misc.merchantSpecialty = -1;
    CurrentLevelInfo().DungeonLevel = 1;
  }

  // A fresh game's kit: nothing carried, no kind known.
  static void Kit(int race, int profession) {
    // Clearing here rather than only in SetUp lets a test call Kit in a loop: without it the items
    // of one kit would still fill the hands and fingers of the next. Setting up the item
    // definitions again also forgets the kinds that an earlier kit made known.
    FreeEquipment();
    InitializeEquipment();
    InitializeItemDefinitions();
    Game.Identity.race = race;
    Game.Identity.classIndex = profession;
    // Written on every call, so that a merchant's potions don't carry over to the profession that
    // follows in a loop; -1 means no speciality.
    Game.Misc.merchantSpecialty = profession == kMerchant ? kCategoryPotions : -1;
    GiveStartingKit();
  }

  // Each carried item with its place: a body part, or 16 for the backpack.
  static void ForEachCarried(const std::function<void(const Item*, int)>& visit) {
    for (int part = 0; part < kBodyPartCount; ++part) {
      // An empty body part yields null and is skipped, so visitors may use the item without a
      // check.
      if (const Item* item = GetItemAtBodyPart(part)) visit(item, part);
    }
    // The list's head holds no item of its own, so the walk starts at the node after it; an empty
    // backpack has null there.
    for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
      visit(node->item, kStartingKitBackpack);
    }
  }

  // True if at least one backpack item is of this kind; an item of the kind that is worn or
  // wielded doesn't count.
  static bool BackpackHolds(int kind) {
    bool found = false;
    ForEachCarried([&](const Item* item, int place) {
      // The walk can't be stopped early, so an earlier match has to be kept, or the next item
      // would overwrite it with false.
      found = found || (place == kStartingKitBackpack && item->id == kind);
    });
    return found;
  }

  // Names the combination in failure messages, as one test loops over many of them.
  static std::string Describe(int race, int profession) {
    return RaceName(race) + " " + ClassName(profession);
  }
};

TEST_F(StartingKit, EveryRaceAndProfessionGetsAKitAndTheDryRunLeavesNothing) {
  for (int race = 0; race < kRaceCount; ++race) {
    for (int profession = 0; profession < kPCClassCount; ++profession) {
      int kinds[7];
      DryRunStartingKit(race, profession, kinds);
      // The dry run reports kinds through the array alone. An item left behind by one combination
      // would also still be there for the next.
      EXPECT_FALSE(CarriesAnything()) << Describe(race, profession);
    }
  }
  int kinds[7];
  DryRunStartingKit(kHuman, kFighter, kinds);
  // The kinds expected in the seven slots, in order. A null name stands for a slot the dry run
  // reports as -1, here slots 2 and 3, which a dark elven fighter fills with a crossbow and its
  // quarrels.
  const char* fighter[7] = {"broadsword",  "medium shield", nullptr,      nullptr,
                            "light cloak", "chain mail",    "heavy boots"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(kinds[i], fighter[i] == nullptr ? -1 : StartingItemKind(fighter[i])) << i;
  }
  DryRunStartingKit(kDarkElf, kFighter, kinds);
  EXPECT_EQ(kinds[2], StartingItemKind("hand crossbow"));
  EXPECT_EQ(kinds[3], StartingItemKind("dark elven quarrel"));
  EXPECT_EQ(Game.Identity.race, -1);  // the PC's own race is back
}

TEST_F(StartingKit, APaladinsSingleItemsAreBlessedAndItsMultiplesRandom) {
  Kit(kHuman, kPaladin);
  // Everything worn came one by one.
  int worn = 0;
  ForEachCarried([&](const Item* item, int place) {
    if (place == kStartingKitBackpack) return;
    ++worn;
    EXPECT_EQ(item->status, 2) << ItemTypeName(item->id);
  });
  // Guards the loop above, which would pass without checking anything if nothing were worn.
  EXPECT_EQ(worn, 6);
  FreeEquipment();
  InitializeEquipment();
  // The race and profession set by Kit still stand, so these daggers are a Paladin's too. They are
  // asked for as 40 at once, unlike the worn items, so their status is not bound to be blessed.
  GiveStartingItems(StartingItemKind("dagger"), kStartingKitBackpack, 40);
  int blessed = 0;
  int pieces = 0;
  // The daggers may lie in several stacks of differing status, so pieces are summed over the
  // nodes. All 40 must be there, and at least one must not be blessed.
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    pieces += static_cast<int>(node->item->pieces);
    if (node->item->status == 2) blessed += static_cast<int>(node->item->pieces);
  }
  EXPECT_EQ(pieces, 40);
  EXPECT_LT(blessed, pieces);
}

TEST_F(StartingKit, EveryKitEndsUncursedButAHurthlingsRightRing) {
  for (int race : {kHuman, kHurthling}) {
    for (int profession = 0; profession < kPCClassCount; ++profession) {
      Kit(race, profession);
      IdentifyStartingKit();
      ForEachCarried([&](const Item* item, int place) {
        // Only this one ring is exempt, as it must be cursed and is checked below; a hurthling's
        // left ring still has to pass.
        if (race == kHurthling && place == kRightRingPart) return;
        EXPECT_NE(item->status, 0) << Describe(race, profession) << ": " << ItemTypeName(item->id);
      });
      if (race != kHurthling) continue;
      const Item* ring = GetItemAtBodyPart(kRightRingPart);
      // An assertion that ends the test, because the ring is dereferenced right after.
      ASSERT_NE(ring, nullptr) << Describe(race, profession);
      EXPECT_EQ(GetItemCategory(ring), kCategoryRings);
      EXPECT_EQ(ring->status, 0) << Describe(race, profession);
      // Unknown, unless a ring of its kind on the other finger told.
      if (ItemTypeAtBodyPart(kLeftRingPart) != ring->id) {
        EXPECT_EQ(ring->known, 0) << Describe(race, profession);
      }
    }
  }
}

// Looks at worn and wielded items only; what lies in the backpack is not checked.
TEST_F(StartingKit, AMistElfWearsNoIron) {
  for (int profession = 0; profession < kPCClassCount; ++profession) {
    Kit(kMistElf, profession);
    for (int part = 0; part < kBodyPartCount; ++part) {
      if (const Item* item = GetItemAtBodyPart(part)) {
        EXPECT_NE(GetItemMaterial(item), kMaterialIron)
            << ClassName(profession) << ": " << ItemTypeName(item->id);
      }
    }
  }
}

TEST_F(StartingKit, AMonkStartsWithoutGold) {
  for (int race = 0; race < kRaceCount; ++race) {
    Kit(race, kMonk);
    EXPECT_EQ(GetBackpackGold(), nullptr) << RaceName(race);
  }
  // The contrast case: a fighter's kit made the same way does have gold, so the null above comes
  // from the profession.
  Kit(kHuman, kFighter);
  EXPECT_NE(GetBackpackGold(), nullptr);
}

// One race's healer: the kind expected in the right hand, the kind of scalpel, and whether that
// scalpel is in the backpack. Where the scalpel itself is wielded, both names are the same and
// packed is false.
struct ScalpelCase {
  int race;
  const char* right_hand;
  const char* scalpel;
  bool packed;
};

class HealerScalpel : public StartingKit, public testing::WithParamInterface<ScalpelCase> {};

TEST_P(HealerScalpel, TheScalpelTakesAFreeRightHandElseThePack) {
  const ScalpelCase& c = GetParam();
  Kit(c.race, kHealer);
  EXPECT_EQ(ItemTypeAtBodyPart(kRightHandPart), StartingItemKind(c.right_hand));
  EXPECT_EQ(BackpackHolds(StartingItemKind(c.scalpel)), c.packed);
}

// The first three races already hold another weapon in the right hand, so the scalpel is packed.
// The human's hand is free, and the mist elf shows the same with a scalpel of mithril.
INSTANTIATE_TEST_SUITE_P(StartingKit, HealerScalpel,
                         testing::Values(ScalpelCase{kDwarf, "warhammer", "scalpel", true},
                                         ScalpelCase{kOrc, "club", "scalpel", true},
                                         ScalpelCase{kRatling, "short sword", "scalpel", true},
                                         ScalpelCase{kHuman, "scalpel", "scalpel", false},
                                         ScalpelCase{kMistElf, "mithril scalpel", "mithril scalpel",
                                                     false}));

// All three cursed rings are aimed at the right finger. The first lands there, the second moves to
// the left, and the third finds both taken and is packed. Being worn turns status 0 into 1.
TEST_F(StartingKit, ASecondRingTakesTheOtherFingerAndAThirdThePack) {
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  const int ring = StartingItemKind("ring of protection");
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<Item> item = CreateItem(ring);
    item->status = kCursedStatus;
    EquipStartingItem(std::move(item), kRightRingPart);
  }
  ASSERT_NE(GetItemAtBodyPart(kRightRingPart), nullptr);
  ASSERT_NE(GetItemAtBodyPart(kLeftRingPart), nullptr);
  EXPECT_EQ(GetItemAtBodyPart(kRightRingPart)->status, 1);
  EXPECT_EQ(GetItemAtBodyPart(kLeftRingPart)->status, 1);
  EXPECT_TRUE(BackpackHolds(ring));
  EXPECT_EQ(GetBackpack()->next->item->status, 0);  // a packed ring keeps its curse
}

// Two items given in order, each with the body part asked for. The first is expected to stay where
// it was put; second_packed tells whether the other had to give way.
struct HandsCase {
  const char* name;
  const char* first;
  int first_part;
  const char* second;
  int second_part;
  bool second_packed;
};

class TwoHanded : public StartingKit, public testing::WithParamInterface<HandsCase> {};

// Whichever item comes second yields: a shield after a staff is packed, and so is a staff after a
// shield. Thus the check must look at the other hand both when the new item needs two hands and
// when the old one does.
TEST_P(TwoHanded, ATwoHandedWeaponNeedsBothHands) {
  const HandsCase& c = GetParam();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  GiveStartingItem(StartingItemKind(c.first), c.first_part);
  GiveStartingItem(StartingItemKind(c.second), c.second_part);
  EXPECT_EQ(ItemTypeAtBodyPart(c.first_part), StartingItemKind(c.first));
  EXPECT_EQ(BackpackHolds(StartingItemKind(c.second)), c.second_packed);
}

INSTANTIATE_TEST_SUITE_P(
    StartingKit, TwoHanded,
    testing::Values(HandsCase{"ShieldBesideAStaffIsPacked", "quarterstaff", kRightHandPart,
                              "wooden shield", kLeftHandPart, true},
                    HandsCase{"StaffBesideAShieldIsPacked", "wooden shield", kLeftHandPart,
                              "quarterstaff", kRightHandPart, true},
                    HandsCase{"TwoHandedBesideAWeaponIsPacked", "dagger", kRightHandPart,
                              "large hammer", kLeftHandPart, true},
                    HandsCase{"TwoOneHandedWeaponsAreWielded", "short sword", kRightHandPart,
                              "dagger", kLeftHandPart, false}),
    [](const testing::TestParamInfo<HandsCase>& param) { return std::string(param.param.name); });

// The speciality matters for the merchant cases and is -1 for the rest; known is the answer
// expected for the category.
struct KnowledgeCase {
  int profession;
  int speciality;
  int category;
  bool known;
};

class StartingKnowledge : public StartingKit, public testing::WithParamInterface<KnowledgeCase> {};

// The answer comes from the profession and speciality in Game, so no kit or item has to be made.
TEST_P(StartingKnowledge, SomeCategoriesAreKnownOnlyToTheirExperts) {
  const KnowledgeCase& c = GetParam();
  Game.Identity.classIndex = c.profession;
  Game.Misc.merchantSpecialty = c.speciality;
  EXPECT_EQ(IsStartingItemIdentified(c.category), c.known);
}

// Potions are unknown to a fighter but known to a healer, and a merchant in wands knows wands but
// not rings, so being a merchant is not enough.
INSTANTIATE_TEST_SUITE_P(
    StartingKit, StartingKnowledge,
    testing::Values(KnowledgeCase{kFighter, -1, kCategoryOneHandedWeapons, true},
                    KnowledgeCase{kFighter, -1, kCategoryPotions, false},
                    KnowledgeCase{kFighter, -1, kCategoryBoots, false},
                    KnowledgeCase{kHealer, -1, kCategoryPotions, true},
                    KnowledgeCase{kMerchant, kCategoryWands, kCategoryWands, true},
                    KnowledgeCase{kMerchant, kCategoryWands, kCategoryRings, false}));

TEST_F(StartingKit, TheBoomerangAndTheSpellbookAreAlwaysKnown) {
  Game.Identity.classIndex = kFighter;
  EXPECT_TRUE(IsStartingItemTypeIdentified(StartingItemKind("boomerang")));
  EXPECT_TRUE(IsStartingItemTypeIdentified(kSpellbook));
  // The same fighter doesn't know a potion, which shows that the two kinds above are exceptions
  // and not the general answer.
  EXPECT_FALSE(IsStartingItemTypeIdentified(StartingItemKind("potion of healing")));
}

struct GoldCase {
  const char* name;
  std::vector<int> talents;
  int64_t gold;  // 0: no gold item
  int64_t expected;
};

class TalentGold : public StartingKit, public testing::WithParamInterface<GoldCase> {};

// Each talent first multiplies, and the fixed sums are added only after all the multiplying. With
// no gold to multiply, the first talent supplies a base: 20 for Boon, 100 for Wealthy. Boon then
// Wealthy gives 20 * 3 + 1000 = 1060.
TEST_P(TalentGold, GoldTalentsMultiplyThenAdd) {
  const GoldCase& c = GetParam();
  for (int talent : c.talents) GivePCTalent(talent);
  if (c.gold > 0) {
    std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
    // The amount is set before the move, since the backpack owns the item afterwards and this
    // pointer is empty.
    gold->pieces = c.gold;
    AddItemToBackpack(std::move(gold));
  }
  ApplyTalentStartingGold();
  const Item* gold = GetBackpackGold();
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->pieces, c.expected);
}

// All three riches give 100 * 9 + 9500 = 10400; adding each sum before the next tripling would
// give far more. The names become part of the test names, so each must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    StartingKit, TalentGold,
    testing::Values(GoldCase{"NoTalentKeepsTheGold", {}, 50, 50},
                    GoldCase{"BoonDoubles", {kBoonToTheFamilyTalent}, 50, 100},
                    GoldCase{"BoonWithoutGoldGivesTwenty", {kBoonToTheFamilyTalent}, 0, 20},
                    GoldCase{"WealthyWithoutGold", {kWealthyTalent}, 0, 1100},
                    GoldCase{"WealthyTriplesThenAdds", {kWealthyTalent}, 50, 1150},
                    GoldCase{"BoonThenWealthy", {kBoonToTheFamilyTalent, kWealthyTalent}, 0, 1060},
                    GoldCase{"FilthyRich", {kFilthyRichTalent}, 10, 6030},
                    GoldCase{"AllThree",
                             {kWealthyTalent, kVeryWealthyTalent, kFilthyRichTalent},
                             0,
                             100 * 3 * 3 + 1000 + 2500 + 6000}),
    [](const testing::TestParamInfo<GoldCase>& param) { return std::string(param.param.name); });

// Taking a skill talent raises every known skill once, and the starting
// money raises it once more: Skilled gives 4 in all, Extremely Skilled 10.
TEST_F(StartingKit, SkillTalentsRaiseEveryKnownSkillTwice) {
  // Starts from no skills, so that the two learned next are the only ones known. They must be
  // learned before the talents are taken, because a talent raises what is known at that moment.
  ClearPCSkills();
  LearnPCSkill(kSkillAlertness, 10);
  LearnPCSkill(kSkillStealth, 20);
  GivePCTalent(kSkilledTalent);
  EXPECT_EQ(GetPCSkill(kSkillAlertness), 12);
  GivePCTalent(kExtremelySkilledTalent);
  ApplyTalentStartingGold();
  // From 12, taking Extremely Skilled adds 5 to make 17, and the starting money step adds 2 + 5
  // for both talents to make 24. Stealth gains the same 14, from 20 to 34, while swimming was
  // never learned and stays at 0.
  EXPECT_EQ(GetPCSkill(kSkillAlertness), 24);
  EXPECT_EQ(GetPCSkill(kSkillStealth), 34);
  EXPECT_EQ(GetPCSkill(kSkillSwimming), 0);
}

TEST_F(StartingKit, APriestsFirstSpellbookBecomesAnUnknownBookOfSpellFive) {
  Game.Identity.classIndex = kPriest;
  std::unique_ptr<Item> book = CreateItem(kSpellbook);
  book->special = 12;
  AddItemToBackpack(std::move(book));
  // The book of spell 12 is made known first, so that the last check shows the change itself
  // taking that knowledge away.
  IdentifySpellbook(12);
  ChangeStartingSpellbook();
  ASSERT_NE(FindBestBackpackItemOfType(kSpellbook), nullptr);
  EXPECT_EQ(FindBestBackpackItemOfType(kSpellbook)->special, 5);
  EXPECT_FALSE(IsSpellbookIdentified(12));
}

}  // namespace
}  // namespace varn
