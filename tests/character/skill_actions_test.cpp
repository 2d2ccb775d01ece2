// Skill actions on traps, locks, wounds and people: the difficulties of
// disarming and of picking locks, what a cursed tool leaves in a lock,
// first aid once per wound, the shopkeeper's patience with hagglers, and
// the pockets of monsters.
#include "character/skill_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "core/configuration.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/character/skill_check_probe.h"
#include "tests/commands/command_fixture.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// PickLock takes a direction code rather than a key. The tests pair 2 with a door at (21, 5), one
// step from the PC at (20, 5), the square that the other skills' prompts reach with the key 6.
constexpr int kEast = 2;

// The tests follow one pattern: learn a skill, queue the answers to its prompts with Type, move
// the generator to a state with the wanted draws, run the skill, then read Messages(). Reading
// also empties the message text, so each call is compared with what was said since the last one.
class SkillActionTest : public test::CommandTest {
 protected:
  // The base fixture comes first, because the boss list and the configuration value are laid on
  // top of the game it prepares.
  void SetUp() override {
    CommandTest::SetUp();
    InitBossMonsterList();
    SetConfigValue("Hide_Speech_Bubbles", "true", true);
  }

  // Runs in the reverse order of SetUp: the boss list goes while the base fixture's game still
  // stands.
  void TearDown() override {
    FreeBossMonsterList();
    CommandTest::TearDown();
  }

  // East of the PC, at (21, 5).
  static Monster* MonsterEast(int type, int attitude) {
    // The level is fixed at 1 before the monster is placed, so the difficulties expected in the
    // tests don't shift with the kind of monster.
    Monster* monster = CreateMonster(type);
    monster->attitude = attitude;
    monster->level = 1;
    // PlaceMonster has to hand back the very same pointer. The tests keep it to read the monster's
    // marks and actions after the skill has run.
    EXPECT_EQ(PlaceMonster(21, 5, monster), monster);
    return monster;
  }

};

// Each row is a use that ends without an action: a prompt left, a target missing, or the PC picked
// as the target.
TEST_F(SkillActionTest, UsesThatFindNothingToWorkOnTakeNoTime) {
  struct Case {
    int skill;
    // The answers queued for the skill's prompts. Climbing gets an empty string, since it finds
    // nothing to climb without asking for a direction.
    const char* keys;
    void (*use)(int);
    const char* message;
  };
  for (const Case& c : {
           Case{kSkillClimbing, "", UseClimbingSkill, "What do you want to climb?"},
           Case{kSkillDisarmTraps, "6", UseDisarmTrapsSkill, "Which trap?"},
           Case{kSkillHaggling, "5", UseHagglingSkill, "You make a deal."},
           Case{kSkillHaggling, "6", UseHagglingSkill, "There is nobody to haggle with."},
           Case{kSkillPickPockets, "5", UsePickPocketsSkill,
                "Picking your own pockets? You are successful."},
           Case{kSkillPickPockets, "6", UsePickPocketsSkill,
                "You don't see anyone with pockets to pick."},
           Case{kSkillVentriloquism, "z", UseVentriloquismSkill, ""},
       }) {
    LearnPCSkill(c.skill, 50);
    // Starts at 1, so the 0 expected below can only come from the skill taking the turn back.
    Game.PCActionTookTime = 1;
    Type(c.keys);
    c.use(0);
    // The whole text is compared, not a part of it. The empty string for Ventriloquism therefore
    // demands silence when z leaves the prompt.
    EXPECT_EQ(Messages(), c.message) << c.skill;
    EXPECT_EQ(Game.PCActionTookTime, 0) << c.skill;
  }
}

TEST_F(SkillActionTest, ClimbingOutOfAPitOrUpATree) {
  // The value stays below 80, as the probe requires. At 50 the check must succeed on a draw of 49
  // and fail on a draw of 50.
  LearnPCSkill(kSkillClimbing, 50);
  // On dungeon level 1 a pit is climbed against 1 / 4 + 90.
  test::ExpectCheckAgainst(90, 50, [] {
    // Set anew for each of the probe's eight attempts, since a success clears it.
    Game.StatusFlags.PCInPit = 1;
    UseClimbingSkill(0);
    const std::string text = Messages();
    // Two booleans that must differ: either the message came and the flag is clear, or there was
    // no message and the PC is still in the pit.
    EXPECT_NE(Contains(text, "You climb out of the hole."), Game.StatusFlags.PCInPit != 0) << text;
    return Game.StatusFlags.PCInPit == 0;
  });
  // The probe's last attempt draws 50 and fails, which leaves the PC in the pit. Without this line
  // the next climb would be out of the pit and not up the tree.
  Game.StatusFlags.PCInPit = 0;
  // Up the jungle tree, one time in ten an animal comes down with the PC.
  PlaceFeature(20, 5, kFeatureJungleTree);
  // Stops where Random(10) gives 0, the one result in ten that brings the animal down.
  test::AdvanceUntil([] { return test::PeekDraws({10})[0] == 0; });
  UseClimbingSkill(0);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "branchesof this huge tree")) << text;
  EXPECT_TRUE(Contains(text, "drops out of the antediluvian jungle tree!")) << text;
}

TEST_F(SkillActionTest, ADoorTrapIsCheckedAgainst170AndAFailureAgainst140) {
  LearnPCSkill(kSkillDisarmTraps, 50);
  // Puts the trap back before each attempt, because both outcomes can change the door: a success
  // turns it into a plain locked door, a failure may spring the trap.
  const auto disarm = [] {
    PlaceTile(21, 5, kTileFoundTrapDoor);
    Type("6");
    UseDisarmTrapsSkill(0);
    return Messages();
  };
  test::ExpectCheckAgainst(170, 50, [&] {
    const std::string text = disarm();
    const bool disarmed = Contains(text, "You manage to disarm the door trap.");
    // A trap set off by the failure also leaves the door locked or broken.
    if (disarmed) {
      // Disarming removes the trap but not the lock.
      EXPECT_EQ(GetTile(21, 5), kTileLockedDoor);
    }
    return disarmed;
  });
  // A failure draws the check's second chance twice before the next check.
  test::ExpectCheckOutcomes(
      50,
      [](int roll) {
        // Sets up four draws at once. The first, on 170, must be 50 or more so that disarming
        // fails; the next two are the second chance; the fourth, on 140, is the roll under test.
        // With 49 there the trap stays quiet, with 50 it goes off.
        test::AdvanceUntil([roll] {
          const std::vector<int> draws = test::PeekDraws({170, 170, 170, 140});
          return draws[0] >= 50 && draws[3] == roll;
        });
      },
      [&] {
        const std::string text = disarm();
        // After a failed disarming exactly one of the two messages may appear.
        EXPECT_NE(Contains(text, "You do not manage to disarm the trap."),
                  Contains(text, "You manage to set off the door trap!"))
            << text;
        // Success here means passing the second check, the one that keeps the trap from going off,
        // and not disarming it.
        return Contains(text, "You do not manage to disarm the trap.");
      });
  // A blessed lock tool helps: 100 in place of 170.
  Wear(kToolPart, kThievesPicks, 2);
  // Comes last because the worn tool changes the difficulty: the probes against 170 above need the
  // PC without it. The skill value is still 50, so the rolls are again 49 and 50.
  test::ExpectCheckAgainst(100, 50,
                           [&] { return Contains(disarm(), "You manage to disarm the door trap."); });
}

// Key 5 aims at the PC's own square with difficulty 165, key 6 at the square beside it with 195.
TEST_F(SkillActionTest, ATrapUnderThePCIs30EasierThanOneNextToIt) {
  LearnPCSkill(kSkillDisarmTraps, 50);
  // At 100 this skill backs up a failed disarming: the follow-up check succeeds when its draw lies
  // below 100, and the trap stays where it is.
  LearnPCSkill(kSkillDetectTraps, 100);
  struct Case {
    const char* key;
    int x;
    int difficulty;
  };
  for (const Case& c : {Case{"5", 20, 165}, Case{"6", 21, 195}}) {
    // A failure is caught by the eye (Detect traps), so no trap goes off.
    test::ExpectCheckOutcomes(
        50,
        [&c](int roll) {
          // With a roll of 49 the first check succeeds and the later draws don't matter. With a
          // roll of 50 it fails and uses two more draws, so the follow-up check gets the fourth,
          // which has to lie below 100.
          test::AdvanceUntil([&] {
            // The follow-up check is 30 easier than the disarming: 165 - 30 = 135 on the PC's own
            // square, 195 - 30 = 165 beside it.
            const int second = c.difficulty - 30;
            const std::vector<int> draws =
                test::PeekDraws({c.difficulty, c.difficulty, c.difficulty, second});
            return draws[0] == roll && (roll < 50 || draws[3] < 100);
          });
        },
        [&] {
          // A success removes the feature, so each attempt needs a fresh trap.
          PlaceFeature(c.x, 5, kFeatureKnownTrap);
          Type(c.key);
          UseDisarmTrapsSkill(0);
          const std::string text = Messages();
          const bool disarmed = Contains(text, "You manage to disarm the trap.");
          // The message and the map must agree: the trap is gone exactly when the text says so.
          EXPECT_EQ(disarmed, GetFeature(c.x, 5) == kFeatureNone) << text;
          EXPECT_NE(disarmed, Contains(text, "You do not manage to disarm the trap.")) << text;
          return disarmed;
        });
  }
  // Working on the trap next to the PC must not have moved the PC onto its square.
  EXPECT_EQ(Game.Vitals.x, 20);
}

TEST_F(SkillActionTest, PickingALockIsCheckedByTheToolsStatus) {
  LearnPCSkill(kSkillPickLocks, 50);
  struct Case {
    int status;
    int difficulty;
  };
  // Each step of status is worth 20: 140 with status 0, 120 with status 1, 100 with status 2.
  for (const Case& c : {Case{1, 120}, Case{2, 100}, Case{0, 140}}) {
    // The test keeps the ownership; PickLock gets a bare pointer, and the same tool serves all
    // eight attempts of the probe.
    std::unique_ptr<Item> tool = test::Stack(kThievesPicks, 1);
    tool->status = c.status;
    test::ExpectCheckAgainst(c.difficulty, 50, [&] {
      PlaceTile(21, 5, kTileLockedDoor);
      PickLock(tool.get(), kEast);
      const std::string text = Messages();
      const bool unlocked = text == "You unlock the door.";
      // Both comparisons are with the whole text, so exactly one of the two sentences must stand
      // there, with nothing else around it.
      EXPECT_NE(unlocked, text == "You do not manage to unlock the door.") << text;
      EXPECT_EQ(GetTile(21, 5), unlocked ? kTileClosedDoor : kTileLockedDoor);
      return unlocked;
    });
  }
}

// The draws 0, 1 and 19 cover the one result that traps the door, its nearest neighbour and the
// far end of Random(20).
TEST_F(SkillActionTest, ACursedToolLocksATrapIntoTheDoorOneTimeInTwenty) {
  LearnPCSkill(kSkillPickLocks, 100);
  std::unique_ptr<Item> tool = test::Stack(kThievesPicks, 1);
  tool->status = kCursedStatus;
  // Locking with a cursed tool is checked against 80; then one draw in 20.
  for (int trap_draw : {0, 1, 19}) {
    test::AdvanceUntil([trap_draw] {
      const std::vector<int> draws = test::PeekDraws({80, 20});
      // The first draw must stay below 79: a draw of 79 is a roll of 80, equal to the difficulty,
      // and fails even with a skill of 100. A success takes a single draw, so the draw on 20 comes
      // right after it.
      return draws[0] < 79 && draws[1] == trap_draw;
    });
    // PickLock works both ways: given a closed but unlocked door it locks it. Each round has to
    // start from such a door again.
    PlaceTile(21, 5, kTileClosedDoor);
    PickLock(tool.get(), kEast);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "You lock the door.")) << text;
    EXPECT_EQ(GetTile(21, 5), trap_draw == 0 ? kTileTrappedLockedDoor : kTileLockedDoor);
    EXPECT_EQ(Contains(text, "While doing so you notice a strange clicking sound."), trap_draw == 0);
  }
}

// Three refusals, each with its own reason: a square without a door, an open door with an item in
// the way, and a wall.
TEST_F(SkillActionTest, ThingsThatAreNoLockSayWhy) {
  LearnPCSkill(kSkillPickLocks, 50);
  std::unique_ptr<Item> tool = test::Stack(kThievesPicks, 1);
  PickLock(tool.get(), kEast);
  EXPECT_EQ(Messages(), "There is nothing to unlock.");
  PlaceTile(21, 5, kTileOpenDoor);
  // It is the item lying in the doorway that makes the open door count as blocked.
  PutItemsAt(21, 5, kThievesPicks, 1);
  PickLock(tool.get(), kEast);
  EXPECT_EQ(Messages(), "The door is currently blocked.");
  PlaceTile(21, 5, kTileWall);
  PickLock(tool.get(), kEast);
  EXPECT_EQ(Messages(), "You can't unlock this.");
}

TEST_F(SkillActionTest, WithoutALockToolTheSkillShowsABoxAndTakesNoTime) {
  LearnPCSkill(kSkillPickLocks, 50);
  Game.PCActionTookTime = 1;
  // Answers the box that explains the need for a tool, so that the skill can return.
  Type("\n");
  UsePickLocksSkill(0);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_TRUE(Contains(test::InfoBoxText(), "You need some kind of tool to open a lock."));
}

// The same wound is treated twice in a row, once without bleeding and once with it. Only the PC
// who bleeds may go on after the wound has been tended.
TEST_F(SkillActionTest, FirstAidTendsEachWoundOnceUnlessThePCBleeds) {
  LearnPCSkill(kSkillFirstAid, 50);
  for (int bleeding : {0, 5}) {
    Game.Vitals.hitPoints = 20;
    // Goes through the damage rule instead of setting hit points directly, because first aid looks
    // at the recent damage recorded there, not at the points missing.
    ChangePCHitPoints(-6, kHitPointsByDamage);
    Game.Misc.bleeding = bleeding;
    UseFirstAidSkill(0);
    // Drops the text of the first treatment, whose roll is left to chance; the second use is the
    // one being judged.
    Messages();
    Game.PCActionTookTime = 1;
    UseFirstAidSkill(0);
    const std::string text = Messages();
    if (bleeding == 0) {
      EXPECT_EQ(text, "There is no recent wound to take care of.");
      EXPECT_EQ(Game.PCActionTookTime, 0);
    } else {
      // The recent wound is used up here as well, so it is the bleeding that keeps the skill
      // going. The test counts on a bleeding of 5 outlasting the first treatment.
      EXPECT_NE(text, "There is no recent wound to take care of.");
      EXPECT_EQ(Game.PCActionTookTime, 1);
    }
    // One treatment uses up the recorded damage whether or not its roll succeeded.
    EXPECT_EQ(Game.Misc.PCRecentDamage, 0);
  }
}

TEST_F(SkillActionTest, SuccessfulFirstAidHealsAndStopsTheBleeding) {
  LearnPCSkill(kSkillFirstAid, 50);
  Game.Vitals.hitPoints = 20;
  ChangePCHitPoints(-8, kHitPointsByDamage);
  Game.Misc.bleeding = 1;
  // A recent wound of 8: the check is against 8 / 4 + 100.
  test::AdvanceUntil([] { return test::PeekDraws({102})[0] == 0; });
  UseFirstAidSkill(0);
  const std::string text = Messages();
  // 20 hit points less the wound of 8 leaves 12, so any healing shows as more than 12.
  EXPECT_GT(Game.Vitals.hitPoints, 12);
  EXPECT_TRUE(Contains(text, "your wounds.")) << text;
  EXPECT_TRUE(Contains(text, "You stop the blood loss.")) << text;
  EXPECT_EQ(Game.Misc.bleeding, 0);
}

// Haggles 1 to 11 are heard and the twelfth is refused. The floor of 70 is then tried with
// prepared draws.
TEST_F(SkillActionTest, TheShopkeeperStopsHagglingAfterElevenTimesAndNeverGoesBelow70) {
  LearnPCSkill(kSkillHaggling, 100);
  MonsterEast(kShopkeeper, kAttitudePeaceful);
  LevelInfo& level = CurrentLevelInfo();
  level.haggle_count = 0;
  level.price_level = 100;
  for (int haggle = 1; haggle <= 11; ++haggle) {
    Type("6");
    UseHagglingSkill(0);
    const std::string text = Messages();
    EXPECT_FALSE(Contains(text, "Nay, no more haggling!")) << haggle;
    EXPECT_GE(level.price_level, 70);
  }
  // The refused twelfth attempt must leave the price where the eleventh put it.
  const int price = level.price_level;
  Type("6");
  UseHagglingSkill(0);
  EXPECT_TRUE(Contains(Messages(), "Nay, no more haggling!"));
  EXPECT_EQ(level.price_level, price);

  // A big win is cut at 70; at 70 the keeper pleads his children.
  level.haggle_count = 0;
  // At 72 a win with the best draw would cut by more than the 2 points left, so the result must
  // stop at exactly 70.
  level.price_level = 72;
  test::AdvanceUntil([] { return test::PeekDraws({110})[0] == 0; });
  Type("6");
  UseHagglingSkill(0);
  EXPECT_TRUE(Contains(Messages(), "Aye, ye will get it cheaper."));
  EXPECT_EQ(level.price_level, 70);
  // Another winning draw, well inside the skill value of 100: what holds the price at 70 is the
  // floor and not a failed check.
  test::AdvanceUntil([] { return test::PeekDraws({110})[0] < 99; });
  Type("6");
  UseHagglingSkill(0);
  EXPECT_TRUE(
      Contains(Messages(), "Sorry, but I can't lower the price anymore since I have to feed my"));
  EXPECT_EQ(level.price_level, 70);
}

TEST_F(SkillActionTest, ARobbedAngryMonsterThatNoticesNothingIsCleanedOut) {
  LearnPCSkill(kSkillPickPockets, 10);
  Monster* goblin = MonsterEast(kGoblin, kAttitudeAggravated);
  // Stops the test early if goblins no longer count as humanoid, since the pockets would then be
  // refused for quite another reason.
  ASSERT_NE(MonsterHasFlag(goblin, kMonsterFlagHumanoid), 0u);
  // As if an earlier theft had succeeded; the test for a first success shows the skill setting
  // this same mark.
  goblin->MonsterRobbedMark = 1;
  const int major = goblin->major_action;
  // k = 120 for an aggravated monster: 120 + 2 x 50 and 120 + 100.
  test::AdvanceUntil([] {
    // The skill is 10, so draws of 10 or more on 220 are no successes.
    const std::vector<int> draws = test::PeekDraws({220, 220});
    return draws[0] >= 10 && draws[1] >= 10;
  });
  Type("6");
  UsePickPocketsSkill(0);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You already have cleaned out")) << text;
  EXPECT_FALSE(Contains(text, "notices your attempt")) << text;
  // A goblin that noticed nothing goes on with what it was doing.
  EXPECT_EQ(goblin->major_action, major);
}

TEST_F(SkillActionTest, AFirstSuccessStealsSomethingLightOrFindsThePocketEmpty) {
  LearnPCSkill(kSkillPickPockets, 100);
  Monster* goblin = MonsterEast(kGoblin, kAttitudeAggravated);
  // Every pocket holds something light when R(6) is 0.
  test::AdvanceUntil([] {
    const std::vector<int> draws = test::PeekDraws({220, 6});
    return draws[0] < 100 && draws[1] == 0;
  });
  Type("6");
  UsePickPocketsSkill(0);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You steal ")) << text;
  // Ends the test if nothing was stolen, because the next line reads the first backpack entry.
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_LT(ItemWeight(GetBackpackItem(0)), 11);
  EXPECT_GE(Quests().ThieveryScore, 5);
  EXPECT_EQ(goblin->MonsterRobbedMark, 1);

  // When no item the pocket could hold comes up in 1,000 draws, the pocket
  // counts as empty: here every draw is a small shield.
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    // Leaves the small shield as the one kind that can come up, so the search for something light
    // runs through its 1,000 draws in vain.
    if (kind != kSmallShield) SetFrequencyOfType(kind, 0);
  }
  // The sums are built from the frequencies just changed, so they must be worked out again before
  // the next item is drawn.
  RecomputeItemFrequencySums();
  // Clears the mark of the first theft; otherwise the goblin would count as already cleaned out.
  goblin->MonsterRobbedMark = 0;
  const int score = Quests().ThieveryScore;
  test::AdvanceUntil([] {
    const std::vector<int> draws = test::PeekDraws({220, 6});
    return draws[0] < 100 && draws[1] == 0;
  });
  Type("6");
  UsePickPocketsSkill(0);
  text = Messages();
  EXPECT_TRUE(Contains(text, "does not seem to own anything of value.")) << text;
  // Reaching into an empty pocket still counts as thievery, but adds just 1 where the real theft
  // gave at least 5.
  EXPECT_EQ(Quests().ThieveryScore, score + 1);
  EXPECT_EQ(BackpackEntryCount(), 1);
}

TEST_F(SkillActionTest, VentriloquismAtAnEmptySquare) {
  LearnPCSkill(kSkillVentriloquism, 50);
  Type("6");
  UseVentriloquismSkill(0);
  EXPECT_EQ(Messages(), "\"NaNaNaaaNaa!\"");
  // Key 5 picks the PC's own square, which gets an answer of its own in place of the thrown voice.
  Type("5");
  UseVentriloquismSkill(0);
  EXPECT_EQ(Messages(), "You talk to yourself.");
}

TEST_F(SkillActionTest, HealingAMonsterMarksTheMercyShown) {
  LearnPCSkill(kSkillHealing, 100);
  Monster* goblin = MonsterEast(kGoblin, kAttitudeStandard);
  // 1 of 10 hit points, so that there are wounds to tend.
  goblin->hit_points = 1;
  goblin->max_hit_points = 10;
  test::AdvanceUntil([] { return test::PeekDraws({130})[0] == 0; });
  Type("6");
  ApplyHealingSkill();
  EXPECT_TRUE(Contains(Messages(), "You tend the wounds of"));
  // The mercy is recorded twice, in the quest state and as a bit on the goblin itself.
  EXPECT_EQ(Quests().HealerMercyShown, 1);
  EXPECT_NE(goblin->extra_flags & 0x20000, 0u);
}

}  // namespace
}  // namespace varn
