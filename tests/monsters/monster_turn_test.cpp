// One monster's turn on small fixed levels: a hunter closes in, also one
// whose breath or missiles are not made, the start square is remembered
// only after a move, a turn whose stage removes the monster leaves no trace
// of it, a tampered game doubles hit points, magma drives a monster out,
// and the services the stages share (target squares, the per-action
// budgets, the careful walk's stop).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "commands/player_turn.h"
#include "core/directions.h"
#include "data/monster_kinds.h"
#include "monsters/attack_range.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_list.h"
#include "monsters/monster_movement.h"
#include "monsters/monster_status.h"
#include "state/turn_flags.h"
#include "tests/monsters/turn_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/walk_tracking.h"

namespace varn::test {
namespace {

using MonsterTurns = MonsterTurnTest;

// The goblin stands straight east of the PC on the same row, so coming closer must change its x.
// Its action, target, position and energy are all read from the record after a single turn.
TEST_F(MonsterTurns, AnAggravatedMonsterClosesInOnThePC) {
  SeenFloor(1, 1, 30, 8);
  PutPC(5, 5);
  // Six squares away: within its sight of eight.
  Monster* goblin = Ready(kGoblin, 11, 5, kAttitudeAggravated);
  // Taken before the turn, because MonsterTurn moves the goblin by changing x and y in this same
  // record.
  int before = Distance(11, 5, 5, 5);
  MonsterTurn(goblin);
  EXPECT_EQ(goblin->minor_action, kMonsterActionAttackTarget);
  EXPECT_EQ(goblin->minor_target, kTargetPC);
  EXPECT_NE(goblin->x, 11);
  EXPECT_LT(Distance(goblin->x, goblin->y, 5, 5), before);
  EXPECT_EQ(goblin->energy, 0) << "the turn costs 1000";
}

TEST_F(MonsterTurns, TheStartSquareIsRememberedOnlyAfterAMove) {
  SeenFloor(1, 1, 30, 8);
  PutPC(5, 5);
  Monster* waiting = Ready(kGoblin, 20, 3, kAttitudePeaceful);
  Wait(waiting);
  // A neighbouring square that looks like a real memory, so the -1 expected below must have been
  // written by the turn. The second round starts from -1 and has to leave it there.
  waiting->previous_x = 19;
  waiting->previous_y = 3;
  for (int turn = 0; turn < 2; ++turn) {
    MonsterTurn(waiting);
    EXPECT_EQ(waiting->previous_x, -1);
    EXPECT_EQ(waiting->previous_y, -1);
  }
  Monster* hunter = Ready(kGoblin, 10, 6, kAttitudeAggravated);
  MonsterTurn(hunter);
  // Must hold before the next two checks mean anything: a hunter that stayed would have -1 here,
  // as the waiting goblin does.
  ASSERT_NE(hunter->x, 10);
  EXPECT_EQ(hunter->previous_x, 10);
  EXPECT_EQ(hunter->previous_y, 6);
}

// Each case removes the monster in a stage of its turn; the turn ends there
// and nothing touches the record afterwards (the sanitizer build checks).
TEST_F(MonsterTurns, AStageThatRemovesTheMonsterEndsTheTurn) {
  // One way to die. level_kind goes to SetLevel before the monster is made, and prepare changes
  // the finished monster just before its turn. As a plain function pointer, prepare takes only
  // lambdas without captures, so a case can reach the monster and globals but no locals of the
  // test.
  struct Case {
    const char* name;
    int level_kind;
    void (*prepare)(Monster* monster);
    const char* message;
  };
  const std::vector<Case> cases = {
      {"poison", -1,
       [](Monster* m) {
         m->poison_strength = 50;
         m->poison_interval = 1;
         m->status_bits |= kMonsterStatusPoison;
       },
       "The goblin drops dead!"},
      {"bleeding", -1,
       [](Monster* m) {
         m->bleeding = 50;
         m->status_bits |= kMonsterStatusBleeding;
       },
       "The goblin suddenly collapses!"},
      {"decay", -1,
       [](Monster* m) {
         // Current and maximum hit points both drop to 1, so losing a single point is enough to
         // finish the goblin.
         m->hit_points = m->max_hit_points = 1;
         m->extra_flags |= kMonsterExtraDecays;
       },
       "The goblin completely crumples to dust!"},
      {"suffocation", kLevelKindUnderwaterCave, [](Monster* m) { m->hit_points = 5; },
       "The goblin seems to be suffocating."},
      {"heat", 9, [](Monster* m) { m->attitude = kAttitudeCompanion; },
       "The goblin is injured by the heat."},
      {"cold", 95,
       [](Monster* m) {
         // Replaces the 1 that the loop stores in the counter. This works only because prepare is
         // called after that line.
         Game.Vitals.turnCounter = 5;
         m->hit_points = 1;
       },
       "The goblin is frozen to death!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.level_kind, 1);
    // Set again in each round, so a counter changed by one case's prepare does not carry over into
    // the next.
    Game.Vitals.turnCounter = 1;
    SeenFloor(1, 1, 30, 8);
    PutPC(5, 5);
    Monster* goblin = Ready(kGoblin, 7, 5, kAttitudePeaceful);
    Wait(goblin);
    c.prepare(goblin);
    // Serial and live count are copied while the record still exists. After the turn the goblin
    // pointer may dangle, so the checks below go by serial, square and count and never through the
    // pointer.
    const int serial = goblin->serial;
    const int live = GetLiveMonsterCount();
    EXPECT_EQ(MonsterTurn(goblin), 1);
    EXPECT_EQ(FindMonsterBySerial(serial), nullptr);
    EXPECT_EQ(GetMonsterAt(7, 5), nullptr);
    EXPECT_EQ(GetLiveMonsterCount(), live - 1);
    std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.message)) << text;
  }
}

TEST_F(MonsterTurns, ATamperedGameDoublesHitPointsUntilTheyWouldOverflow) {
  SeenFloor(1, 1, 30, 8);
  Monster* orc = Ready(kOrcMonster, 20, 5, kAttitudePeaceful);
  Wait(orc);
  Game.SaveTamperedFlag = 1;
  orc->hit_points = 10;
  MonsterTurn(orc);
  EXPECT_EQ(orc->hit_points, 20);
  EXPECT_EQ(orc->max_hit_points, 20);
  MonsterTurn(orc);
  EXPECT_EQ(orc->hit_points, 40);
  // The smallest value whose double no longer fits: INT_MAX / 2 + 1 is 1073741824, and twice that
  // is 2147483648, one more than INT_MAX. The turn must leave it as it is.
  orc->hit_points = orc->max_hit_points = INT_MAX / 2 + 1;
  MonsterTurn(orc);
  EXPECT_EQ(orc->hit_points, INT_MAX / 2 + 1);
}

TEST_F(MonsterTurns, AMonsterOnMagmaStepsToTheOnlyWayOut) {
  Floor(10, 3, 14, 7);
  Monster* orc = Ready(kOrcMonster, 12, 5, kAttitudePeaceful);
  // Laid only after the orc stands on plain floor, so the magma comes up under a monster already
  // in place.
  Floor(10, 3, 14, 7, kTileMagma);
  // Opens one square diagonally next to the orc at (12, 5). With magma everywhere else around it,
  // the test can name the exact square it must reach.
  PlaceTile(13, 6, kTileRoomFloor);
  Wait(orc);
  ASSERT_TRUE(HasMagmaEscape(orc));
  MonsterTurn(orc);
  EXPECT_EQ(orc->x, 13);
  EXPECT_EQ(orc->y, 6);
}

TEST_F(MonsterTurns, TargetsHaveSquaresUntilTheyAreGone) {
  Floor(1, 1, 30, 8);
  PutPC(3, 4);
  Monster* watcher = Ready(kGoblin, 10, 5, kAttitudeStandard);
  Monster* other = Ready(kOrcMonster, 15, 6, kAttitudeStandard);
  watcher->target_x = 20;
  watcher->target_y = 7;
  struct Case {
    int target;
    int x;
    int y;
  };
  // The PC, the watcher's own stored square and a living monster each give a position. A serial
  // that nobody bears and the two empty targets give -1, -1. An attack counts as valid exactly
  // when there is a position, hence the c.x >= 0 below.
  for (Case c : {Case{kTargetPC, 3, 4}, Case{kTargetSquare, 20, 7}, Case{other->serial, 15, 6},
                 Case{other->serial + 1000, -1, -1}, Case{kTargetNoneToo, -1, -1},
                 Case{kTargetNone, -1, -1}}) {
    SCOPED_TRACE(c.target);
    int x = 0;
    int y = 0;
    GetTargetPosition(watcher, c.target, &x, &y, true);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(IsActionStillValid(watcher, kMonsterActionAttackTarget, c.target), c.x >= 0);
  }
  // A confused monster aims at a neighbour of its own, whatever its target.
  watcher->confusion_timer = 5;
  // Repeated, so that a wrong square which turns up only now and then is likely to be caught.
  for (int i = 0; i < 20; ++i) {
    int x = 0;
    int y = 0;
    GetTargetPosition(watcher, kTargetPC, &x, &y, true);
    EXPECT_EQ(AdjacentDirection(10, 5, x, y) >= 0, true);
  }
  // A go-to ends next to its target.
  EXPECT_FALSE(IsActionStillValid(watcher, kMonsterActionGoTo, other->serial + 1000));
  // Only the record's x changes, which puts the other monster at (11, 6), diagonally next to the
  // watcher at (10, 5). The go-to has then arrived and is no longer valid.
  other->x = 11;
  EXPECT_FALSE(IsActionStillValid(watcher, kMonsterActionGoTo, other->serial));
}

TEST_F(MonsterTurns, EachActionOfThePCRenewsTheBudgetsAndNotices) {
  struct Case {
    int kind;
    int dungeon_level;
    int split;
    int spawn;
  };
  // Both budgets are larger at level 30 than at level 1, but the last case gets 100 splits at
  // level 7, so there the kind of level decides and not its depth.
  for (Case c : {Case{-1, 1, 1, 1}, Case{-1, 30, 5, 2}, Case{-1, 44, 8, 2},
                 Case{kLevelKindIntenseTension, 7, 100, 1}}) {
    SCOPED_TRACE(c.dungeon_level);
    SetLevel(c.kind, c.dungeon_level);
    // Stale values are written in every round; otherwise the later cases would only see what the
    // first reset left behind.
    Game.InvisibleMonsterNear = 1;
    Game.InvisibleMonsterDistance = 4;
    Game.HeardVortex = 1;
    ResetPerActionMonsterState();
    EXPECT_EQ(Game.SplitBudget, c.split);
    EXPECT_EQ(Game.SpawnBudget, c.spawn);
    EXPECT_EQ(Game.InvisibleMonsterNear, 0);
    EXPECT_EQ(Game.InvisibleMonsterDistance, 1000);
    EXPECT_EQ(Game.HeardVortex, 0);
  }
}

TEST_F(MonsterTurns, ACarefulWalkStopsForAThreatItSees) {
  SeenFloor(1, 1, 30, 8);
  PutPC(5, 5);
  Monster* goblin = Ready(kGoblin, 9, 5, kAttitudeAggravated);
  struct Case {
    const char* name;
    int attitude;
    int steps;
    int careful;
    bool stops;
  };
  // The last three cases each change one condition of the first, so each shows that this condition
  // alone is enough to let the walk go on.
  for (Case c : {Case{"aggravated", kAttitudeAggravated, 2, 1, true},
                 Case{"peaceful", kAttitudePeaceful, 2, 1, false},
                 Case{"first step", kAttitudeAggravated, 1, 1, false},
                 Case{"not careful", kAttitudeAggravated, 2, 0, false}}) {
    SCOPED_TRACE(c.name);
    goblin->attitude = c.attitude;
    // Switched on again for each case, since the first one ends the walk.
    PCWalk().WalkActive = 1;
    Turn.WalkStepCount = c.steps;
    Game.WalkCarefullyActive = c.careful;
    InterruptWalkAfterMonsterTurn(goblin);
    EXPECT_EQ(PCWalk().WalkActive == 0, c.stops);
  }
  PCWalk().WalkActive = 1;
  InterruptWalkAfterMonsterTurn(nullptr);
  EXPECT_EQ(PCWalk().WalkActive, 1) << "a monster gone is no threat";
}

TEST_F(MonsterTurns, AStaleWebHoldsNoMore) {
  Floor(1, 1, 30, 8);
  Monster* orc = Ready(kOrcMonster, 10, 5, kAttitudePeaceful);
  // Being stuck is kept twice, as a field and as a status bit. Both are set here, and both must be
  // gone once the square no longer holds a web.
  orc->StuckInWeb = 1;
  orc->status_bits |= kMonsterStatusWeb;
  PlaceFeature(10, 5, kFeatureWeb);
  ClearWebIfGone(orc);
  EXPECT_EQ(orc->StuckInWeb, 1);
  PlaceFeature(10, 5, 0);
  ClearWebIfGone(orc);
  EXPECT_EQ(orc->StuckInWeb, 0);
  EXPECT_EQ(orc->status_bits & kMonsterStatusWeb, 0u);
}

}  // namespace
}  // namespace varn::test
