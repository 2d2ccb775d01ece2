// Monsters picking up, equipping and drinking: what a monster wants and
// takes from its square, who never picks up, the candidate table, what it
// puts on and what that costs, the cursed items that stay on, and the
// potions it drinks with what the PC is told.
#include "monsters/monster_items.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/status.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "state/genders.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_names.h"
#include "state/item_states.h"
#include "tests/items/item_fixture.h"
#include "tests/monsters/monster_fixture.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Scans upward from kind 0, so the result is the lowest-numbered ordinary kind of the category.
// Artifacts are skipped, and -1, which lies below the range of kinds, means the category has none.
int FirstItemKind(int category) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (CategoryOfType(kind) == category && !IsArtifactType(kind)) return kind;
  }
  return -1;
}

// Lays a lit stage on top of the base fixture: item, equipment and inventory tables are set up
// before each test and released after it. The helpers then build items and monsters whose random
// or default state is overwritten, so that the expected numbers and pronouns hold.
class MonsterItemsTest : public MonsterDeathTest {
 protected:
  void SetUp() override {
    MonsterDeathTest::SetUp();
    Game.Misc.merchantSpecialty = -1;
    InitializeSpellSystem();
    InitializeEquipment();
    InitializeItems();
    InitMonsterInventories();
    // Floor and the loop below cover the same 20 by 10 area, so the squares used by the tests, (5,
    // 5), (7, 7) and (8, 8), all lie on it. A test that needs another square must stay within
    // these bounds or widen both.
    Floor(1, 1, 20, 10);
    for (int x = 1; x <= 20; ++x) {
      for (int y = 1; y <= 10; ++y) See(x, y);
    }
    BeginPlainMonsterNames();
  }

  // Undoes SetUp before the base class tears down its own state; the plain names begun last are
  // ended first.
  void TearDown() override {
    EndPlainMonsterNames();
    FreeMonsterModule();
    FreeMonsterInventories();
    FreeItemMap();
    FreeEquipment();
    MonsterDeathTest::TearDown();
  }

 public:
  static std::unique_ptr<Item> Known(int kind, int64_t pieces = 1, int status = 1) {
    return ItemTest::Known(kind, pieces, status);
  }

  // The returned pointer is not the caller's to free. Tests that reuse a square remove the monster
  // with DeleteMonsterAt first. The gender is fixed because message checks look for "he" and "He",
  // and a test that needs another attitude or blindness must set it after this call.
  static Monster* Awake(int type, int x, int y) {
    Monster* monster = Make(type, x, y);
    monster->sleep_timer = 0;
    monster->status_bits = 0;
    monster->blindness_timer = 0;
    monster->attitude = kAttitudeAggravated;
    monster->gender = kMale;
    return monster;
  }

  // A helmet whose protection is the given one.
  static std::unique_ptr<Item> Helmet(int pv, int status = 1) {
    std::unique_ptr<Item> item = Known(kHornedHelmet, 1, status);
    item->pv_mod = pv;
    return item;
  }
};

// ---- Picking up --------------------------------------------------------------------------

TEST_F(MonsterItemsTest, DesireFollowsValueAndKnownStatus) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  // Desire here is the number of pieces, adjusted only by a known status and rounded down: 101
  // cursed gives 50, 101 blessed gains a tenth and gives 111, while 9 blessed stays at 9 because
  // its tenth is less than one. The fourth case is cursed but not known to be, so it keeps the
  // full 101.
  struct Case {
    int64_t pieces;
    int status;
    int status_known;
    int64_t desire;
  } cases[] = {
      {101, kCursedStatus, 1, 50},  {101, kBlessedStatus, 1, 111}, {101, kUncursedStatus, 1, 101},
      {101, kCursedStatus, 0, 101}, {9, kBlessedStatus, 1, 9},      {300, kUncursedStatus, 1, 300},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Item> gold = Known(kGoldPiece, c.pieces, c.status);
    gold->status_known = c.status_known;
    EXPECT_EQ(MonsterItemDesire(goblin, gold.get()), c.desire) << c.pieces << " " << c.status;
  }
  // Fixtures, the strange item and rewards held by a friend are never wanted.
  std::unique_ptr<Item> fixture = Known(kDagger);
  fixture->flags |= kItemFixture;
  EXPECT_EQ(MonsterItemDesire(goblin, fixture.get()), kNeverWanted);
  std::unique_ptr<Item> reward = Known(kDagger);
  reward->flags |= kItemReward;
  // The same item and goblin are rated twice with only the attitude changed in between, so the
  // refusal below comes from friendliness and not from the reward flag alone.
  EXPECT_GT(MonsterItemDesire(goblin, reward.get()), 0);
  goblin->attitude = kAttitudeFriendly;
  EXPECT_EQ(MonsterItemDesire(goblin, reward.get()), kNeverWanted);
}

TEST_F(MonsterItemsTest, AnItemNeverWantedIsNoCandidateAndNothingIsTaken) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  // The shield is blessed and otherwise ordinary, which leaves the fixture flag as the reason it
  // is passed over.
  std::unique_ptr<Item> fixture = Known(kSmallShield, 1, kBlessedStatus);
  fixture->flags |= kItemFixture;
  AddItemAt(5, 5, std::move(fixture));
  CollectPickUpCandidates(goblin, 5, 5);
  EXPECT_EQ(GetPickUpCandidates().count, 0);
  EXPECT_FALSE(MonsterPickUpItems(goblin));
  EXPECT_TRUE(HasItemsAt(5, 5));
  // The flag is set even though the item still lies there: having looked and found nothing worth
  // taking also counts as handled.
  EXPECT_TRUE(HasMonsterInventoryFlag(goblin, kMonsterInventoryItemsHandled));
}

TEST_F(MonsterItemsTest, TheTenMostDesiredAreCandidatesAndSevenEntriesLeaveRoomForThree) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  // Twelve stacks of gems of distinct worth that never stack together.
  const int gem = FirstItemKind(kCategoryGems);
  ASSERT_GE(gem, 0);
  // Twelve stacks are two more than the table's ten places, so collecting has to leave some out.
  // Using n for the pieces, special2 and pv_mod makes each stack differ from the others in all
  // three.
  for (int n = 1; n <= 12; ++n) {
    std::unique_ptr<Item> item = Known(gem, n);
    item->special2 = n;
    item->pv_mod = n;
    AddItemAt(5, 5, std::move(item));
  }
  CollectPickUpCandidates(goblin, 5, 5);
  const PickUpCandidateTable& table = GetPickUpCandidates();
  ASSERT_EQ(table.count, kPickUpCandidateCount);
  // Neighbours are compared in pairs, which is enough to show that the whole table runs from most
  // to least desired. Equal desires are allowed.
  for (int i = 1; i < table.count; ++i) {
    EXPECT_GE(table.entries[i - 1].desire, table.entries[i].desire);
  }
  // Copied now because the table is a shared one seen through a reference, and the picking up
  // below clears entries in it.
  const int64_t least_taken = table.entries[kPickUpCandidateCount - 1].desire;
  // Protections 0 down to -6 give seven helmets that stay separate entries, as the assertion after
  // the loop confirms. That leaves 10 - 7 = 3 free places.
  for (int n = 0; n < 7; ++n) AddItemToMonsterStuff(goblin, Helmet(-n));
  ASSERT_EQ(GetMonsterInventory(goblin)->stuff_count, 7);
  const int stacks_before = CountItemStacksAt(5, 5);
  // Drops whatever was reported during the preparation, so the text checked below comes from the
  // picking up.
  ClearCapturedMessages();
  EXPECT_TRUE(MonsterPickUpItems(goblin));
  EXPECT_EQ(GetMonsterInventory(goblin)->stuff_count, kMonsterStuffSize);
  EXPECT_EQ(CountItemStacksAt(5, 5), stacks_before - 3);
  // The three most desired went; the table keeps no pointer to them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(GetPickUpCandidates().entries[i].item, nullptr);
  // Even the last of the ten candidates was worth taking, so it was the lack of room and not of
  // interest that ended the picking after three.
  EXPECT_GE(least_taken, 1);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "The goblin picks up the ")) << text;
  // A full stuff list: nothing more, and its items are dealt with.
  EXPECT_FALSE(MonsterCanPickUpHere(goblin));
}

TEST_F(MonsterItemsTest, GoldGoesToThePurseAndTakingOneStackLeavesTheOthersWhole) {
  const int kobold = KindNamed("kobold");
  Monster* monster = Awake(kobold, 5, 5);
  AddItemAt(5, 5, Known(kGoldPiece, 300));
  AddItemAt(5, 5, Known(kDagger, 2));
  AddItemAt(5, 5, Known(kSmallShield));
  // Remembered instead of assumed to be zero, so the check measures only the 300 pieces gained.
  const int64_t gold = monster->gold;
  EXPECT_TRUE(MonsterTryPickUp(monster));
  EXPECT_EQ(monster->gold, gold + 300);
  EXPECT_FALSE(HasItemsAt(5, 5));
  MonsterInventory* inventory = GetMonsterInventory(monster);
  EXPECT_EQ(inventory->stuff_count, 2);
  for (int i = 0; i < inventory->stuff_count; ++i) {
    EXPECT_NE(inventory->stuff[i]->id, kGoldPiece);
  }
  // Two daggers and one shield make 3 pieces. Adding both entries up checks that no stack was
  // split or lost without relying on the order in which they were taken.
  EXPECT_EQ(GetMonsterStuffItem(monster, 0)->pieces + GetMonsterStuffItem(monster, 1)->pieces, 3);
}

TEST_F(MonsterItemsTest, SomeMonstersNeverPickUp) {
  // The companion and the blind monster are goblins, a kind that does pick up in the other tests,
  // so attitude and blindness are tested by themselves. The other three are refused for what their
  // kind is.
  struct Case {
    const char* who;
    int kind;
    int attitude;
    int blind;
  } cases[] = {
      {"companion", kGoblin, kAttitudeCompanion, 0},
      {"mindless", KindNamed("skeleton"), kAttitudeAggravated, 0},
      {"blind", kGoblin, kAttitudeAggravated, 20},
      {"incorporeal", KindNamed("ghost"), kAttitudeAggravated, 0},
      {"animal", KindNamed("jackal"), kAttitudeAggravated, 0},
  };
  for (const Case& c : cases) {
    Monster* monster = Awake(c.kind, 7, 7);
    // These must follow Awake, which resets both the attitude and the blindness.
    monster->attitude = c.attitude;
    monster->blindness_timer = c.blind;
    AddItemAt(7, 7, Known(kGoldPiece, 50));
    EXPECT_FALSE(MonsterTryPickUp(monster)) << c.who;
    EXPECT_TRUE(HasItemsAt(7, 7)) << c.who;
    // Both the untouched gold and the monster have to go, since the next case uses the same
    // square.
    DeleteItemListAt(7, 7);
    DeleteMonsterAt(7, 7);
  }
}

// ---- Equipping -----------------------------------------------------------------------------

TEST_F(MonsterItemsTest, RatingLeavesExactlyWhatWasWorn) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  MonsterInventory* inventory = GetMonsterInventory(goblin);
  PutMonsterBodyPartItem(goblin, kRightHandPart, Known(kDagger));
  PutMonsterBodyPartItem(goblin, kLeftHandPart, Known(kSmallShield));
  // Raw pointers are kept to compare identity: a rating that put back an equal copy instead of the
  // very same item would fail. The body slots remain the owners.
  Item* right = inventory->body[kRightHandPart].get();
  Item* left = inventory->body[kLeftHandPart].get();
  const int64_t before = GetKillExperience(goblin);
  const int two_handed = FirstItemKind(kCategoryTwoHandedWeapons);
  ASSERT_GE(two_handed, 0);
  std::unique_ptr<Item> trials[] = {Known(two_handed), Known(kSmallShield), Helmet(9), Known(kHornedHelmet)};
  for (const std::unique_ptr<Item>& trial : trials) {
    // Each trial item is rated for every body part, including those it cannot go on, so refusals
    // must leave the worn items alone just as successful ratings do.
    for (int part = 0; part < kBodyPartCount; ++part) {
      int64_t rating = 0;
      RateItemForBodyPart(goblin, inventory, part, trial.get(), &rating);
      EXPECT_EQ(inventory->body[kRightHandPart].get(), right);
      EXPECT_EQ(inventory->body[kLeftHandPart].get(), left);
      EXPECT_EQ(inventory->body[kHeadPart], nullptr);
      EXPECT_EQ(GetKillExperience(goblin), before);
    }
  }
  int64_t rating = 0;
  RateItemForBodyPart(goblin, inventory, kHeadPart, trials[2].get(), &rating);
  // A rating is comparable with the kill experience: a helmet with protection 9 on a bare head
  // must come out above the value the goblin has without it.
  EXPECT_GT(rating, before);
  RateItemForBodyPart(goblin, inventory, kNeckPart, trials[2].get(), &rating);
  EXPECT_EQ(rating, kNeverWanted);
  // A second shield has no hand to go to.
  RateItemForBodyPart(goblin, inventory, kRightHandPart, trials[1].get(), &rating);
  EXPECT_EQ(rating, kNeverWanted);
}

TEST_F(MonsterItemsTest, ACursedHelmetStaysOnAndBecomesKnown) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  std::unique_ptr<Item> cursed = Helmet(0, kCursedStatus);
  // Starts unknown, so that the 1 checked below can only come from the failed attempt to take it
  // off.
  cursed->status_known = 0;
  PutMonsterBodyPartItem(goblin, kHeadPart, std::move(cursed));
  AddItemToMonsterStuff(goblin, Helmet(8));
  // An attempt that fails on a curse must cost nothing, so the energy is compared before and
  // after.
  const int energy = goblin->energy;
  EXPECT_FALSE(MonsterEquipItems(goblin));
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "The goblin tries to equip the ")) << text;
  EXPECT_TRUE(Contains(text, " he currently wears won't get off.")) << text;
  EXPECT_EQ(GetMonsterBodyPartItem(goblin, kHeadPart)->status_known, 1);
  EXPECT_EQ(GetMonsterBodyPartItem(goblin, kHeadPart)->pv_mod, 0);
  // The better helmet, 8 against 0, stays in the list when the swap fails; it must be neither worn
  // nor lost.
  EXPECT_EQ(GetMonsterInventory(goblin)->stuff_count, 1);
  EXPECT_EQ(goblin->energy, energy);
}

TEST_F(MonsterItemsTest, BodyArmourTakesItsWearingTimeAndAHelmetNone) {
  struct Case {
    bool armour;
    int energy_lost;
  } cases[] = {{true, 3600}, {false, 0}};
  for (const Case& c : cases) {
    Monster* goblin = Awake(kGoblin, 5, 5);
    std::unique_ptr<Item> item = c.armour ? Known(kLeatherArmor) : Helmet(6);
    // Both items get the same bonuses, which leaves the kind of item as the difference between the
    // two cases.
    item->pv_mod = 6;
    item->dv_mod = 0;
    AddItemToMonsterStuff(goblin, std::move(item));
    goblin->energy = 1000;
    EXPECT_TRUE(MonsterEquipItems(goblin));
    // Energy may go below zero: with the armour 1000 - 3600 leaves -2600, with the helmet it stays
    // at 1000.
    EXPECT_EQ(goblin->energy, 1000 - c.energy_lost);
    EXPECT_NE(GetMonsterBodyPartItem(goblin, c.armour ? kBodyArmorPart : kHeadPart), nullptr);
    EXPECT_TRUE(Contains(Messages(), "The goblin equips the "));
    DeleteMonsterAt(5, 5);
  }
}

TEST_F(MonsterItemsTest, ATwoHandedWeaponEmptiesBothHandsUnlessOneIsCursed) {
  const int two_handed = FirstItemKind(kCategoryTwoHandedWeapons);
  for (int cursed_shield : {0, 1}) {
    Monster* goblin = Awake(kGoblin, 5, 5);
    goblin->attitude = kAttitudeAggravated;
    PutMonsterBodyPartItem(goblin, kRightHandPart, Known(kDagger));
    PutMonsterBodyPartItem(goblin, kLeftHandPart,
                           Known(kSmallShield, 1, cursed_shield != 0 ? kCursedStatus : kUncursedStatus));
    // Worth more than dagger and shield together: it guards as well.
    std::unique_ptr<Item> weapon = Known(two_handed);
    weapon->pv_mod = 20;
    weapon->dv_mod = 20;
    AddItemToMonsterStuff(goblin, std::move(weapon));
    // The right hand's step alone: later steps may fill the left hand again.
    const bool equipped =
        MonsterEquipBodyPart(goblin, GetMonsterInventory(goblin), kRightHandPart);
    const std::string text = Messages();
    if (cursed_shield != 0) {
      EXPECT_FALSE(equipped);
      EXPECT_TRUE(Contains(text, "won't get off.")) << text;
      // The dagger is not cursed, yet it must still be in hand: a curse on the other hand's item
      // has to stop the change without leaving the monster half disarmed.
      EXPECT_EQ(GetMonsterBodyPartItem(goblin, kRightHandPart)->id, kDagger);
    } else {
      EXPECT_TRUE(equipped);
      EXPECT_TRUE(Contains(text, "The goblin wields the ")) << text;
      EXPECT_TRUE(Contains(text, "The goblin removes the ")) << text;
      const Item* right = GetMonsterBodyPartItem(goblin, kRightHandPart);
      const Item* left = GetMonsterBodyPartItem(goblin, kLeftHandPart);
      // Either hand may end up holding the weapon. Together with the last check on the hands this
      // asks for exactly one filled hand.
      ASSERT_TRUE(right != nullptr || left != nullptr);
      EXPECT_EQ((right != nullptr ? right : left)->id, two_handed);
      EXPECT_TRUE(right == nullptr || left == nullptr);
      // The weapon leaves the list and the dagger and shield enter it: 1 - 1 + 2 = 2.
      EXPECT_EQ(GetMonsterInventory(goblin)->stuff_count, 2);
    }
    DeleteMonsterAt(5, 5);
  }
}

TEST_F(MonsterItemsTest, ATakenOffItemGoesToTheFloorFromAFullList) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  MonsterInventory* inventory = GetMonsterInventory(goblin);
  PutMonsterBodyPartItem(goblin, kHeadPart, Helmet(1));
  // Protections from -5 downwards keep the helmets apart, so they fill every place in the list and
  // the one taken off has nowhere to go but the square.
  for (int n = 0; n < kMonsterStuffSize; ++n) AddItemToMonsterStuff(goblin, Helmet(-5 - n));
  MonsterTakeOffItem(goblin, inventory, kHeadPart, inventory->body[kHeadPart].get());
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "The goblin removes the ")) << text;
  EXPECT_TRUE(Contains(text, " and drops it.")) << text;
  EXPECT_EQ(GetMonsterBodyPartItem(goblin, kHeadPart), nullptr);
  EXPECT_TRUE(HasItemsAt(5, 5));
}

TEST_F(MonsterItemsTest, ASelfCursingItemGlowsBlack) {
  int kind = -1;
  // Takes the first wearable kind that carries the permanent curse property. The comparison with
  // kCategoryTools relies on the order of the category numbers, so reordering them changes what is
  // searched; rings are added separately and missiles left out.
  for (int k = 0; k < kItemKindCount && kind < 0; ++k) {
    const int category = CategoryOfType(k);
    const bool worn = category <= kCategoryTools || category == kCategoryRings;
    if (worn && category != kCategoryMissiles && !IsArtifactType(k) &&
        (GetItemDefinition(k).properties & kPropertyPermanentlyCursed) != 0) {
      kind = k;
    }
  }
  ASSERT_GE(kind, 0);
  Monster* goblin = Awake(kGoblin, 5, 5);
  std::unique_ptr<Item> item = Known(kind);
  // High bonuses make the item worth wearing, so that the goblin puts it on despite the curse to
  // come.
  item->pv_mod = 20;
  item->dv_mod = 20;
  const int category = CategoryOfType(kind);
  AddItemToMonsterStuff(goblin, std::move(item));
  EXPECT_TRUE(MonsterEquipItems(goblin));
  // The kind was found by searching, so its body part is not known beforehand. The goblin is given
  // nothing else to wear, and the first filled part is taken to hold the item.
  int part = 0;
  while (part < kBodyPartCount && GetMonsterBodyPartItem(goblin, part) == nullptr) ++part;
  ASSERT_LT(part, kBodyPartCount) << category;
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, " suddenly glows in a black light.")) << text;
  EXPECT_EQ(GetMonsterBodyPartItem(goblin, part)->status, kCursedStatus);
  EXPECT_EQ(GetMonsterBodyPartItem(goblin, part)->status_known, 1);
}

// ---- Drinking ------------------------------------------------------------------------------

// Tries up to 200 times; whether the monster ever drank.
bool DrinksWithin(Monster* monster, Item* potion) {
  // Drinking depends on chance, so one refusal proves nothing. A true result ends the loop at
  // once, and 200 refusals in a row are taken as never.
  for (int n = 0; n < 200; ++n) {
    if (MonsterQuaffPotion(monster, potion, false)) return true;
  }
  return false;
}

TEST_F(MonsterItemsTest, ExtraHealingIsDrunkBelowTwoThirdsOfTheHitPoints) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  std::unique_ptr<Item> potion = Known(kPotionOfExtraHealing);
  goblin->max_hit_points = 30;
  // Two thirds of 30 is 20. Exactly 20 is not below the limit and must be refused, while 19 is the
  // first value at which the goblin drinks.
  goblin->hit_points = 20;
  EXPECT_FALSE(DrinksWithin(goblin, potion.get()));
  goblin->hit_points = 19;
  goblin->bleeding = 5;
  EXPECT_TRUE(DrinksWithin(goblin, potion.get()));
  EXPECT_GT(goblin->hit_points, 19);
  // Healing must stop at the maximum, so from 19 the result lies between 20 and 30.
  EXPECT_LE(goblin->hit_points, 30);
  EXPECT_EQ(goblin->bleeding, 0);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "He seems to be healed quite a bit.")) << text;
  // The wording varies from one drink to the next, so any one of the four verbs will do.
  bool verb = false;
  for (const char* v : {" drinks the ", " gulps down the ", " empties the ", " quaffs the "}) {
    verb = verb || Contains(text, std::string("The goblin") + v);
  }
  EXPECT_TRUE(verb) << text;
}

TEST_F(MonsterItemsTest, AStackOfPotionsGoesWholeAndNonDrinkersNeverDrink) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  goblin->max_hit_points = 30;
  goblin->hit_points = 5;
  AddItemToMonsterStuff(goblin, Known(kPotionOfHealing, 3));
  bool drank = false;
  for (int n = 0; n < 200 && !drank; ++n) drank = MonsterTryUsePotions(goblin);
  EXPECT_TRUE(drank);
  // One drink removes the whole entry, although it held three potions.
  EXPECT_EQ(GetMonsterInventory(goblin)->stuff_count, 0);
  for (const char* name : {"zombie", "gray ooze"}) {
    Monster* monster = Awake(KindNamed(name), 8, 8);
    monster->max_hit_points = 30;
    // With 1 of 30 hit points the need is as great as it can be, so the refusals come from the
    // kind of monster and not from good health.
    monster->hit_points = 1;
    AddItemToMonsterStuff(monster, Known(kPotionOfHealing, 3));
    for (int n = 0; n < 200; ++n) EXPECT_FALSE(MonsterTryUsePotions(monster)) << name;
    EXPECT_EQ(GetMonsterInventory(monster)->stuff_count, 1) << name;
    DeleteMonsterAt(8, 8);
  }
}

TEST_F(MonsterItemsTest, AnUnknownPotionIsIdentifiedOnlyWhereTheDrinkTellsIt) {
  Monster* goblin = Awake(kGoblin, 5, 5);
  struct Case {
    int kind;
    bool identifies;
    const char* effect;
  } cases[] = {{kPotionOfStrength, true, "He suddenly seems to be much stronger!"},
               {kPotionOfCurePoison, false, "He suddenly appears to be relieved of his agony."}};
  for (const Case& c : cases) {
    // Knowledge of a type outlives the single potion, so both it and the potion's own known mark
    // are cleared for each case.
    SetItemTypeKnown(c.kind, false);
    std::unique_ptr<Item> potion = Known(c.kind);
    potion->known = 0;
    // The cure needs poison to act on. It is set in both rounds, so the zero checked at the end
    // must come from the second potion.
    goblin->poison_interval = 5;
    goblin->poison_strength = 3;
    bool drank = false;
    for (int n = 0; n < 5000 && !drank; ++n) drank = MonsterQuaffPotion(goblin, potion.get(), false);
    ASSERT_TRUE(drank) << c.kind;
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.effect)) << text;
    EXPECT_EQ(IsItemTypeKnown(c.kind), c.identifies) << c.kind;
  }
  // The same goblin goes through both cases, which is why the bonus from the strength potion can
  // still be checked after the loop.
  EXPECT_EQ(goblin->to_hit_bonus, 3);
  EXPECT_EQ(goblin->poison_interval, 0);
}

}  // namespace
}  // namespace varn::test
