// The companion and traveller tables and the friendliness scans: which
// traveller a full table lets go, taking one out with its own inventory,
// the shopkeeper preferred, the level's first enemy, the guardian's anger,
// the squares around the PC and the reward for healing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "monsters/companions.h"
#include "monsters/monster_codes.h"
#include "state/genders.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "town/quests.h"
#include "tests/monsters/kill_fixture.h"
#include "tests/support/death_test.h"

namespace varn::test {
namespace {

// The tables hold monsters that are on no level, so the tests first make such monsters and then
// hand them over. The friendliness tests below use monsters standing on the map instead.
class CompanionsTest : public KillTest {
 public:
  // A monster of the type taken off the level, as the game does before it
  // keeps one in a table, carrying one item of the kind (-1: nothing).
  static Monster* OffTheLevel(int type, int item_kind = -1) {
    Monster* monster = CreateMonster(type);
    // The item is given while the monster is still on the level, before it is unlinked.
    if (item_kind >= 0) PutMonsterBodyPartItem(monster, kRightHandPart, CreateItem(item_kind));
    UnlinkMonster(monster);
    // Unlinking and counting are separate steps; without this one the level would still count a
    // monster that has left it.
    DecrementLiveMonsterCount();
    return monster;
  }
};

// ---- Travellers ---------------------------------------------------------------------------

struct DropCase {
  // Also used as the name of the test instance, so it must consist of letters and digits and be
  // unique in the list.
  const char* name;
  // What traveller i of a full table is: unique, carrying an artifact, a companion.
  std::function<bool(int)> unique;
  std::function<bool(int)> artifact;
  std::function<bool(int)> companion;
  // Index in the full table of the traveller that has to go when one more arrives.
  int dropped;
};

// Lets a failure report show the case by name; a structure of function objects has no readable
// form of its own.
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

class TravelerDrop : public CompanionsTest, public testing::WithParamInterface<DropCase> {};

TEST_P(TravelerDrop, TheHundredAndFirstLetsExactlyOneGo) {
  // Takes a unique kind from the monster data rather than naming one, as being unique is all that
  // matters here.
  const int unique_kind = KindWith([](const MonsterDefinition& definition) {
    return (definition.special_defenses & kMonsterDefenseUnique) != 0;
  });
  const DropCase& c = GetParam();
  std::vector<int> serials;
  for (int i = 0; i < kTravelerSlots; ++i) {
    // The emerald dagger is the artifact and the plain dagger the ordinary item, so everyone
    // carries something and the kind of item decides.
    Monster* monster = OffTheLevel(c.unique(i) ? unique_kind : kGoblin,
                                   c.artifact(i) ? kEmeraldDagger : kDagger);
    if (c.companion(i)) monster->attitude = kAttitudeCompanion;
    // Serials are kept instead of pointers because the dropped traveller's record may no longer
    // exist when the table is checked.
    serials.push_back(monster->serial);
    AddTraveler(monster);
  }
  ASSERT_TRUE(IsTravelerTableFull());
  Monster* newcomer = OffTheLevel(kGoblin);
  AddTraveler(newcomer);

  EXPECT_EQ(TravelerTable.count, kTravelerSlots);
  // The newcomer goes to the end, so the others have closed the gap first.
  EXPECT_EQ(TravelerTable.slots[kTravelerSlots - 1].monster, newcomer);
  // Taking the expected victim out of the list leaves the order the table must show: with 41
  // dropped, slots 0 to 40 are as before and slot 41 holds the former number 42.
  serials.erase(serials.begin() + c.dropped);
  for (int i = 0; i + 1 < kTravelerSlots; ++i) {
    ASSERT_EQ(TravelerTable.slots[i].monster->serial, serials[static_cast<size_t>(i)]) << i;
  }
}

auto Always = [](int) { return true; };
auto Never = [](int) { return false; };

// In the first row 41 is ordinary and carries no artifact, and it goes although companion 3, also
// without one, comes earlier. In the second all are unique: 12 and 30 lack an artifact, and 30
// goes because it is a companion too. Once everyone has an artifact, an ordinary traveller goes
// before a companion, so 33 is dropped and not 5. Among equals the lowest index goes, as 9 before
// 70.
INSTANTIATE_TEST_SUITE_P(
    Travelers, TravelerDrop,
    testing::Values(
        DropCase{"AnOrdinaryOneWithoutArtifactFirst", [](int i) { return i != 41; },
                 [](int i) { return i != 41 && i != 3; }, [](int i) { return i == 3; }, 41},
        DropCase{"ThenACompanionWithoutArtifact", Always, [](int i) { return i != 12 && i != 30; },
                 [](int i) { return i == 30 || i == 50; }, 30},
        DropCase{"ThenAnyWithoutArtifact", Always, [](int i) { return i != 64; }, Never, 64},
        DropCase{"ThenTheFirstOrdinaryOne", [](int i) { return i != 33; }, Always,
                 [](int i) { return i == 5; }, 33},
        DropCase{"AnOrdinaryFirstEntryWithAnArtifact", [](int i) { return i != 0; }, Always, Never,
                 0},
        DropCase{"ThenTheFirstCompanion", Always, Always, [](int i) { return i == 9 || i == 70; },
                 9},
        DropCase{"ElseTheFirstOfAll", Always, Always, Never, 0}),
    [](const testing::TestParamInfo<DropCase>& param_info) { return param_info.param.name; });

TEST_F(CompanionsTest, ATravelerTakenOutKeepsItsOwnInventoryAndTheRestMoveDown) {
  std::vector<Monster*> travelers;
  for (int i = 0; i < 5; ++i) {
    Monster* monster = OffTheLevel(kGoblin);
    std::unique_ptr<Item> daggers = CreateItem(kDagger);
    daggers->pieces = 10 + i;  // tells the inventories apart
    AddItemToMonsterStuff(monster, std::move(daggers));
    travelers.push_back(monster);
    AddTraveler(monster);
  }
  EXPECT_TRUE(HasTravelers());
  // The return value is the number of travellers left, four of the five.
  EXPECT_EQ(RemoveTraveler(3, false), 4);

  Monster* kept = travelers[3];
  ASSERT_TRUE(MonsterHasInventory(kept));
  // Traveller 3 was given 10 + 3 daggers, so 13 proves that it left with its own pile and not with
  // its neighbour's.
  EXPECT_EQ(GetMonsterStuffItem(kept, 0)->pieces, 13);
  EXPECT_EQ(TravelerTable.slots[3].monster, travelers[4]);
  ASSERT_NE(TravelerTable.slots[3].inventory, nullptr);
  // Monster and inventory must move down together: slot 3 now holds traveller 4 with its 14
  // daggers.
  EXPECT_EQ(TravelerTable.slots[3].inventory->stuff[0]->pieces, 14);
  // The slot freed at the end is cleared in both parts, so no second reference to the moved
  // traveller or its inventory remains.
  EXPECT_EQ(TravelerTable.slots[4].monster, nullptr);
  EXPECT_EQ(TravelerTable.slots[4].inventory, nullptr);
  // The removed traveller still exists and now belongs to the test, which deletes the inventory
  // before the record it hangs on.
  DeleteMonsterInventory(kept);
  FreeMonsterRecord(kept);

  int index = -1;
  Monster* met = RandomTraveler(&index);
  // Four travellers remain, so the index must lie between 0 and 3; a 4 would be the slot just
  // emptied.
  ASSERT_GE(index, 0);
  ASSERT_LT(index, 4);
  EXPECT_EQ(met, TravelerTable.slots[index].monster);
}

TEST_F(CompanionsTest, EmptyOrFullTablesStopTheProgram) {
  QuietFailure();
  int index = 0;
  EXPECT_DEATH(RandomTraveler(&index), LiteralPattern("No travelers available."));
  for (int i = 0; i < kCompanionSlots; ++i) AddCompanion(OffTheLevel(kGoblin));
  EXPECT_FALSE(HasFreeCompanionSlot());
  Monster* dog = OffTheLevel(kBigDog);
  dog->gender = kMale;
  // The failing call runs in a child process, so in this one the dog was not added to the table
  // and has to be freed by hand.
  EXPECT_DEATH(AddCompanion(dog), LiteralPattern("No room for companions (a big dog)."));
  FreeMonsterRecord(dog);
}

TEST_F(CompanionsTest, CompanionsFillTheLowestFreeSlotAndAreFoundByType) {
  Monster* goblin = OffTheLevel(kGoblin, kDagger);
  AddCompanion(goblin);
  Monster* dog = OffTheLevel(kBigDog);
  AddCompanion(dog);
  // Opens a gap below the occupied slot 1, so filling the lowest free slot can be told from
  // appending at the end.
  FreeCompanionSlot(0);
  Monster* second_dog = OffTheLevel(kBigDog);
  AddCompanion(second_dog);

  EXPECT_EQ(CompanionTable.slots[0].monster, second_dog);
  EXPECT_EQ(CompanionTable.count, 2);
  // A monster kept in the table has no place on the level, which an x of -1 marks.
  EXPECT_EQ(second_dog->x, -1);
  EXPECT_TRUE(HasFreeCompanionSlot());
  // Two dogs are in the table. The later one is found because it sits in slot 0, so the slot
  // decides and not the time of joining.
  EXPECT_EQ(FindCompanionOfType(kBigDog), second_dog);
  EXPECT_EQ(FindCompanionOfType(kGoblin), nullptr);
}

// ---- Friendliness -------------------------------------------------------------------------

TEST_F(CompanionsTest, APeacefulShopkeeperIsPreferredWhereverItStandsInTheList) {
  int x = 0;
  int y = 0;
  EXPECT_EQ(FindShopkeeper(&x, &y), nullptr);
  // The coordinates started at 0, a value that could pass for a real one; a failed search
  // overwrites them with -1.
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  // The list runs from the newest to the oldest: the angry one comes first.
  Monster* peaceful = Make(kShopkeeper, 3, 3);
  peaceful->attitude = kAttitudePeaceful;
  Monster* angry = Make(kShopkeeper, 5, 3);
  angry->attitude = kAttitudeAggravated;
  EXPECT_EQ(FindShopkeeper(&x, &y), peaceful);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 3);
  peaceful->attitude = kAttitudeAggravated;
  EXPECT_EQ(FindShopkeeper(&x, &y), peaceful);  // none is peaceful: the last met
}

TEST_F(CompanionsTest, TheFirstHostileMonsterPassesOverAngryVillageFolk) {
  Monster* goblin = Make(kGoblin, 3, 3);
  // Slight anger is enough to count as hostile.
  goblin->attitude = kAttitudeSlightlyAggravated;
  // The sheriff is newer than the goblin and so comes before it in the list, and is angrier as
  // well, yet must be skipped.
  Make(kSheriff, 5, 3)->attitude = kAttitudeAggravated;
  Make(kGoblin, 7, 3)->attitude = kAttitudeFriendly;
  EXPECT_EQ(FindFirstHostileMonster(), goblin);
  goblin->attitude = kAttitudeStandard;
  // The sheriff is still angry at this point, so the null result confirms that village folk are
  // passed over and not just ranked lower.
  EXPECT_EQ(FindFirstHostileMonster(), nullptr);
}

TEST_F(CompanionsTest, AGuardianIsAngryUnlessPeacefulAndLeftInPeace) {
  // With no guardian on the level the answer is no.
  EXPECT_FALSE(IsEternalGuardianAngry());
  Monster* guardian = Make(kEternalGuardian, 3, 3);
  guardian->attitude = kAttitudePeaceful;
  EXPECT_FALSE(IsEternalGuardianAngry());
  // A peaceful attitude does not settle it: a guardian that has been set on the PC counts as
  // angry.
  guardian->minor_action = kMonsterActionAttackTarget;
  guardian->minor_target = kTargetPC;
  EXPECT_TRUE(IsEternalGuardianAngry());
  guardian->minor_action = kMonsterActionNone;
  // The attack order is gone, so the attitude alone decides here, and even a friendly guardian is
  // angry because it is not peaceful.
  guardian->attitude = kAttitudeFriendly;
  EXPECT_TRUE(IsEternalGuardianAngry());
}

TEST_F(CompanionsTest, AFriendOrderedAgainstThePCIsAThreatBesideIt) {
  PutPC(5, 5);
  Monster* dog = Make(kBigDog, 6, 6);
  dog->attitude = kAttitudeFriendly;
  Make(kGoblin, 8, 5)->attitude = kAttitudeAggravated;  // two squares away
  EXPECT_TRUE(IsFriendlyMonsterNextToPC());
  EXPECT_FALSE(IsThreatNextToPC());
  // The attitude stays friendly; the order to attack the PC is what makes the dog hostile, and it
  // changes from a friend beside the PC to a threat.
  dog->major_action = kMonsterActionAttack;
  dog->major_target = kTargetPC;
  EXPECT_TRUE(IsMonsterHostile(dog));
  EXPECT_FALSE(IsFriendlyMonsterNextToPC());
  EXPECT_TRUE(IsThreatNextToPC());
}

TEST_F(CompanionsTest, HealingAMonsterNeverHarmedEarnsAlignmentAndTheHealersEar) {
  Monster* dog = Make(kBigDog, 3, 3);
  const int start = Game.Misc.alignment;
  RewardMonsterHealing(dog, 0);
  const int small = Game.Misc.alignment - start;
  // Put back to the start, so both rewards are measured from the same alignment.
  Game.Misc.alignment = start;
  RewardMonsterHealing(dog, 1);
  const int large = Game.Misc.alignment - start;
  EXPECT_GT(small, 0);
  // The second argument chooses the size of the reward: 1 earns more than 0.
  EXPECT_GT(large, small);
  EXPECT_EQ(Quests().HealerMercyShown, 1);

  Quests().HealerMercyShown = 0;
  Game.Misc.alignment = start;
  // The flags are assigned one at a time, so either kind of harm must be enough to lose both the
  // alignment and the healer's notice.
  for (uint32_t harm : {kMonsterHarmedByPC, kMonsterAttackedAfterSurrender}) {
    dog->extra_flags = harm;
    RewardMonsterHealing(dog, 1);
  }
  EXPECT_EQ(Game.Misc.alignment, start);
  EXPECT_EQ(Quests().HealerMercyShown, 0);
}

}  // namespace
}  // namespace varn::test
