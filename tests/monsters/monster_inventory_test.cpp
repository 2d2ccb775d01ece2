// Monster inventories: the stuff list's stacking and its limits, body parts,
// the values worn items add, dropping and copying whole inventories, which
// losses hand artifacts back to the pool, the guards of misuse, and the
// saved chunks MSIV and MAIV with the data they refuse.
#include "monsters/monster_inventory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "character/status.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_chunks.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/monster_chunks.h"
#include "session/save_checksum.h"
#include "state/genders.h"
#include "tests/items/item_fixture.h"
#include "tests/monsters/monster_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"

namespace varn::test {
namespace {

// Checks how monsters carry items: a monster's InventoryHook leads to a table entry whose
// inventory holds body parts and a stuff list. SetUp() readies spells, equipment, items and the
// table before a test makes a monster. Armed() builds the usual carrier, which tests then drop,
// copy, delete, or save and read back. IsInPool() tells whether an artifact may be created again,
// and UsedHooks() whether the table is empty. The later groups run misuse that must stop the game,
// and feed hand-built bytes to the chunk readers.
class MonsterInventoryTest : public MonsterDeathTest {
 protected:
  // The base class comes first because it resets the game state, which would undo the merchant
  // setting. The floor is laid last and covers the squares the tests use, as Make() needs free
  // floor.
  void SetUp() override {
    MonsterDeathTest::SetUp();
    Game.Misc.merchantSpecialty = -1;
    InitializeSpellSystem();
    InitializeEquipment();
    InitializeItems();
    InitMonsterInventories();
    Floor(1, 1, 20, 10);
  }

  // Monsters go before the inventories their hooks point into, and the base class, which clears
  // the level map, comes last. The base calls FreeMonsterModule() a second time, so that function
  // has to bear being called twice in a row.
  void TearDown() override {
    FreeMonsterModule();
    FreeMonsterInventories();
    FreeItemMap();
    FreeEquipment();
    MonsterDeathTest::TearDown();
  }

 public:
  static std::unique_ptr<Item> Known(int kind, int64_t pieces = 1) {
    return ItemTest::Known(kind, pieces);
  }

  // Made as the game makes it: the kind leaves the pool.
  static std::unique_ptr<Item> Artifact(int kind) {
    // CreateItem() is what marks the kind as created, so a test that wants a pool change must
    // start here. The two checks make sure the item is an artifact and has left the pool;
    // otherwise a later "not in the pool" would mean nothing.
    std::unique_ptr<Item> item = CreateItem(kind);
    EXPECT_TRUE(IsArtifact(item.get()));
    EXPECT_FALSE(IsInPool(kind));
    return item;
  }

  // Two records have to agree: the kind is available as an artifact and is not marked as created.
  // One of them alone would miss a loss that updates just half of the state.
  static bool IsInPool(int kind) {
    return IsArtifactTypeAvailable(kind) && !WasItemTypeCreated(kind);
  }

  // Walks the whole table, so it also finds an inventory that no monster points to any more. Tests
  // use 0 as the sign that nothing was left behind.
  static int UsedHooks() {
    int used = 0;
    for (int hook = 0; hook < MonsterInventoryTableSize(); ++hook) {
      used += GetMonsterInventoryAtHook(hook) != nullptr ? 1 : 0;
    }
    return used;
  }

  // A goblin at (x, y) with a helmet, a sword in the right hand and two
  // stacks of daggers.
  static Monster* Armed(int x, int y) {
    // Two worn items and two stuff entries, three daggers and one small shield: four stacks and
    // six pieces, numbers the tests below count on. The left hand stays free for an artifact.
    Monster* monster = Make(kGoblin, x, y);
    PutMonsterBodyPartItem(monster, kHeadPart, Known(kHornedHelmet));
    PutMonsterBodyPartItem(monster, kRightHandPart, Known(kShortSword));
    AddItemToMonsterStuff(monster, Known(kDagger, 3));
    AddItemToMonsterStuff(monster, Known(kSmallShield));
    return monster;
  }
};

// ---- The stuff list --------------------------------------------------------------------

TEST_F(MonsterInventoryTest, AMonsterWithoutInventoryGetsOneOnlyWhenItTakesAnItem) {
  Monster* goblin = Make(kGoblin, 3, 3);
  // Asking for an item must not create an inventory as a side effect; the next line checks that.
  EXPECT_EQ(GetMonsterBodyPartItem(goblin, kHeadPart), nullptr);
  EXPECT_FALSE(MonsterHasInventory(goblin));
  // Three different starting values, one of them negative, have to come back unchanged. Without
  // worn armour no share of the natural value is taken off either.
  int pv = 10, dv = -4, to_hit = 7;
  AddMonsterEquipmentPV(goblin, &pv);
  AddMonsterEquipmentDV(goblin, &dv);
  AddMonsterWeaponToHit(goblin, &to_hit);
  EXPECT_EQ(pv, 10);
  EXPECT_EQ(dv, -4);
  EXPECT_EQ(to_hit, 7);
  EXPECT_FALSE(MonsterCarriesArtifact(goblin));
  EXPECT_EQ(CountMonsterIntrinsicItems(goblin, kFireResistance), 0);

  AddItemToMonsterStuff(goblin, Known(kDagger));
  ASSERT_TRUE(MonsterHasInventory(goblin));
  EXPECT_EQ(GetMonsterInventory(goblin)->stuff_count, 1);
  EXPECT_EQ(GetMonsterStuffItem(goblin, 0)->id, kDagger);
}

TEST_F(MonsterInventoryTest, AnItemStackingWithTheThirdOfTenEntriesJoinsIt) {
  Monster* goblin = Make(kGoblin, 3, 3);
  // Fills the list with one piece each of kinds 0 to 9, so entry k holds kind k and the order can
  // be checked by id at the end.
  for (int kind = 0; kind < kMonsterStuffSize; ++kind) AddItemToMonsterStuff(goblin, Known(kind));
  std::unique_ptr<Item> more = CopyItem(GetMonsterStuffItem(goblin, 2));
  // The list is full, so these four pieces fit only by joining entry 2, which then holds 1 + 4 =
  // 5. A search for a matching entry must therefore come before the check for overflow.
  more->pieces = 4;
  AddItemToMonsterStuff(goblin, std::move(more));
  const MonsterInventory* inventory = GetMonsterInventory(goblin);
  EXPECT_EQ(inventory->stuff_count, kMonsterStuffSize);
  EXPECT_EQ(inventory->stuff[2]->pieces, 5);
  for (int k = 0; k < kMonsterStuffSize; ++k) EXPECT_EQ(inventory->stuff[k]->id, k);
}

TEST_F(MonsterInventoryTest, TakingAWholeEntryClosesTheGapAndHandsItOver) {
  Monster* goblin = Make(kGoblin, 3, 3);
  AddItemToMonsterStuff(goblin, Known(kSmallShield));
  AddItemToMonsterStuff(goblin, Known(kDagger, 5));
  AddItemToMonsterStuff(goblin, Known(kHornedHelmet));
  // Fetched once and read through all the changes below: taking and adding entries alters the
  // inventory in place.
  const MonsterInventory* inventory = GetMonsterInventory(goblin);

  std::unique_ptr<Item> two = Known(kDagger, 2);
  // Taking part of a stack hands nothing over: 5 - 2 leaves 3 in the entry, and the result is
  // null. The caller's own item stands for the pieces taken.
  EXPECT_EQ(RemoveItemFromMonsterStuff(goblin, two.get()), nullptr);
  EXPECT_EQ(inventory->stuff[1]->pieces, 3);
  EXPECT_EQ(inventory->stuff_count, 3);

  std::unique_ptr<Item> rest = Known(kDagger, 3);
  // Now the request equals what is left, so the entry itself is handed to the caller. The helmet
  // moves from index 2 to 1 and the freed last slot becomes null, which keeps the used entries in
  // one unbroken run.
  std::unique_ptr<Item> taken = RemoveItemFromMonsterStuff(goblin, rest.get());
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->pieces, 3);
  EXPECT_EQ(inventory->stuff_count, 2);
  EXPECT_EQ(inventory->stuff[1]->id, kHornedHelmet);
  EXPECT_EQ(inventory->stuff[2], nullptr);

  // Deleting one piece of a stack deletes the stack.
  AddItemToMonsterStuff(goblin, Known(kDagger, 3));
  std::unique_ptr<Item> one = Known(kDagger);
  // Unlike removal, deletion ignores the number of pieces: one dagger is named, three are carried,
  // and the whole entry goes, leaving the shield and the helmet in their order.
  DeleteItemFromMonsterStuff(goblin, one.get());
  EXPECT_EQ(inventory->stuff_count, 2);
  EXPECT_EQ(inventory->stuff[0]->id, kSmallShield);
  EXPECT_EQ(inventory->stuff[1]->id, kHornedHelmet);
}

// ---- Values of worn items -------------------------------------------------------------

struct ArmorCase {
  const char* name;
  // The value the goblin starts with, used for PV and DV alike.
  int natural;
  // Holds for DV as well, since the helmet and the armour get equal modifiers for both.
  int expected_pv;
};

// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const ArmorCase& c, std::ostream* out) { *out << c.name; }

class MonsterArmor : public MonsterInventoryTest, public testing::WithParamInterface<ArmorCase> {};

TEST_P(MonsterArmor, WornArmorReplacesItsShareOfTheNaturalValue) {
  Monster* goblin = Make(kGoblin, 3, 3);
  std::unique_ptr<Item> helmet = Known(kHornedHelmet);
  // The modifiers are set by hand, 2 on the helmet and 5 on the armour, so the sums do not hang on
  // the usual values of these kinds.
  helmet->pv_mod = 2;
  helmet->dv_mod = 2;
  std::unique_ptr<Item> armor = Known(kLeatherArmor);
  armor->pv_mod = 5;
  armor->dv_mod = 5;
  PutMonsterBodyPartItem(goblin, kHeadPart, std::move(helmet));
  PutMonsterBodyPartItem(goblin, kBodyArmorPart, std::move(armor));
  // Launchers, missiles and tools add nothing.
  std::unique_ptr<Item> torch = Known(kEverburningTorch);
  // A bonus large enough to show at once: if the tool part counted, the PV would be 50 too high.
  torch->pv_mod = 50;
  PutMonsterBodyPartItem(goblin, kToolPart, std::move(torch));
  int pv = GetParam().natural;
  int dv = GetParam().natural;
  AddMonsterEquipmentPV(goblin, &pv);
  AddMonsterEquipmentDV(goblin, &dv);
  EXPECT_EQ(pv, GetParam().expected_pv);
  EXPECT_EQ(dv, GetParam().expected_pv);
}

// The sums read: natural value, less the helmet's share, plus 2, less the body armour's share,
// plus 5. From 10 the shares are 1 and 3, which gives 13. From 3 both shares truncate to 0, which
// gives 10. From -10 they are -1 and -3, and taking them off adds 4, which gives 1.
INSTANTIATE_TEST_SUITE_P(NaturalValues, MonsterArmor,
                         testing::Values(ArmorCase{"Ten", 10, 10 - 1 + 2 - 3 + 5},
                                         ArmorCase{"Three", 3, 3 - 0 + 2 - 0 + 5},
                                         // The shares truncate toward zero: a negative base rises.
                                         ArmorCase{"MinusTen", -10, -10 + 1 + 2 + 3 + 5}),
                         [](const testing::TestParamInfo<ArmorCase>& param_info) {
                           return param_info.param.name;
                         });

TEST_F(MonsterInventoryTest, TwoHeavyWeaponsCostToHitUpToTheSizeCap) {
  struct Case {
    // The two modifiers are the to-hit bonuses given to the items in the right and left hand;
    // expected is what is added to a to-hit value of 0.
    int type, right, left, right_mod, left_mod, expected;
  };
  // With two weapons the result is half of the two bonuses less a penalty for their weight. For
  // the whip and the scourge the weight of 50 gives 5 - 6, below zero, so no penalty applies, and
  // (3 + 2) / 2 truncates to 2. With a shield in the other hand nothing is halved and the weapon's
  // 5 counts in full.
  const Case cases[] = {
      // weight 160: penalty min(12, 16 - 6) = 10; (3 + 1 - 10) / 2 truncates to -3
      {kOrcMonster, kBroadsword, kSpear, 3, 1, -3},
      // a small goblin's cap of 50 does not bind either
      {kGoblin, kBroadsword, kSpear, 3, 1, -3},
      // weight 50: no penalty
      {kOrcMonster, kWhip, kScourge, 3, 2, 2},
      // one weapon and a shield: only the weapon counts
      {kOrcMonster, kBroadsword, kSmallShield, 5, 0, 5},
  };
  for (const Case& c : cases) {
    Monster* monster = Make(c.type, 3, 3);
    std::unique_ptr<Item> right = Known(c.right);
    right->me_attack_mod = c.right_mod;
    std::unique_ptr<Item> left = Known(c.left);
    left->me_attack_mod = c.left_mod;
    PutMonsterBodyPartItem(monster, kRightHandPart, std::move(right));
    PutMonsterBodyPartItem(monster, kLeftHandPart, std::move(left));
    int to_hit = 0;
    AddMonsterWeaponToHit(monster, &to_hit);
    EXPECT_EQ(to_hit, c.expected) << c.right << "/" << c.left;
    // Each case puts its monster on the same square, which must be free again for the next Make().
    DeleteMonsterAt(3, 3);
  }
  // Pins the weights that the penalties in the table were worked out from. If the item data
  // changes, these lines name the cause.
  EXPECT_EQ(ItemWeight(Known(kBroadsword).get()) + ItemWeight(Known(kSpear).get()), 160);
  EXPECT_EQ(ItemWeight(Known(kWhip).get()) + ItemWeight(Known(kScourge).get()), 50);
}

TEST_F(MonsterInventoryTest, OnlyFittingItemsOutsideTheToolPartGrantIntrinsics) {
  Monster* goblin = Make(kGoblin, 3, 3);
  // The same ring sits on four parts, and two of them count: both ring fingers. The head is no
  // place for a ring, and the tool part grants nothing even for items put there. The result is a
  // count, so two rings of one kind give 2 and not just "yes".
  PutMonsterBodyPartItem(goblin, kRightRingPart, Known(kRingOfFireResistance));
  PutMonsterBodyPartItem(goblin, kLeftRingPart, Known(kRingOfFireResistance));
  PutMonsterBodyPartItem(goblin, kHeadPart, Known(kRingOfFireResistance));
  PutMonsterBodyPartItem(goblin, kToolPart, Known(kRingOfFireResistance));
  EXPECT_EQ(CountMonsterIntrinsicItems(goblin, kFireResistance), 2);
  EXPECT_EQ(CountMonsterIntrinsicItems(goblin, kColdResistance), 0);
}

// ---- Whole inventories -----------------------------------------------------------------

TEST_F(MonsterInventoryTest, ADyingMonsterLeavesEverythingOnItsSquare) {
  Monster* goblin = Armed(5, 5);
  // The items pass to the floor and the inventory is given up with its hook, although the goblin
  // itself still stands there.
  DropMonsterInventory(goblin);
  EXPECT_FALSE(MonsterHasInventory(goblin));
  EXPECT_EQ(UsedHooks(), 0);
  // Stacks and pieces differ because the three daggers lie as one stack: helmet, sword, daggers
  // and shield make 4 stacks, but 1 + 1 + 3 + 1 = 6 items.
  EXPECT_EQ(CountItemStacksAt(5, 5), 4);
  EXPECT_EQ(CountItemsAt(5, 5), 6);
  // Nothing happens to a monster without inventory.
  DropMonsterInventory(goblin);
}

TEST_F(MonsterInventoryTest, ACopyHasItsOwnItemsAndTheCopyFlag) {
  Monster* goblin = Armed(5, 5);
  // Makes a third stuff entry beside the daggers and the shield, so the copy is tested with an
  // artifact among its items.
  AddItemToMonsterStuff(goblin, Artifact(kEmeraldDagger));
  Monster* copy = CopyMonster(goblin);
  ASSERT_TRUE(MonsterHasInventory(copy));
  // A shared hook would let the deletion of one monster take away the other's items, so the copy
  // needs an entry of its own in the table.
  EXPECT_NE(copy->InventoryHook, goblin->InventoryHook);
  EXPECT_TRUE(HasMonsterInventoryFlag(copy, kMonsterInventoryCopy));
  EXPECT_FALSE(HasMonsterInventoryFlag(goblin, kMonsterInventoryCopy));
  const MonsterInventory* original = GetMonsterInventory(goblin);
  const MonsterInventory* copied = GetMonsterInventory(copy);
  EXPECT_EQ(copied->stuff_count, 3);
  for (int k = 0; k < copied->stuff_count; ++k) {
    // Different addresses but identical contents: the items were duplicated, not shared.
    EXPECT_NE(copied->stuff[k].get(), original->stuff[k].get());
    EXPECT_TRUE(ItemsAreIdentical(copied->stuff[k].get(), original->stuff[k].get()));
  }
  EXPECT_EQ(copied->body[kHeadPart]->id, kHornedHelmet);
  EXPECT_TRUE(MonsterCarriesArtifact(copy));

  // The copy's artifact is not the game's own; the original's is.
  DeleteMonster(&copy);
  EXPECT_FALSE(IsInPool(kEmeraldDagger));
  // Deleting the original ends the real dagger, so the kind becomes available again, and with both
  // monsters gone no hook is left in use.
  DeleteMonsterAt(5, 5);
  EXPECT_TRUE(IsInPool(kEmeraldDagger));
  EXPECT_EQ(UsedHooks(), 0);
}

// ---- Which losses hand artifacts back -------------------------------------------------------

struct LossCase {
  const char* name;
  bool copy;  // the carrier is flagged as a copy
  // Makes the goblin of the test lose its inventory in one particular way. It is run after the
  // artifacts are in place and the copy flag is set.
  std::function<void(Monster*)> lose;
  // Whether both artifact kinds must be in the pool afterwards.
  bool returned;
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class ArtifactLoss : public MonsterInventoryTest, public testing::WithParamInterface<LossCase> {};

TEST_P(ArtifactLoss, OnlyAnItemGoneForGoodGoesBackToThePool) {
  Monster* goblin = Armed(5, 5);
  // One artifact is worn and one lies in the stuff list, so a loss that handles only one of the
  // two places is noticed.
  PutMonsterBodyPartItem(goblin, kLeftHandPart, Artifact(kEmeraldDagger));
  AddItemToMonsterStuff(goblin, Artifact(kBlackLongSword));
  // The flag is set on the finished inventory, so a copy and an original differ here in nothing
  // else.
  if (GetParam().copy) SetMonsterInventoryFlags(goblin, kMonsterInventoryCopy);
  GetParam().lose(goblin);
  EXPECT_EQ(IsInPool(kEmeraldDagger), GetParam().returned);
  EXPECT_EQ(IsInPool(kBlackLongSword), GetParam().returned);
}

void OffTheMap(Monster* monster) {
  // The cell is cleared while x and y still name it. With the position at -1 there is no square to
  // take the items, so the drop destroys them, and an original's artifacts go back to the pool.
  SetMonsterMapCell(monster->x, monster->y, nullptr);
  monster->x = -1;
  monster->y = -1;
  DropMonsterInventory(monster);
}

// The rule behind the table: an artifact returns when it is destroyed for good and its carrier is
// no copy. Items dropped on the map still exist, and a level left for its file keeps its artifacts
// there, so neither frees the kind. Resetting the table or ending the game hands nothing back
// either.
INSTANTIATE_TEST_SUITE_P(
    Losses, ArtifactLoss,
    testing::Values(
        LossCase{"MonsterDeleted", false, [](Monster*) { DeleteMonsterAt(5, 5); }, true},
        LossCase{"CopyDeleted", true, [](Monster*) { DeleteMonsterAt(5, 5); }, false},
        LossCase{"DroppedOnTheMap", false, DropMonsterInventory, false},
        LossCase{"DroppedOffTheMap", false, OffTheMap, true},
        LossCase{"CopyDroppedOffTheMap", true, OffTheMap, false},
        LossCase{"LevelAbandoned", false,
                 [](Monster*) {
                   // This call must come before the deletion, while the inventories can still be
                   // searched. DeleteAllMonsters() by itself returns nothing, as the case
                   // LevelLeftForItsFile shows.
                   ReturnLevelInventoryArtifacts();
                   DeleteAllMonsters();
                 },
                 true},
        LossCase{"CopyOnAnAbandonedLevel", true,
                 [](Monster*) {
                   // Same steps as in the case above; the copy flag alone keeps the artifacts out
                   // of the pool.
                   ReturnLevelInventoryArtifacts();
                   DeleteAllMonsters();
                 },
                 false},
        LossCase{"LevelLeftForItsFile", false, [](Monster*) { DeleteAllMonsters(); }, false},
        LossCase{"TableReset", false, [](Monster*) { ResetMonsterInventories(); }, false},
        LossCase{"GameOver", false,
                 [](Monster*) {
                   // Same order as in TearDown(): the monsters first, then the inventories.
                   FreeMonsterModule();
                   FreeMonsterInventories();
                 },
                 false}),
    [](const testing::TestParamInfo<LossCase>& param_info) { return param_info.param.name; });

TEST_F(MonsterInventoryTest, AWrittenLevelKeepsItsArtifactUntilTheMonsterIsDeleted) {
  Monster* goblin = Armed(5, 5);
  PutMonsterBodyPartItem(goblin, kLeftHandPart, Artifact(kEmeraldDagger));
  // Carries nothing, to show that a monster without inventory comes back without one and is not
  // given a wrong hook.
  Make(kOrcMonster, 7, 7);
  MemorySink sink;
  // The monsters are written first and must be read first, because the inventory reader compares
  // its hooks with the monsters that are on the level by then.
  ASSERT_TRUE(SaveLevelMonstersChunk(sink));
  ASSERT_TRUE(SaveAllMonsterInventoriesChunk(sink));

  // Leaving the level as a level change does, and reading it back.
  DeleteAllMonsters();
  // Empties the table without touching the pool. The artifact now exists only in the written
  // bytes, so its kind has to stay taken, or a second one could be created before the level is
  // read again.
  ResetMonsterInventories();
  EXPECT_FALSE(IsInPool(kEmeraldDagger));
  MemorySource source(sink.bytes);
  std::string error;
  ASSERT_TRUE(LoadLevelMonstersChunk(source, &error)) << error;
  ASSERT_TRUE(LoadAllMonsterInventoriesChunk(source, &error)) << error;
  // Reading brings back an item that was created before; it must not free the kind.
  EXPECT_FALSE(IsInPool(kEmeraldDagger));

  Monster* read = GetMonsterAt(5, 5);
  ASSERT_NE(read, nullptr);
  ASSERT_TRUE(MonsterCarriesArtifact(read));
  EXPECT_EQ(GetMonsterBodyPartItem(read, kLeftHandPart)->id, kEmeraldDagger);
  EXPECT_EQ(GetMonsterInventory(read)->stuff_count, 2);
  EXPECT_FALSE(MonsterHasInventory(GetMonsterAt(7, 7)));
  // The inventory that was read counts as an original, so deleting its carrier frees the artifact
  // as it would have done before saving.
  DeleteMonsterAt(5, 5);
  EXPECT_TRUE(IsInPool(kEmeraldDagger));
}

TEST_F(MonsterInventoryTest, FollowersKeepTheirInventoriesInTheSavedGame) {
  Monster* goblin = Armed(5, 5);
  PutMonsterBodyPartItem(goblin, kLeftHandPart, Artifact(kEmeraldDagger));
  // Takes the goblin off the level by hand: out of the monster list, off its map cell, and to the
  // position -1.
  UnlinkMonster(goblin);
  SetMonsterMapCell(5, 5, nullptr);
  goblin->x = goblin->y = -1;
  // While a monster follows the PC, its slot holds the inventory directly. Detaching frees the
  // hook in the level's table, which is why no hook is in use two lines below.
  CompanionTable.slots[0] = FollowerSlot{goblin, DetachMonsterInventory(goblin)};
  CompanionTable.count = 1;
  EXPECT_EQ(UsedHooks(), 0);
  MemorySink sink;
  ASSERT_TRUE(SaveGlobalMonstersChunk(sink));

  MemorySource source(sink.bytes);
  std::string error;
  // Reads over a slot that is still filled. The old follower and its items are replaced, so the
  // goblin pointer from above must not be used from here on.
  ASSERT_TRUE(LoadGlobalMonstersChunk(source, &error)) << error;
  // The game read over the old one hands nothing back.
  EXPECT_FALSE(IsInPool(kEmeraldDagger));
  const FollowerSlot& slot = CompanionTable.slots[0];
  ASSERT_NE(slot.inventory, nullptr);
  EXPECT_EQ(slot.inventory->body[kLeftHandPart]->id, kEmeraldDagger);
  EXPECT_EQ(slot.inventory->stuff_count, 2);
  EXPECT_TRUE(InventoryHoldsArtifact(slot.inventory));

  // Arriving on the level, it takes the lowest free hook.
  Monster* follower = slot.monster;
  // Attaching is the reverse of detaching: the inventory goes back into the table and the monster
  // gets a hook. The table is empty here, so the lowest free one is 0.
  AttachMonsterInventory(follower, slot.inventory);
  // The slot is cleared because monster and inventory now belong elsewhere; left in place, both
  // would be held twice.
  CompanionTable.slots[0] = FollowerSlot();
  CompanionTable.count = 0;
  EXPECT_EQ(follower->InventoryHook, 0);
  EXPECT_TRUE(MonsterCarriesArtifact(follower));
  // The follower was never placed on the map or linked into the level's list, so the test has to
  // free the record itself.
  FreeMonsterRecord(follower);
}

// ---- Guards ------------------------------------------------------------------------------

struct GuardCase {
  const char* name;
  // Runs against a goblin that already carries five daggers in entry 0 and a helmet on its head.
  std::function<void(Monster*)> misuse;
  // The text that must appear; for some cases just its beginning, since an item name follows.
  std::string message;
  bool ends_with_note = false;  // the message ends with the name of NoteItem()
};

void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

class MonsterInventoryGuard : public MonsterInventoryTest,
                              public testing::WithParamInterface<GuardCase> {};

// A shield whose note the player typed as a format.
std::unique_ptr<Item> NoteItem() {
  std::unique_ptr<Item> item = MonsterInventoryTest::Known(kSmallShield);
  ItemTest::SetNote(item.get(), "%s%n");
  return item;
}

TEST_P(MonsterInventoryGuard, MisuseStopsTheGameWithItsMessage) {
  Monster* goblin = Make(kGoblin, 3, 3);
  goblin->gender = kMale;  // named plainly "the goblin"
  AddItemToMonsterStuff(goblin, Known(kDagger, 5));
  PutMonsterBodyPartItem(goblin, kHeadPart, Known(kHornedHelmet));
  std::string message = GetParam().message;
  if (GetParam().ends_with_note) {
    // The item's name is built while the test runs. The check below it makes sure the note with
    // its percent signs is really part of that name, so the case shows that the message prints it
    // as plain characters.
    message += ItemName(NoteItem().get());
    ASSERT_NE(message.find("%s%n"), std::string::npos);
  }
  // GoogleTest runs the misuse in a child process, so the exit with code 1 does not end the test
  // program and the damage stays there. The messages hold dots and parentheses, which have a
  // meaning in a pattern, so the text goes through LiteralPattern().
  EXPECT_EXIT((QuietFailure(), GetParam().misuse(goblin)), testing::ExitedWithCode(1),
              LiteralPattern(message));
}

INSTANTIATE_TEST_SUITE_P(
    Guards, MonsterInventoryGuard,
    testing::Values(
        GuardCase{"StuffOverflow",
                  [](Monster* m) {
                    // Kinds 1 to 9 join the daggers already in entry 0 to make ten entries; the
                    // shield with the note is then one too many.
                    for (int kind = 1; kind < kMonsterStuffSize; ++kind) {
                      AddItemToMonsterStuff(m, MonsterInventoryTest::Known(kind));
                    }
                    AddItemToMonsterStuff(m, NoteItem());
                  },
                  "Stuff overflow: the goblin/", true},
        GuardCase{"TooFewPieces",
                  [](Monster* m) {
                    // Five daggers are there and six are asked for. The entry matches, so this is
                    // a different failure from the one where no entry fits.
                    std::unique_ptr<Item> six = MonsterInventoryTest::Known(kDagger, 6);
                    RemoveItemFromMonsterStuff(m, six.get());
                  },
                  "Not enough available items in monster inventory (the goblin/"},
        GuardCase{"NoIdenticalEntry",
                  [](Monster* m) {
                    // The goblin carries no shield, so no entry matches and the search itself
                    // fails.
                    std::unique_ptr<Item> shield = MonsterInventoryTest::Known(kSmallShield);
                    RemoveItemFromMonsterStuff(m, shield.get());
                  },
                  "Could not remove the "},
        GuardCase{"SecondItemOnAPart",
                  [](Monster* m) {
                    // The head already wears the helmet from the test's setup. Putting an item on
                    // a part does not replace what is there; the old one has to be removed first.
                    PutMonsterBodyPartItem(m, kHeadPart, MonsterInventoryTest::Known(kHornedHelmet));
                  },
                  "Duplicate items at body location 0 (the goblin/"},
        GuardCase{"PartBelowZero", [](Monster* m) { GetMonsterBodyPartItem(m, -1); },
                  "Retrieving an item from an illegal monster bodypart (-1)."},
        GuardCase{"PartAboveTool",
                  [](Monster* m) {
                    // The parts run from 0 to 14, so the count, 15, is the first number past the
                    // end.
                    PutMonsterBodyPartItem(m, kBodyPartCount, MonsterInventoryTest::Known(kDagger));
                  },
                  "Putting an item on an illegal monster bodypart (15)."},
        GuardCase{"EmptyPart", [](Monster* m) { RemoveMonsterBodyPartItem(m, kBootsPart); },
                  "Trying to remove a non-existent monster item (11)."},
        GuardCase{"StuffIndex", [](Monster* m) { GetMonsterStuffItem(m, 1); },
                  "Retrieving an illegal stuff item index (1/1)."},
        GuardCase{"SecondInventory", [](Monster* m) { CreateMonsterInventory(m); },
                  "This monster (the goblin) already has an inventory."},
        GuardCase{"SecondAttached",
                  [](Monster* m) {
                    // The goblin already has an inventory, so attaching has to refuse before it
                    // takes a hook for the second one.
                    std::unique_ptr<MonsterInventory> second = AllocateMonsterInventory();
                    AttachMonsterInventory(m, second.get());
                  },
                  "Trying to attach a second inventory to the goblin."},
        GuardCase{"FreeHook", [](Monster*) { DeleteMonsterInventoryAtHook(nullptr, 5); },
                  "Illegal monster inventory hook to delete (5)."},
        GuardCase{"HookOutsideTheTable", [](Monster*) { GetMonsterInventoryAtHook(2 * 80 * 20); },
                  "Illegal monster inventory hook to retrieve (3200)."},
        GuardCase{"FullTable",
                  [](Monster*) {
                    // Has no end of its own: each new monster takes a hook until the table of 3200
                    // is full, and the failure then stops the child process. The goblin of the
                    // setup already holds one hook, so 3199 more fit.
                    for (;;) CreateMonsterInventory(CreateMonster(kGoblin));
                  },
                  "Inventory list overflow."}),
    [](const testing::TestParamInfo<GuardCase>& param_info) { return param_info.param.name; });

// ---- Saved chunks --------------------------------------------------------------------------

TEST_F(MonsterInventoryTest, AnInventoryRoundTripsThroughItsChunk) {
  MemorySink empty;
  std::unique_ptr<MonsterInventory> nothing = AllocateMonsterInventory();
  ASSERT_TRUE(SaveMonsterInventoryChunk(empty, nothing.get()));
  // Four bytes of tag, four of version, four for the number of worn items and two for the number
  // carried: 14.
  EXPECT_EQ(empty.bytes.size(), 14u);
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  // Numbers are stored low byte first, so version 1 reads 1, 0, 0, 0.
  EXPECT_EQ(empty.bytes, std::string("MSIV\1\0\0\0\0\0\0\0\0\0", 14));

  Monster* goblin = Armed(5, 5);
  const MonsterInventory* inventory = GetMonsterInventory(goblin);
  MemorySink sink;
  ASSERT_TRUE(SaveMonsterInventoryChunk(sink, inventory));
  // To the 14 fixed bytes come a part number of 4 bytes for each of the two worn items, and four
  // item chunks, each with 8 bytes of tag and version before its payload.
  EXPECT_EQ(sink.bytes.size(), 14u + 2 * 4 + 4 * (8u + kItemChunkPayloadBytes));
  MemorySource source(sink.bytes);
  MonsterInventory* read = nullptr;
  std::string error;
  ASSERT_TRUE(LoadMonsterInventoryChunk(source, &read, &error)) << error;
  // The reader returns a plain pointer and leaves the inventory to the caller; this owner frees it
  // even if a check below ends the test early.
  std::unique_ptr<MonsterInventory> owned(read);
  for (int part = 0; part < kBodyPartCount; ++part) {
    // Compares whether the part is filled before looking at the item, so a missing item and an
    // extra one are both reported with their part number.
    ASSERT_EQ(read->body[part] != nullptr, inventory->body[part] != nullptr) << part;
    if (read->body[part] != nullptr) {
      EXPECT_EQ(std::memcmp(read->body[part].get(), inventory->body[part].get(), sizeof(Item)), 0);
    }
  }
  ASSERT_EQ(read->stuff_count, 2);
  EXPECT_EQ(read->stuff[0]->pieces, 3);
  EXPECT_EQ(read->stuff[1]->id, kSmallShield);
  EXPECT_EQ(read->stuff[2], nullptr);
  // The reader has to stop exactly at the end of its chunk, because in a saved level the next
  // entry begins there.
  EXPECT_EQ(source.position(), sink.bytes.size());

  // A full disk stops the writer at once.
  MemorySink full(20);
  EXPECT_FALSE(SaveMonsterInventoryChunk(full, inventory));
}

// Bytes of a chunk built field by field.
class ChunkBytes {
 public:
  ChunkBytes& Tag(const char* tag, int32_t version) {
    // Takes exactly four characters, without the zero that ends the string.
    bytes_.append(tag, 4);
    return I32(version);
  }
  ChunkBytes& I32(int32_t value) {
    // Writes the low byte first: 3201 is 0x0C81 and becomes 81 0C 00 00. The value is made
    // unsigned before the shift, so -1 gives four bytes of FF.
    for (int k = 0; k < 4; ++k)
      bytes_.push_back(static_cast<char>(static_cast<uint32_t>(value) >> (8 * k)));
    return *this;
  }
  ChunkBytes& I16(int16_t value) {
    for (int k = 0; k < 2; ++k)
      bytes_.push_back(static_cast<char>(static_cast<uint16_t>(value) >> (8 * k)));
    return *this;
  }
  ChunkBytes& ItemChunk() {
    // Uses the game's own writer, so the item itself is valid and a refusal can come only from the
    // fields around it.
    MemorySink sink;
    SaveItemChunk(sink, *MonsterInventoryTest::Known(kDagger));
    bytes_ += sink.bytes;
    return *this;
  }
  // A valid inventory of 14 bytes with nothing worn and nothing carried, for cases where the fault
  // lies in the level's chunk.
  ChunkBytes& EmptyInventory() { return Tag("MSIV", 1).I32(0).I16(0); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// One piece of bad data and the exact error it must give. The level and the bytes are functions
// because GoogleTest creates the cases before SetUp() runs, when neither monsters nor items can be
// made.
struct RefusalCase {
  const char* name;
  // Monsters of the level and their hooks, before the chunk is read.
  std::function<void()> level;
  std::function<ChunkBytes()> bytes;
  bool whole_level;  // MAIV, else MSIV
  std::string error;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class InventoryChunkRefusal : public MonsterInventoryTest,
                              public testing::WithParamInterface<RefusalCase> {};

TEST_P(InventoryChunkRefusal, DataTheGameCouldNotHaveWrittenIsRefused) {
  const RefusalCase& c = GetParam();
  // Left out in cases that are refused before the monsters of the level matter.
  if (c.level) c.level();
  MemorySource source(c.bytes().bytes());
  std::string error;
  if (c.whole_level) {
    EXPECT_FALSE(LoadAllMonsterInventoriesChunk(source, &error));
  } else {
    // Starts as a pointer that is not null, so the check for null below shows that the reader
    // itself clears the result on failure. It is never followed.
    MonsterInventory* read = reinterpret_cast<MonsterInventory*>(1);
    EXPECT_FALSE(LoadMonsterInventoryChunk(source, &read, &error));
    EXPECT_EQ(read, nullptr);
  }
  EXPECT_EQ(error, c.error);
  // A refusal must leave nothing half read. This counts in cases such as HookTwice, where a first
  // inventory was already read when the second one is refused.
  EXPECT_EQ(UsedHooks(), 0);
}

// Sets the number without creating an inventory, which is the state of a level whose monsters have
// been read and whose inventories have not.
void GoblinWithHook(int hook) { MonsterTest::Make(kGoblin, 3, 3)->InventoryHook = hook; }

// The bad values lie at the edges: worn items go up to 15, parts from 0 to 14, carried items up to
// 10, hooks from 0 to 3199. So 16, 15, 11 and 3200 are the first ones refused on the upper side,
// and -1 on the lower. Each expected text names the value, which shows that the intended check
// refused it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, InventoryChunkRefusal,
    testing::Values(
        RefusalCase{"InventoryVersion", nullptr,
                    [] { return ChunkBytes().Tag("MSIV", 2).I32(0).I16(0); }, false,
                    "Found chunk 'MSIV' with invalid version 2."},
        RefusalCase{"NegativeWornCount", nullptr,
                    [] { return ChunkBytes().Tag("MSIV", 1).I32(-1); }, false,
                    "The chunk 'MSIV' holds -1 worn items."},
        RefusalCase{"SixteenWornItems", nullptr, [] { return ChunkBytes().Tag("MSIV", 1).I32(16); },
                    false, "The chunk 'MSIV' holds 16 worn items."},
        RefusalCase{"PartBelowZero", nullptr,
                    [] { return ChunkBytes().Tag("MSIV", 1).I32(1).I32(-1).ItemChunk(); }, false,
                    "The chunk 'MSIV' holds the body part -1."},
        RefusalCase{"PartFifteen", nullptr,
                    [] { return ChunkBytes().Tag("MSIV", 1).I32(1).I32(15).ItemChunk(); }, false,
                    "The chunk 'MSIV' holds the body part 15."},
        RefusalCase{
            "PartTwice", nullptr,
            [] { return ChunkBytes().Tag("MSIV", 1).I32(2).I32(4).ItemChunk().I32(4).ItemChunk(); },
            false, "The chunk 'MSIV' holds two items on body part 4."},
        RefusalCase{"NegativeStuff", nullptr,
                    [] { return ChunkBytes().Tag("MSIV", 1).I32(0).I16(-1); }, false,
                    "The chunk 'MSIV' holds -1 carried items."},
        RefusalCase{"ElevenCarried", nullptr,
                    [] { return ChunkBytes().Tag("MSIV", 1).I32(0).I16(11); }, false,
                    "The chunk 'MSIV' holds 11 carried items."},
        RefusalCase{
            "EndsInsideTheStuff", nullptr,
            [] { return ChunkBytes().Tag("MSIV", 1).I32(1).I32(0).ItemChunk().I16(2).ItemChunk(); },
            false, "The file ends where chunk 'ITEM' should begin."},
        RefusalCase{"LevelVersion", nullptr, [] { return ChunkBytes().Tag("MAIV", 0).I32(0); },
                    true, "Found chunk 'MAIV' with invalid version 0."},
        RefusalCase{"NegativeCount", nullptr, [] { return ChunkBytes().Tag("MAIV", 1).I32(-1); },
                    true, "The chunk 'MAIV' holds -1 inventories for 3200 places."},
        RefusalCase{"MoreThanTheTable", nullptr,
                    [] { return ChunkBytes().Tag("MAIV", 1).I32(3201); }, true,
                    "The chunk 'MAIV' holds 3201 inventories for 3200 places."},
        RefusalCase{"HookBelowZero", nullptr,
                    [] { return ChunkBytes().Tag("MAIV", 1).I32(1).I32(-1).EmptyInventory(); },
                    true, "The chunk 'MAIV' holds the inventory hook -1."},
        RefusalCase{"HookPastTheTable", nullptr,
                    [] { return ChunkBytes().Tag("MAIV", 1).I32(1).I32(3200).EmptyInventory(); },
                    true, "The chunk 'MAIV' holds the inventory hook 3200."},
        RefusalCase{"HookTwice", [] { GoblinWithHook(7); },
                    [] {
                      // The count of 2 is correct and the goblin does name hook 7, so the first
                      // entry is accepted and only the repeated number is wrong.
                      return ChunkBytes()
                          .Tag("MAIV", 1)
                          .I32(2)
                          .I32(7)
                          .EmptyInventory()
                          .I32(7)
                          .EmptyInventory();
                    },
                    true, "The chunk 'MAIV' holds the inventory hook 7 twice."},
        RefusalCase{
            "BadInventoryInside", [] { GoblinWithHook(7); },
            [] { return ChunkBytes().Tag("MAIV", 1).I32(1).I32(7).Tag("MSIV", 1).I32(0).I16(12); },
            true, "The chunk 'MSIV' holds 12 carried items."},
        RefusalCase{"MonsterNamesAMissingInventory",
                    [] {
                      // The orc's hook 7 is in the chunk and the goblin's 9 is not. One matching
                      // monster is not enough; the hook of each monster has to be found.
                      GoblinWithHook(9);
                      MonsterTest::Make(kOrcMonster, 4, 4)->InventoryHook = 7;
                    },
                    [] { return ChunkBytes().Tag("MAIV", 1).I32(1).I32(7).EmptyInventory(); }, true,
                    "A monster of the level names the missing inventory 9."},
        RefusalCase{"TwoMonstersShareAnInventory",
                    [] {
                      // Both monsters name the one inventory that the chunk holds. No number is
                      // missing, so this needs a check of its own: with a shared inventory, the
                      // loss of one monster would take the items of the other.
                      GoblinWithHook(7);
                      MonsterTest::Make(kOrcMonster, 4, 4)->InventoryHook = 7;
                    },
                    [] { return ChunkBytes().Tag("MAIV", 1).I32(1).I32(7).EmptyInventory(); }, true,
                    "Two monsters of the level share the inventory 7."}),
    [](const testing::TestParamInfo<RefusalCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace varn::test
