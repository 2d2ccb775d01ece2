// A monster's move on fixed levels: water creatures keep to their water, a
// cornered fugitive turns on its threat, a monster at the level's edge gets
// away, a stunned monster that stays does not stagger, teleports obey the
// level, and the small step rules (facing, hit-and-run, target data).
#include "monsters/monster_movement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "data/monster_kinds.h"
#include "monsters/companions.h"
#include "monsters/monster_list.h"
#include "tests/monsters/turn_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/text_checks.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

using MonsterMoves = MonsterTurnTest;

TEST_F(MonsterMoves, WaterCreaturesLeaveWaterOnlyOnTheSeaLevel) {
  struct Case {
    int type;
    int level_kind;
    bool leaves;
  };
  for (Case c : {Case{kGiantEel, -1, false}, Case{kShark, 25, false},
                 Case{kGiantEel, kLevelKindUnderwaterCave, true},
                 Case{kShark, kLevelKindUnderwaterCave, true}}) {
    // Type and level kind are packed into one number for the failure trace: level kind 25 appears
    // as the last digits 025, and -1 gives one less than a full thousand.
    SCOPED_TRACE(c.type * 1000 + c.level_kind);
    SetLevel(c.level_kind, 1);
    Floor(10, 5, 12, 5, kTileWater);
    // Three water squares are laid first and the last is then overwritten with floor, so the order
    // matters. The fish starts in the middle, with water on one side and dry floor on the other.
    PlaceTile(12, 5, kTileRoomFloor);
    Monster* fish = Ready(c.type, 11, 5, kAttitudePeaceful);
    MoveMonster(fish, 12, 5);
    EXPECT_EQ(fish->x, c.leaves ? 12 : 11);
    // Inside the water it swims freely.
    MoveMonster(fish, fish->x - 1, 5);
    EXPECT_EQ(fish->x, c.leaves ? 11 : 10);
    DeleteMonsterAt(fish->x, 5);
  }
}

TEST_F(MonsterMoves, ACorneredFugitiveTurnsOnItsThreatInTheSameMove) {
  // A dead end: the orc stands in its only square, the PC blocks the way out.
  PlaceTile(10, 5, kTileRoomFloor);
  // These two squares are the only ones laid, so the orc has no free neighbour to run to.
  PlaceTile(11, 5, kTileRoomFloor);
  See(10, 5);
  See(11, 5);
  PutPC(11, 5);
  Monster* orc = Ready(kOrcMonster, 10, 5, kAttitudeStandard);
  SetMinorMonsterAction(orc, kMonsterActionFlee, kTargetPC, 10);
  // Both start at -1, which is no square on the map, so the checks pass only if the function fills
  // them in.
  int x = -1;
  int y = -1;
  // The chosen step is the PC's own square. Besides returning it, the call turns the flight into
  // an attack, and the move made next relies on those new orders.
  ChooseFleeStep(orc, &x, &y);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(orc->attitude, kAttitudeAggravated);
  EXPECT_EQ(orc->major_action, kMonsterActionAttack);
  EXPECT_EQ(orc->minor_action, kMonsterActionAttackTarget);
  EXPECT_EQ(orc->minor_target, kTargetPC);
  MoveMonster(orc, x, y);
  EXPECT_EQ(orc->x, 10) << "it attacks instead of stepping";
}

TEST_F(MonsterMoves, AFugitiveWithNowhereBetterStays) {
  SeenFloor(10, 5, 10, 5);
  // The square between them, (11, 5), gets no floor, which leaves the orc without a way out and
  // the PC two columns off. Staying is expressed by returning the orc's own square.
  PlaceTile(12, 5, kTileRoomFloor);
  PutPC(12, 5);
  Monster* orc = Ready(kOrcMonster, 10, 5, kAttitudeAggravated);
  SetMinorMonsterAction(orc, kMonsterActionFlee, kTargetPC, 10);
  int x = -1;
  int y = -1;
  ChooseFleeStep(orc, &x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(orc->minor_action, kMonsterActionFlee) << "not next to its threat: no fight";
}

TEST_F(MonsterMoves, AFugitiveGetsAwayOverTheBorder) {
  SeenFloor(10, 5, 11, 5);
  PlaceTile(12, 5, kTileBorder);
  See(12, 5);
  PutPC(10, 5);
  Game.Misc.alignment = 2000;  // lawful
  Monster* orc = Ready(kOrcMonster, 11, 5, kAttitudeAggravated);
  SetMinorMonsterAction(orc, kMonsterActionFlee, kTargetPC, 10);
  // The escape removes the monster from the level, so its serial is saved first. Afterwards the
  // pointer must not be used, and only a lookup by serial can show that it is gone.
  const int serial = orc->serial;
  const int live = GetLiveMonsterCount();
  ASSERT_TRUE(MayLeaveLevel(orc));
  MoveMonster(orc, 12, 5);
  EXPECT_EQ(FindMonsterBySerial(serial), nullptr);
  EXPECT_EQ(GetLiveMonsterCount(), live - 1);
  // Letting this orc escape moves the alignment by 100, from 2000 to 2100.
  EXPECT_EQ(Game.Misc.alignment, 2100);
  EXPECT_TRUE(Contains(Messages(), "The orc gets away!"));
  // A monster that does not flee stays on the level.
  Monster* other = Ready(kOrcMonster, 11, 5, kAttitudeAggravated);
  EXPECT_FALSE(MayLeaveLevel(other));
  MoveMonster(other, 12, 5);
  EXPECT_EQ(other->x, 11);
}

TEST_F(MonsterMoves, AStunnedMonsterThatStaysDoesNotStagger) {
  Floor(5, 2, 15, 8);
  Monster* orc = Ready(kOrcMonster, 10, 5, kAttitudePeaceful);
  orc->stun_timer = 10;
  // Staggering is random, so a single quiet move would prove nothing. The orc is asked 30 times to
  // move to the square it already stands on.
  for (int i = 0; i < 30; ++i) {
    MoveMonster(orc, 10, 5);
    ASSERT_EQ(orc->x, 10);
    ASSERT_EQ(orc->y, 5);
  }
  // Asked to step, it reels to some neighbour or stays.
  MoveMonster(orc, 11, 5);
  EXPECT_LE(std::abs(orc->x - 10), 1);
  EXPECT_LE(std::abs(orc->y - 5), 1);
}

TEST_F(MonsterMoves, ALevelThatRefusesTeleportsLetsOnlyUniquesGo) {
  Floor(1, 1, 60, 15);
  CurrentLevelInfo().Flags |= kLevelFlagNoTeleport;
  Monster* djinni = Ready(kDjinni, 10, 5, kAttitudePeaceful);
  EXPECT_FALSE(TeleportMonsterRandomly(djinni));
  EXPECT_EQ(djinni->x, 10);
  // The kind is changed on the same monster, so place, level and flag stay as they were and only
  // being unique can explain the different result.
  djinni->type = 165;  // a unique kind: the Master Summoner
  ASSERT_TRUE(TeleportMonsterRandomly(djinni));
  EXPECT_EQ(djinni->previous_x, 10);
  EXPECT_EQ(djinni->previous_y, 5);
  // The monster's coordinates and the map must agree after a teleport: the new square has to lead
  // to it, and the old one must not keep a stale entry.
  EXPECT_EQ(GetMonsterAt(djinni->x, djinni->y), djinni);
  EXPECT_EQ(GetMonsterAt(10, 5), nullptr);
}

TEST_F(MonsterMoves, AStepFacesItsDirection) {
  struct Case {
    int dx;
    int dy;
    int facing;
  };
  // Facing 0 points towards smaller y, and the numbers then turn in eighths through larger x, so
  // opposite directions differ by 4: (1, 0) is 2 and (-1, 0) is 6.
  for (Case c : {Case{0, -1, 0}, Case{1, -1, 1}, Case{1, 0, 2}, Case{1, 1, 3}, Case{0, 1, 4},
                 Case{-1, 1, 5}, Case{-1, 0, 6}, Case{-1, -1, 7}}) {
    EXPECT_EQ(StepDirection(10, 10, 10 + c.dx, 10 + c.dy), c.facing);
  }
  for (int i = 0; i < 10; ++i) {
    // An x of -1 is no real starting square, so no particular facing is expected, only one within
    // 0 to 7.
    int facing = StepDirection(-1, 3, 4, 4);
    EXPECT_TRUE(facing >= 0 && facing < 8);
  }
}

TEST_F(MonsterMoves, HitAndRunNeedsThriceTheSpeedOfATargetAboutToAct) {
  Floor(5, 2, 15, 8);
  PutPC(11, 5);
  Monster* fast = Ready(kGoblin, 10, 5, kAttitudeAggravated);
  Monster* slow = Ready(kOrcMonster, 9, 5, kAttitudeAggravated);
  // A monster acts at 1000 energy. The slow one gains 50 a tick, so 960 becomes 1010 and it acts,
  // while 900 becomes only 950. Three times 50 is 150, the least speed the goblin needs.
  slow->speed = 50;
  slow->energy = 960;
  fast->speed = 150;
  fast->minor_action = kMonsterActionAttackTarget;
  fast->minor_target = slow->serial;
  EXPECT_TRUE(CanHitAndRun(fast));
  EXPECT_TRUE(IsHitAndRunPossible(fast));
  slow->energy = 900;  // not acting at its next tick
  EXPECT_FALSE(CanHitAndRun(fast));
  // The energy goes back to the passing value, so that the refusal at speed 149 comes from speed
  // alone.
  slow->energy = 960;
  fast->speed = 149;
  EXPECT_FALSE(CanHitAndRun(fast));
  fast->minor_target = kTargetPC;
  // The PC's speed is read rather than assumed, so the limits hold whatever it is. The first
  // energy reaches exactly 1000 at the next tick and passes; the second stops at 999 and fails.
  const int pc_speed = GetPCSpeed();
  fast->speed = 3 * pc_speed;
  Game.PCEnergy = 1000 - pc_speed;
  EXPECT_TRUE(CanHitAndRun(fast));
  Game.PCEnergy = 999 - pc_speed;
  EXPECT_FALSE(CanHitAndRun(fast));
  // The PC's energy keeps the value that was just refused, so this success can only come from the
  // target being a square.
  fast->minor_target = kTargetSquare;
  fast->target_x = 11;
  fast->target_y = 6;
  EXPECT_TRUE(CanHitAndRun(fast)) << "a square never acts";
}

TEST_F(MonsterMoves, AVanishedTargetBecomesThePC) {
  Floor(5, 2, 15, 8);
  Monster* hunter = Ready(kOrcMonster, 10, 5, kAttitudeAggravated);
  Monster* prey = Ready(kGoblin, 12, 5, kAttitudeAggravated);
  hunter->minor_target = prey->serial;
  // While the prey lives the target must be left alone. Only after the deletion does its serial
  // lead nowhere, and then the PC takes its place.
  RefreshMinorTarget(hunter);
  EXPECT_EQ(hunter->minor_target, prey->serial);
  DeleteMonsterAt(12, 5);
  RefreshMinorTarget(hunter);
  EXPECT_EQ(hunter->minor_target, kTargetPC);
}

// GoogleTest runs suites whose names end in DeathTest before the others, which is why these tests
// have a fixture of their own.
class MonsterMovesDeathTest : public MonsterDeathTest {};

TEST_F(MonsterMovesDeathTest, AStepOfMoreThanOneSquareIsAnInternalError) {
  Floor(5, 2, 15, 8);
  Monster* orc = Make(kOrcMonster, 10, 5);
  // The statement runs in a child process, so its exit does not end the test program. The comma
  // makes the quieting happen before the illegal move, two columns at once. The expected text is
  // escaped because brackets and dots have a meaning in a pattern.
  EXPECT_EXIT((QuietFailure(), MoveMonster(orc, 12, 5)), testing::ExitedWithCode(1),
              LiteralPattern("Illegal movement (10, 5) -> (12, 5)."));
}

}  // namespace
}  // namespace varn::test
