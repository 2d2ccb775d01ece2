// Orders to companions, answered with scripted keys: the order dialog that
// opens at once for a single companion, aborts and refusals that cost
// nothing, a sleeping companion that ignores its order at the cost of the
// turn, the orders' plans, and the slave command of a Necromancer.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "character/class_powers.h"
#include "commands/companion_orders.h"
#include "core/keymap.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "monsters/monster_list.h"
#include "state/command_ids.h"
#include "tests/monsters/turn_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"

namespace varn::test {
namespace {

// The script of keys, shared by the key source, the fixture and the tests. SetUp empties it, and
// TearDown insists that it has been used up.
std::deque<int> typed;
int TypedKey() {
  if (typed.empty()) {
    // A script that is too short fails the test but still returns an answer: Z aborts the prompt,
    // so the command can end instead of reading from an empty queue.
    ADD_FAILURE() << "the order asked for more keys than the test typed";
    return 'Z';
  }
  int key = typed.front();
  typed.pop_front();
  return key;
}

// An order runs through the real dialog: keys come from the script, target squares from a queued
// command, and the outcome is read from the messages, the companion's plan and the time spent.
class CompanionOrders : public MonsterTurnTest {
 protected:
  void SetUp() override {
    MonsterTurnTest::SetUp();
    typed.clear();
    // The functions give the next key and tell whether one is waiting; the last one has nothing to
    // do here.
    SetKeySource({TypedKey, [] { return !typed.empty(); }, [] {}});
    CreateWindows();
    // A companion's obedience depends on Charisma, so both the current and the potential value are
    // set high to keep refusals rare.
    Game.Attributes.base[kCharisma] = 99;
    Game.Attributes.potential[kCharisma] = 99;
    SeenFloor(1, 1, 30, 8);
    PutPC(5, 5);
    // Starts at 1, so a 0 after an order shows that the command itself gave the turn back.
    Game.PCActionTookTime = 1;
  }
  void TearDown() override {
    // Leftover keys mean that a dialog asked fewer questions than the test assumed, which could
    // otherwise go unnoticed.
    EXPECT_TRUE(typed.empty()) << "keys left unread";
    ClearPendingCommand();
    FreeWindows();
    SetKeySource({});
    MonsterTurnTest::TearDown();
  }

  // The dog starts out following the PC, with a plan that differs from waiting or attacking, so a
  // changed plan can be told from an untouched one.
  Monster* Dog(int x = 7, int y = 5) {
    Monster* dog = Ready(kBigDog, x, y, kAttitudeCompanion);
    SetMajorMonsterAction(dog, kMonsterActionFollow, kTargetPC, kNoLimit);
    SetMinorMonsterAction(dog, kMonsterActionGoTo, kTargetPC, kNoLimit);
    return dog;
  }

  // Gives the order; a refusal by the companion (its whims, by Charisma) is
  // given again, as a player would.
  std::string Order(std::initializer_list<int> keys, int target_x = -1, int target_y = -1) {
    std::string said;
    // The limit keeps a companion that refuses for good from looping forever; the last refusal is
    // then returned and the caller's check on the message fails.
    for (int attempt = 0; attempt < 10; ++attempt) {
      Game.PCActionTookTime = 1;
      // Keys and target are used up by an attempt, so both are supplied afresh for the next one.
      typed.assign(keys);
      // A queued square answers the target question without cursor keys; a negative x leaves it to
      // the script.
      if (target_x >= 0) QueueCommandAt(kIssueOrderCommand, target_x, target_y);
      IssueOrder();
      said = Messages();
      // An order may end before it reads the queued square, and a square left behind could answer
      // the next order.
      ClearPendingCommand();
      if (!Contains(said, "does not seem to care")) break;
    }
    return said;
  }
};

TEST_F(CompanionOrders, WithoutACompanionInSightNothingHappens) {
  IssueOrder();
  EXPECT_EQ(Messages(), "You don't see any of your companions.");
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(CompanionOrders, OneCompanionInSightOpensTheOrderAtOnce) {
  Dog();
  // A single key is enough, because with one companion in sight there is no question about which
  // one is meant.
  typed.assign({'z'});
  IssueOrder();
  ASSERT_NE(QuestionWindow, nullptr);
  EXPECT_EQ(QuestionWindow->title, "Issue order");
  std::string question;
  for (const std::string& line : QuestionWindow->lines) question += line + "\n";
  EXPECT_TRUE(Contains(question, "Command the big dog to")) << question;
  EXPECT_TRUE(Contains(question, "Your choice [AMWF, Z to abort]?")) << question;
  EXPECT_EQ(Game.PCActionTookTime, 0) << "Z costs nothing";
  EXPECT_FALSE(Contains(Messages(), "Select the companion"));
}

TEST_F(CompanionOrders, OrdersSetTheCompanionsPlan) {
  Monster* dog = Dog();
  EXPECT_TRUE(Contains(Order({'w'}), "You command the big dog to wait."));
  EXPECT_EQ(dog->minor_action, kMonsterActionWait);
  EXPECT_EQ(dog->minor_value, kNoLimit);
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_TRUE(Contains(Order({'f'}), "You command the big dog to come to you."));
  // Coming to the PC restores both halves of the starting plan, after the wait order had replaced
  // the minor action.
  EXPECT_EQ(dog->major_action, kMonsterActionFollow);
  EXPECT_EQ(dog->minor_action, kMonsterActionGoTo);
  EXPECT_EQ(dog->minor_target, kTargetPC);
  EXPECT_TRUE(Contains(Order({'m'}, 12, 6), "You command the big dog to move to that place."));
  // A move is stored as a square with its coordinates, while the attack below is stored by the
  // victim's serial, so it names the goblin and not the square it stands on.
  EXPECT_EQ(dog->minor_target, kTargetSquare);
  EXPECT_EQ(dog->target_x, 12);
  EXPECT_EQ(dog->target_y, 6);
  Monster* goblin = Ready(kGoblin, 14, 5, kAttitudeAggravated);
  EXPECT_TRUE(Contains(Order({'a'}, 14, 5), "You command the big dog to slay the goblin."));
  EXPECT_EQ(dog->minor_action, kMonsterActionAttackTarget);
  EXPECT_EQ(dog->minor_target, goblin->serial);
}

TEST_F(CompanionOrders, OrdersThatComeToNothingCostNothing) {
  Dog();
  struct Case {
    const char* name;
    char key;
    int x;
    int y;
    const char* message;
    char cursor_key = 0;  // answers the target cursor when no square is queued
  };
  // The dog stands at (7, 5), so the first row aims it at itself. Nobody stands at (10, 5), and
  // (40, 12) lies outside the floor that SetUp made visible. The last row queues no square, so the
  // cursor opens and Z closes it.
  for (Case c : {Case{"attack itself", 'a', 7, 5, "This doesn't seem to work."},
                 Case{"attack nobody", 'a', 10, 5, "You don't see any appropriate target."},
                 Case{"an unseen place", 'm', 40, 12, "You can't see that place."},
                 Case{"no square chosen", 'a', -1, -1, "", 'Z'}}) {
    SCOPED_TRACE(c.name);
    std::string said = c.cursor_key != 0 ? Order({c.key, c.cursor_key}, c.x, c.y)
                                         : Order({c.key}, c.x, c.y);
    EXPECT_TRUE(Contains(said, c.message)) << said;
    EXPECT_EQ(Game.PCActionTookTime, 0);
  }
}

TEST_F(CompanionOrders, ASleepingCompanionIgnoresTheOrderAndTheTurnPasses) {
  Monster* dog = Dog();
  dog->sleep_timer = 20;
  // The order is given directly and not through Order, which takes this very message for a whim
  // and would repeat the order up to ten times.
  typed.assign({'w'});
  IssueOrder();
  EXPECT_EQ(Messages(), "The big dog does not seem to care about your order.");
  // Unlike the orders that come to nothing, an ignored order was really given and uses up the
  // turn.
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_EQ(dog->minor_action, kMonsterActionGoTo) << "the order was not taken";
}

TEST_F(CompanionOrders, ANecromancerCommandsHisSlaves) {
  Game.Identity.classIndex = kNecromancer;
  Monster* zombie = Ready(kSkeleton, 7, 5, kAttitudeCompanion);
  // The bound flag moves the skeleton from one group to the other: despite its companion attitude
  // it counts as a slave and not as a companion.
  zombie->flags |= kMonsterBoundServant;
  EXPECT_FALSE(IsCompanionVisible());
  EXPECT_TRUE(IsSlaveVisible());
  typed.assign({'w'});
  // Slaves are chosen with a prompt even when there is just one, and the queued square of the
  // skeleton answers it.
  QueueCommandAt(kIssueOrderCommand, 7, 5);
  IssueOrder();
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Select the slave to command.")) << said;
  EXPECT_TRUE(Contains(said, "skeleton to wait.")) << said;
  EXPECT_EQ(zombie->minor_action, kMonsterActionWait);
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

TEST_F(CompanionOrders, ClassPowersComeWithTheLevelOrTheProfession) {
  struct Case {
    int profession;
    int level;
    bool powers;
  };
  // The Fighter rows sit on both sides of the threshold, without powers at level 5 and with them
  // at level 6. The other two professions have theirs from level 1.
  for (Case c : {Case{kFighter, 5, false}, Case{kFighter, 6, true}, Case{kMindcrafter, 1, true},
                 Case{kNecromancer, 1, true}}) {
    Game.Identity.classIndex = c.profession;
    Game.Vitals.level = static_cast<int16_t>(c.level);
    EXPECT_EQ(PCHasClassPowers(), c.powers);
  }
}

}  // namespace
}  // namespace varn::test
