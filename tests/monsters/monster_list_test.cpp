// The monster list and map: the walk that survives deletions, the serial
// index, placing and its recovery, the level's limits, and the followers
// that wait off the map while the PC changes level.
#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "core/directions.h"
#include "data/monster_kinds.h"
#include "monsters/companions.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_values.h"
#include "state/genders.h"
#include "tests/monsters/monster_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn::test {
namespace {

// Checks the list of live monsters, the limits and values tied to it, and the table where
// followers wait. CreateMonster puts a monster in the list and the live count without giving it a
// square, while Make also puts it on the map, so the live count tells whether a refused monster
// was really deleted. GatherFollowers moves monsters from the map into companion slots on the old
// level, and PlaceCompanionsAroundPC takes them out again on the new one. Messages() hands over
// the text since its last call, so a test that looks for two sentences keeps the string.
class MonsterListTest : public MonsterTest {};

// Which monster of the walk goes while the walk is on.
enum class Victim { kJustReturned, kCursor };

struct DeletionCase {
  const char* name;
  Victim victim;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be shown as the raw bytes of the struct.
void PrintTo(const DeletionCase& c, std::ostream* out) { *out << c.name; }

class MonsterWalk : public MonsterTest, public testing::WithParamInterface<DeletionCase> {};

TEST_P(MonsterWalk, DeletingDuringAWalkSkipsAndRepeatsNobody) {
  std::vector<int> serials;
  for (int k = 0; k < 5; ++k) serials.push_back(CreateMonster(kGoblin)->serial);
  // The list runs from the newest to the oldest.
  std::vector<int> order(serials.rbegin(), serials.rend());
  // The middle one of five, so it has neighbours on both sides: for serials created as a, b, c, d,
  // e the walk runs e, d, c, b, a and the doomed one is c.
  int doomed = order[2];

  std::vector<int> visited;
  BeginMonsterIteration();
  while (!IsMonsterIterationDone()) {
    Monster* monster = NextIteratedMonster();
    visited.push_back(monster->serial);
    // The walk must already have moved its cursor past the monster it returned, or the next step
    // would start from a deleted one.
    if (GetParam().victim == Victim::kJustReturned && monster->serial == doomed) {
      DeleteMonster(&monster);
    } else if (GetParam().victim == Victim::kCursor && monster->serial == order[1]) {
      // On reaching order[1] the next monster due is the doomed one. Deleting it here takes away
      // the very monster the cursor stands on, so the deletion itself has to move the cursor on.
      Monster* next = FindMonsterBySerial(doomed);
      DeleteMonster(&next);
    }
  }

  std::vector<int> expected = order;
  // A monster deleted before its turn is not visited, so e, d, c, b, a becomes e, d, b, a. In the
  // other case it was returned before it was deleted, and all five stay in the expected order.
  if (GetParam().victim == Victim::kCursor) expected.erase(expected.begin() + 2);
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(FindMonsterBySerial(doomed), nullptr);
  EXPECT_EQ(GetLiveMonsterCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Deletions, MonsterWalk,
    testing::Values(DeletionCase{"TheMonsterJustReturned", Victim::kJustReturned},
                    DeletionCase{"TheCursorsMonster", Victim::kCursor}),
    [](const testing::TestParamInfo<DeletionCase>& param_info) { return param_info.param.name; });

class MonsterListDeathTest : public MonsterDeathTest {};

TEST_F(MonsterListDeathTest, ANestedWalkIsCaught) {
  CreateMonster(kGoblin);
  // The second goblin keeps the first walk unfinished after one step, so the second Begin really
  // falls inside it.
  CreateMonster(kGoblin);
  auto nested = [] {
    BeginMonsterIteration();
    NextIteratedMonster();
    BeginMonsterIteration();
  };
  // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test program.
  // The extra parentheses keep the comma operator from being read as a separator of macro
  // arguments.
  EXPECT_EXIT((QuietFailure(), nested()), testing::ExitedWithCode(1),
              LiteralPattern("A monster walk was begun inside another one."));
}

TEST_F(MonsterListTest, TheSerialIndexKeepsTheOriginalAndHandsOnToItsCopy) {
  Monster* original = CreateMonster(kOrcMonster);
  Monster* copy = CopyMonster(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->serial, original->serial);
  // Two monsters now share one serial, and the lookup has to go on answering with the first of
  // them.
  EXPECT_EQ(FindMonsterBySerial(original->serial), original);
  // Kept aside because the original is gone when the serial is looked up again.
  int serial = original->serial;

  // A transformed monster: the copy takes the original's place.
  DeleteMonster(&original);
  EXPECT_EQ(FindMonsterBySerial(serial), copy);
  DeleteMonster(&copy);
  EXPECT_EQ(FindMonsterBySerial(serial), nullptr);
}

TEST_F(MonsterListTest, AGroupWithoutMembersDrawsNoNumber) {
  Monster* member = CreateMonster(kGoblin);
  member->group = 1001;
  // The generator's two indices are compared before and after the call. A number drawn for an
  // empty group would shift the later random results of the same seed.
  RandomGeneratorState before = GetRandomGeneratorState();
  EXPECT_EQ(RandomMonsterOfGroup(1002), nullptr);
  RandomGeneratorState after = GetRandomGeneratorState();
  EXPECT_EQ(before.output_index, after.output_index);
  EXPECT_EQ(before.mixing_index, after.mixing_index);
  EXPECT_EQ(RandomMonsterOfGroup(1001), member);
  EXPECT_EQ(CountMonstersInGroup(1001), 1);
}

TEST_F(MonsterListTest, PlacingOnATakenSquareKeepsTheOccupant) {
  Floor(5, 5, 12, 8);
  Monster* occupant = Make(kGoblin, 10, 5);
  Monster* newcomer = CreateMonster(kOrcMonster);
  newcomer->gender = kMale;
  // The refusal also deletes the newcomer, so its pointer must not be used afterwards; the live
  // count of 1 below shows that only the occupant is left.
  EXPECT_EQ(PlaceMonster(10, 5, newcomer), nullptr);
  EXPECT_EQ(GetMonsterAt(10, 5), occupant);
  EXPECT_EQ(GetLiveMonsterCount(), 1);
  std::string shown = Messages();
  EXPECT_NE(shown.find("*** An internal error has occurred!"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Stacking monsters (an orc/1"), std::string::npos) << shown;

  // A blocked square deletes the newcomer as well.
  Monster* blocked = CreateMonster(kOrcMonster);
  // The floor covers x 5..12 and y 5..8, so (3, 3) lies outside it.
  EXPECT_EQ(PlaceMonster(3, 3, blocked), nullptr);
  EXPECT_EQ(GetLiveMonsterCount(), 1);
  EXPECT_NE(Messages().find("Putting a monster (orc, 1) at a blocked place (3, 3) [1]"),
            std::string::npos);
}

TEST_F(MonsterListTest, TheLevelKindSetsHowManyMonstersFit) {
  struct Case {
    int kind;
    int limit;
  };
  // Kind 4 works out to 13 * 73 * 85 / 100 = 806 after integer division. Kinds -1 and 200 share
  // the limit of 80, and a limit of 0 means that no monster fits at all.
  for (Case c : {Case{-1, 80}, Case{12, 1000}, Case{4, (25 - 12) * (80 - 7) * 85 / 100},
                 Case{42, 1}, Case{24, 0}, Case{128, 50}, Case{200, 80}}) {
    SetLevel(c.kind, 1);
    EXPECT_EQ(GetMaxMonstersForLevel(), c.limit) << "level kind " << c.kind;
  }
  // With a limit of 1 a single goblin crosses the boundary: there is room at a count of 0 and none
  // at 1.
  SetLevel(42, 1);
  EXPECT_TRUE(IsRoomForMoreMonsters());
  CreateMonster(kGoblin);
  EXPECT_FALSE(IsRoomForMoreMonsters());
}

TEST_F(MonsterListTest, PoisonShortensTheIntervalAndStrengthens) {
  Monster* monster = CreateMonster(kGoblin);
  PoisonMonster(monster, 5, 3);
  EXPECT_EQ(monster->poison_interval, 5);
  EXPECT_EQ(monster->poison_strength, 3);
  // A second dose is combined with the first instead of replacing it: strengths 3 and 2 give 4,
  // more than either dose but less than their sum, while the interval drops from 5 to 1.
  PoisonMonster(monster, 1, 2);
  EXPECT_EQ(monster->poison_interval, 1);
  EXPECT_EQ(monster->poison_strength, 4);
  PoisonMonster(monster, 1, 2);
  EXPECT_EQ(monster->poison_interval, 1) << "never below 1";
  EXPECT_TRUE(IsMonsterPoisoned(monster));
  Monster* skeleton = CreateMonster(kSkeleton);
  PoisonMonster(skeleton, 5, 3);
  EXPECT_FALSE(IsMonsterPoisoned(skeleton)) << "the undead are not poisoned";
}

TEST_F(MonsterListTest, FlagsOfGhostsAndBossesFollowTheirRules) {
  Monster* monster = CreateMonster(kGoblin);
  monster->flags = kMonsterLeavesNothing;
  EXPECT_TRUE(IsMonsterFlagSet(monster, kMonsterLeavesNothing));
  // An index of 0 is a real boss and -1 stands for none, so a test for a nonzero index would miss
  // this one. The flag bit itself stays set; the answer is overruled.
  monster->boss_index = 0;
  EXPECT_FALSE(IsMonsterFlagSet(monster, kMonsterLeavesNothing)) << "a boss always leaves loot";
  monster->boss_index = -1;
  monster->ghost_index = 3;
  EXPECT_TRUE(IsMonsterFlagSet(monster, kMonsterOwnName)) << "every ghost counts as named";
  monster->ghost_index = -1;
}

TEST_F(MonsterListTest, ABossShowsItsOwnColourAndShimmeringChangesEveryTurn) {
  Monster* monster = CreateMonster(kGoblin);
  EXPECT_EQ(GetMonsterColor(monster), GetMonsterDefinition(kGoblin).color);
  monster->boss_index = 0;
  EXPECT_EQ(GetMonsterColor(monster), 5);
  monster->boss_index = 56;
  EXPECT_EQ(GetMonsterColor(monster), 1);

  int shimmering = -1;
  for (int type = 0; type < kMonsterKindCount && shimmering < 0; ++type) {
    if (IsShimmeringMonsterType(type)) shimmering = type;
  }
  ASSERT_GE(shimmering, 0);
  // The two turns straddle the wrap: 14 gives colour 15 and 15 gives colour 1, as turn modulo 15
  // plus 1 would, so colour 0 is not reached.
  Game.Vitals.turnCounter = 14;
  EXPECT_EQ(MonsterTypeColor(shimmering), 15);
  Game.Vitals.turnCounter = 15;
  EXPECT_EQ(MonsterTypeColor(shimmering), 1);
}

// ---- Followers --------------------------------------------------------------------------

// A monster of the type waiting in the first free companion slot.
Monster* Waiting(int type) {
  Monster* monster = CreateMonster(type);
  // CreateMonster has listed and counted the monster. Both have to be undone by hand, or a waiting
  // follower would still count as living on the level.
  UnlinkMonster(monster);
  DecrementLiveMonsterCount();
  // Slots are filled from the lowest free one and the count is raised along with them, so two
  // calls on an empty table fill slots 0 and 1.
  for (FollowerSlot& slot : CompanionTable.slots) {
    if (slot.monster != nullptr) continue;
    slot.monster = monster;
    ++CompanionTable.count;
    return monster;
  }
  ADD_FAILURE() << "no free companion slot";
  return nullptr;
}

TEST_F(MonsterListTest, FollowersGoAlongAndArriveInDirectionOrder) {
  Floor(9, 9, 11, 11);
  PutPC(10, 10);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(10, 10, &x, &y, direction);
    Make(kBigDog, x, y)->attitude = kAttitudeCompanion;
  }
  GatherFollowers();
  // The eight neighbours of the PC all leave the map for the table, which takes them out of the
  // live count too.
  EXPECT_EQ(CompanionTable.count, 8);
  EXPECT_EQ(GetLiveMonsterCount(), 0);
  EXPECT_FALSE(IsMonsterAt(11, 9));

  // On the new level only south-west, west and north-west are open.
  ClearLevel();
  PlaceTile(10, 10, 10);
  for (int direction : {5, 6, 7}) {
    int x = 0;
    int y = 0;
    StepPosition(10, 10, &x, &y, direction);
    PlaceTile(x, y, 10);
  }
  // Three open squares for eight waiting dogs: three are placed and the other five keep their
  // slots.
  PlaceCompanionsAroundPC(0);
  EXPECT_EQ(GetLiveMonsterCount(), 3);
  EXPECT_EQ(CompanionTable.count, 5);
  EXPECT_TRUE(IsMonsterAt(9, 11));
  EXPECT_TRUE(IsMonsterAt(9, 10));
  EXPECT_TRUE(IsMonsterAt(9, 9));
  EXPECT_TRUE(IsCompanionOnLevel());
}

TEST_F(MonsterListTest, AFollowerStuckInAWebOrFleeingStaysBehind) {
  Floor(9, 9, 11, 11);
  PutPC(10, 10);
  for (int x = 9; x <= 11; ++x) {
    for (int y = 9; y <= 11; ++y) See(x, y);
  }
  Monster* stuck = Make(kBigDog, 9, 10);
  stuck->attitude = kAttitudeCompanion;
  stuck->gender = kMale;
  stuck->StuckInWeb = 1;
  Monster* fleeing = Make(kOrcMonster, 11, 10);
  fleeing->gender = kMale;
  // Fleeing from the PC is what keeps the orc behind, as the web keeps the dog.
  fleeing->minor_action = kMonsterActionFlee;
  fleeing->minor_target = kTargetPC;
  GatherFollowers();
  EXPECT_EQ(CompanionTable.count, 0);
  std::string shown = Messages();
  EXPECT_NE(shown.find("The big dog tries to follow you but remains stuck in the webs."),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("The orc seems to be relieved."), std::string::npos) << shown;
}

struct ArrivalCase {
  const char* name;
  int level_kind;
  const char* message;
};

void PrintTo(const ArrivalCase& c, std::ostream* out) { *out << c.name; }

class ArrivingFollower : public MonsterTest, public testing::WithParamInterface<ArrivalCase> {};

// The PC has stepped from (5, 5) to (6, 5), so the dog must appear on (5, 5). The messages are
// compared as a whole, which also rules out an extra sentence; the verb depends on the kind of
// level.
TEST_P(ArrivingFollower, TakesTheSquareThePCHasLeft) {
  SetLevel(GetParam().level_kind, 1);
  Floor(4, 5, 8, 5);
  See(5, 5);
  See(6, 5);
  Game.Vitals.previousX = 5;
  Game.Vitals.previousY = 5;
  PutPC(6, 5);
  Monster* dog = Waiting(kBigDog);
  dog->gender = kMale;
  PlaceArrivingFollower();
  EXPECT_EQ(GetMonsterAt(5, 5), dog);
  EXPECT_EQ(CompanionTable.count, 0);
  EXPECT_EQ(Messages(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Sky, ArrivingFollower,
                         testing::Values(ArrivalCase{"Outdoors", 42, "A big dog arrives."},
                                         ArrivalCase{"Indoors", -1, "A big dog enters."}),
                         [](const testing::TestParamInfo<ArrivalCase>& param_info) {
                           return param_info.param.name;
                         });

TEST_F(MonsterListTest, NobodyArrivesWhileThePCStandsStill) {
  Floor(4, 5, 8, 5);
  // The previous square equals the present one, so no square has been vacated and the dog keeps
  // waiting.
  Game.Vitals.previousX = 6;
  Game.Vitals.previousY = 5;
  PutPC(6, 5);
  Waiting(kBigDog);
  PlaceArrivingFollower();
  EXPECT_EQ(CompanionTable.count, 1);
}

TEST_F(MonsterListTest, CommonFollowersLeaveOnTheWayUpAndFallingOnesDie) {
  Monster* friendly = Waiting(kBigDog);
  friendly->attitude = kAttitudeFriendly;
  friendly->gender = kMale;
  Monster* companion = Waiting(kBigDog);
  companion->attitude = kAttitudeCompanion;
  companion->gender = kMale;
  DismissFollowersOnAscent();
  EXPECT_EQ(CompanionTable.count, 1);
  // The friendly dog held slot 0 and the companion slot 1. Dismissing the first does not move the
  // second down, so code that reads the table must expect gaps.
  EXPECT_EQ(CompanionTable.slots[1].monster, companion);
  EXPECT_EQ(Messages(), "The big dog leaves.");

  Waiting(kRedDragonHatchling)->attitude = kAttitudeCompanion;  // a red dragon hatchling flies
  KillFallingFollowers();
  // The hatchling took the freed slot 0 and made the count 2; the fall kills the dog in slot 1 and
  // brings it back to 1.
  EXPECT_EQ(CompanionTable.count, 1);
  EXPECT_EQ(Messages(), "The big dog is killed by the fall!");
  EXPECT_EQ(CompanionTable.slots[1].monster, nullptr);
}

}  // namespace
}  // namespace varn::test
