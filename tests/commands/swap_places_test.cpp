// Swapping places and giving: who lets the PC past and who refuses, what a
// refusal costs, how often a pushed monster minds it, and the gift's
// receiver, number question and refusals.
#include "monsters/swap_places.h"

#include <gtest/gtest.h>

#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "core/direction_prompt.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Typed keys and direct calls drive the swap and give commands for a PC at (20, 5), and the tests
// compare messages, positions, the backpack and the turn's cost. A monster is placed awake with a
// chosen attitude, the answers are queued, and the command then runs. Both command helpers raise
// PCActionTookTime beforehand, because a free outcome shows only as the command clearing it. Tests
// that loop over cases delete their monster before the next one.
std::string EastKey() { return DirectionPromptKeys(false)[5]; }

class SwapGiveTest : public test::CommandTest {
 protected:
  // Attitude, sleep and current actions are overwritten after creation, so the outcome depends on
  // the case alone. A test that wants a sleeper sets sleep_timer after this call. The view is
  // refreshed last, so that the commands can see the new monster.
  static Monster* MonsterAt(int x, int y, int kind, int attitude) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = attitude;
    monster->sleep_timer = 0;
    monster->major_action = kMonsterActionNone;
    monster->minor_action = kMonsterActionNone;
    UpdateView();
    return monster;
  }

  // The swap command towards the east; whether it took time.
  static bool SwapEast() {
    Type(EastKey());
    Game.PCActionTookTime = 1;
    // A null monster makes the command ask for a direction, which the queued key answers. Passing
    // a monster, as the test of 1000 swaps does, skips the question.
    SwapPositionCommand(nullptr);
    return Game.PCActionTookTime != 0;
  }

  // The keys answer the questions in order: the direction when several neighbours stand around,
  // the item's letter, then the number when the stack holds more than one. A question that is not
  // asked must get no key.
  static bool Give(const std::string& keys) {
    Type(keys);
    Game.PCActionTookTime = 1;
    GiveItemCommand();
    return Game.PCActionTookTime != 0;
  }

  static void ExpectMessage(const std::string& part) {
    // The text is read once and kept, so a failure prints exactly what was checked.
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, part)) << text;
  }

  static std::string InputText() {
    std::string text;
    // Joining the lines with a space lets a question that wraps in the window still match as one
    // sentence.
    for (const std::string& line : InputWindow->lines) text += line + " ";
    return text;
  }
};

TEST_F(SwapGiveTest, MonstersLetThePCPastOrRefuseByKindStateAndMastery) {
  struct Case {
    const char* what;
    int kind;
    int attitude;
    bool asleep;
    int profession;
    int level;
    const char* message;
    bool swapped;
  };
  // The crime lord cases differ only in sleep and the Monk cases only in level, which pins the
  // limit at 25. The tree shows that sleep does not help against a monster that is rooted.
  const Case cases[] = {
      {"a sleeping crime lord", kCrimeLord, kAttitudePeaceful, true, kFighter, 1,
       "You change position with the", true},
      {"an awake crime lord", kCrimeLord, kAttitudePeaceful, false, kFighter, 1,
       "doesn't like being pushed around.", false},
      {"a sleeping animated tree", kAnimatedTree, kAttitudePeaceful, true, kFighter, 1,
       "is too firmly grafted to the ground to be moved around.", false},
      {"an aggravated monster and a Monk of 25", kGiantRat, kAttitudeAggravated, false, kMonk,
       25, "You change position with the", true},
      {"an aggravated monster and a Monk of 24", kGiantRat, kAttitudeAggravated, false, kMonk,
       24, "resists!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCapturedMessages();
    PlacePC(20, 5);
    Game.Identity.classIndex = c.profession;
    Game.Vitals.level = c.level;
    Monster* monster = MonsterAt(21, 5, c.kind, c.attitude);
    if (c.asleep) monster->sleep_timer = 50;
    const bool took_time = SwapEast();
    ExpectMessage(c.message);
    // A refusal by the monster spends the turn just as a swap does.
    EXPECT_TRUE(took_time);
    EXPECT_EQ(Game.Vitals.x, c.swapped ? 21 : 20);
    // A swap moves both sides: the PC goes to 21 and the monster to 20. After a refusal both stay
    // where they were.
    EXPECT_EQ(GetMonsterAt(c.swapped ? 20 : 21, 5), monster);
    // The monster may now stand on either square, so its own coordinates are used to clear it away
    // for the next case.
    DeleteMonsterAt(monster->x, monster->y);
  }
}

TEST_F(SwapGiveTest, ACarriedLoadStopsTheSwapAndStillSpendsTheTurn) {
  AddItemToBackpack(test::Stack(kMediumShield, 400));
  MonsterAt(21, 5, kGiantRat, kAttitudePeaceful);
  Game.PCActionTookTime = 1;
  // No key is queued: the load is checked before the direction is asked.
  SwapPositionCommand(nullptr);
  ExpectMessage("You are carrying too much to move around.");
  EXPECT_NE(Game.PCActionTookTime, 0);
  EXPECT_EQ(Game.Vitals.x, 20);
}

// Unlike a refusal, finding nobody on the chosen square clears the time flag, so the turn is free.
TEST_F(SwapGiveTest, AnEmptyDirectionCostsNothing) {
  EXPECT_FALSE(SwapEast());
  ExpectMessage("You don't see any monster in that direction.");
}

TEST_F(SwapGiveTest, PushedMonstersSeldomMindAndStandardOnesTurnOnThePCMoreOften) {
  struct Case {
    int attitude;
    const char* objection;
    int expected;  // in 1000 swaps
  };
  const Case cases[] = {
      {kAttitudePeaceful, "doesn't seem to like being pushed around.", 2},
      {kAttitudeStandard, "aggressively turns upon you!", 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objection);
    PlacePC(20, 5);
    Monster* monster = MonsterAt(21, 5, kGiantRat, c.attitude);
    int objections = 0;
    for (int i = 0; i < 1000; ++i) {
      ClearCapturedMessages();
      // Each swap leaves the two side by side, so they trade (20, 5) and (21, 5) back and forth
      // and the same pointer serves all 1000 calls.
      SwapPositionCommand(monster);
      const std::string text = Messages();
      ASSERT_TRUE(Contains(text, "You change position with the")) << text;
      objections += Contains(text, c.objection) ? 1 : 0;
      // An objection can change the attitude, which would alter the odds of the remaining swaps.
      monster->attitude = c.attitude;
    }
    // The bounds are wide because the count is random. For 24 expected objections they are 8 and
    // 52; for 2 they are 0 and 8, as 2 / 3 rounds down to 0, so a run without objections passes
    // too.
    EXPECT_GE(objections, c.expected / 3);
    EXPECT_LE(objections, c.expected * 2 + 4);
    DeleteMonsterAt(monster->x, monster->y);
  }
}

TEST_F(SwapGiveTest, TheOneNeighbourIsAskedHowManyAndZeroGivesNothingButTheTurn) {
  AddItemToBackpack(test::Stack(kArrow, 20));
  MonsterAt(21, 6, kGiantRat, kAttitudePeaceful);
  // The diagonal rat is the only neighbour, so no direction is asked: 'a' picks the arrows and '0'
  // with ENTER answers the number question.
  EXPECT_TRUE(Give("a0\n"));
  EXPECT_EQ(InputWindow->title, "Give away items");
  EXPECT_TRUE(Contains(InputText(), "How many do you want to give away (max = 20, ENTER = 1)?"))
      << InputText();
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kArrow), 20);
}

TEST_F(SwapGiveTest, ASleepingReceiverDoesNotReactAndTheTurnPasses) {
  AddItemToBackpack(test::Stack(kDagger, 1));
  Monster* sleeper = MonsterAt(21, 5, kGiantRat, kAttitudePeaceful);
  sleeper->sleep_timer = 50;
  // No keys are needed, because a sleeping receiver ends the command before an item is asked for.
  EXPECT_TRUE(Give(""));
  ExpectMessage("does not react.");
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kDagger), 1);
}

TEST_F(SwapGiveTest, AGiftIsRefusedAndStaysInTheBackpack) {
  AddItemToBackpack(test::Stack(kDagger, 1));
  MonsterAt(19, 4, kGiantRat, kAttitudePeaceful);
  // A single dagger raises no number question, so the item's letter is the only key.
  EXPECT_TRUE(Give("a"));
  ExpectMessage("refuses to take the");
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kDagger), 1);
}

TEST_F(SwapGiveTest, WithTwoNeighboursTheDirectionIsAskedAndAnEmptySquareCostsNothing) {
  AddItemToBackpack(test::Stack(kDagger, 1));
  MonsterAt(19, 5, kGiantRat, kAttitudePeaceful);
  MonsterAt(20, 6, kGiantRat, kAttitudePeaceful);
  EXPECT_FALSE(Give(EastKey()));
  ExpectMessage("You don't see anyone at that point.");
  EXPECT_TRUE(CanGiveItemAt(19, 5));
  // The PC's own square is accepted although no monster stands there, while the empty square
  // beside it is not.
  EXPECT_TRUE(CanGiveItemAt(20, 5));
  EXPECT_FALSE(CanGiveItemAt(21, 5));
  EXPECT_FALSE(CanGiveItemAt(22, 5));
}

TEST_F(SwapGiveTest, TheScansAroundThePCFindTheOneSeenNeighbour) {
  EXPECT_FALSE(IsVisibleMonsterNextToPC());
  // A kind of -1 matches any monster.
  EXPECT_EQ(FindLoneVisibleNeighbour(-1), nullptr);
  Monster* first = MonsterAt(21, 5, kGiantRat, kAttitudePeaceful);
  EXPECT_TRUE(IsVisibleMonsterNextToPC());
  EXPECT_EQ(FindLoneVisibleNeighbour(-1), first);
  EXPECT_EQ(FindLoneVisibleNeighbour(kCrimeLord), nullptr);
  MonsterAt(19, 4, kCrimeLord, kAttitudePeaceful);
  // Two neighbours now match -1, so neither is alone and the result is null. Asking for one kind
  // leaves a single match again.
  EXPECT_EQ(FindLoneVisibleNeighbour(-1), nullptr);
  EXPECT_EQ(FindLoneVisibleNeighbour(kGiantRat), first);
}

}  // namespace
}  // namespace varn
