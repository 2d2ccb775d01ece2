// Bolts and rays: kills are credited from a copy taken before the blow, the
// shambling mound feeds on lightning, the PC's own square is one step, and
// rays poison, stun, paralyse or slay by their kind.
#include "magic/bolts.h"

#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/directions.h"
#include "data/monster_kinds.h"
#include "monsters/monster_values.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "tests/magic/blast_fixture.h"
#include "tests/support/death_test.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

// Direction 2 raises x: from the PC at (20, 5) a bolt meets (21, 5) first and (22, 5) on its
// second step.
constexpr int kEast = 2;

class BoltTest : public test::BlastTest {};

TEST_F(BoltTest, AKillIsCreditedAndToldFromTheMonsterAsItWas) {
  Make(PlainKind(), 22, 5, 1);
  const int kills = CountPCKills();
  // The %d in the dice text is filled with a bonus for the steps the bolt still has to go. Even
  // the lowest 3d6 roll is 3, so a monster with one hit point dies whatever the dice say.
  FireBolt(kEast, 4, "3d6+%d", "fire bolt", "bolt", kElementFire, false, 4, 0);
  EXPECT_EQ(GetMonsterAt(22, 5), nullptr);
  EXPECT_EQ(CountPCKills(), kills + 1);
  const std::string text = Messages();
  EXPECT_NE(text.find("is hit by the fire bolt!"), std::string::npos) << text;
  EXPECT_NE(text.find("is killed!"), std::string::npos) << text;
}

TEST_F(BoltTest, ASurvivorTurnsAgainstThePCAndIsMarkedAsHarmed) {
  Monster* monster = Make(PlainKind(), 22, 5);
  // Set by hand so that the change to aggravated below can only come from the bolt.
  monster->attitude = kAttitudeStandard;
  FireBolt(kEast, 4, "1d4+%d", "magic missile", "missile", kElementNone, false, 4, 11);
  EXPECT_LT(monster->hit_points, 1000);
  EXPECT_EQ(monster->attitude, kAttitudeAggravated);
  EXPECT_NE(monster->extra_flags & kMonsterHarmedByPC, 0u);
  EXPECT_NE(Messages().find("in fury!"), std::string::npos);
}

TEST_F(BoltTest, LightningFeedsAShamblingMound) {
  Monster* mound = Make(kShamblingMound, 22, 5);
  FireBolt(kEast, 4, "4d6+%d", "lightning bolt", "bolt", kElementLightning, false, 14, 4);
  // The maximum itself rises above the 1000 set by Make, so the lightning does more than heal.
  EXPECT_GT(mound->max_hit_points, 1000);
  EXPECT_NE(Messages().find("seems to grow!"), std::string::npos);
}

TEST_F(BoltTest, TheOwnSquareIsOneStepAndTheEndingNamesTheBolt) {
  const int before = Game.Vitals.hitPoints;
  // 0d1 rolls nothing, which leaves the bonus as the only possible damage. Unchanged hit points
  // therefore show that the bonus is 0 here, in spite of the range of 8.
  FireBolt(kDirectionHere, 8, "0d1+%d", "icy bolt", "bolt", kElementNone, true, 15, 2);
  // One step: the bonus of the square is 0 steps still to go.
  EXPECT_EQ(Game.Vitals.hitPoints, before);
  EXPECT_NE(Messages().find("You are hit by the icy bolt!"), std::string::npos);
  // 2d1 is 2 on every roll, so the loss is exact without a seed.
  FireBolt(kDirectionHere, 8, "2d1+%d", "icy bolt", "bolt", kElementNone, true, 15, 2);
  EXPECT_EQ(Game.Vitals.hitPoints, before - 2);
  // The article follows the name of the bolt: "an icy bolt" here, but "a death ray" in the ending
  // of the ray test below.
  EXPECT_EQ(GetEndingDescription(), "executed himself with an icy bolt");
}

TEST_F(BoltTest, AnImpassableSquareThatIsNoWallLetsTheBoltPass) {
  PlaceTile(22, 5, kTileHighMountains);
  // Two squares behind the mountains and four steps from the PC, within the range of 6. It can
  // only lose hit points if the bolt crosses the impassable square.
  Monster* beyond = Make(PlainKind(), 24, 5);
  FireBolt(kEast, 6, "1d4+%d", "magic missile", "missile", kElementNone, false, 4, 11);
  EXPECT_LT(beyond->hit_points, 1000);
}

// One kind of ray with the intrinsic that resists it, and the message expected before and after
// the PC gains that intrinsic.
struct RayOnPC {
  char kind;
  uint32_t resistance;
  const char* without;
  const char* with;
};

TEST_F(BoltTest, RaysOnThePCActByKindUnlessItResists) {
  const RayOnPC cases[] = {
      {kRayPoison, kPoisonResistance, "You feel poisoned!", "Your stomach burns slightly."},
      {kRayStun, kStunResistance, "You are stunned!", "You feel a slight headache."},
      {kRayParalysis, kParalysisResistance, "You are paralyzed!", "You feel slightly stiff."},
  };
  for (const RayOnPC& c : cases) {
    // With willpower and toughness both at 0, the first ray of each case is expected to take full
    // effect, so the test fires it once and does not retry.
    Game.Attributes.base[kWillpower] = 0;
    Game.Attributes.base[kToughness] = 0;
    FireRay(kDirectionHere, 1, 1000, 1000, c.kind, "ray", 12, 14);
    EXPECT_NE(Messages().find(c.without), std::string::npos) << c.kind;
    // The same ray is fired again with only the resistance changed, so a different message must
    // come from the intrinsic.
    AddPCIntrinsics(c.resistance);
    FireRay(kDirectionHere, 1, 1000, 1000, c.kind, "", 12, 14);
    const std::string text = Messages();
    EXPECT_NE(text.find("You are hit by the ray!"), std::string::npos) << c.kind;
    EXPECT_NE(text.find(c.with), std::string::npos) << c.kind;
    // Taken back so that the next kind of ray meets a PC without resistances from an earlier case.
    RemovePCIntrinsics(c.resistance);
  }
}

TEST_F(BoltTest, ADeathRaySlaysALivingMonsterAndCreditsTheKill) {
  Make(PlainKind(), 22, 5);
  const int kills = CountPCKills();
  // The two numbers after the range are 0 and the monster has 1000 hit points, yet it dies: a
  // death ray does not work through damage. The call returns true here and false in the next test,
  // where the ray is aimed at the PC.
  EXPECT_TRUE(FireRay(kEast, 3, 0, 0, kRayDeath, "death ray", 8, 16));
  EXPECT_EQ(GetMonsterAt(22, 5), nullptr);
  EXPECT_EQ(CountPCKills(), kills + 1);
  EXPECT_NE(Messages().find("is instantly slain!"), std::string::npos);
}

TEST_F(BoltTest, ADeathRayAtThePCEndsIt) {
  EXPECT_FALSE(FireRay(kDirectionHere, 1, 0, 0, kRayDeath, "death ray", 8, 16));
  // The hit points are set to 0 outright, whatever they were before.
  EXPECT_EQ(Game.Vitals.hitPoints, 0);
  EXPECT_NE(Messages().find("You die instantly."), std::string::npos);
  EXPECT_EQ(GetEndingDescription(), "drained his life away with a death ray");
}

TEST_F(BoltTest, APoisonRayPoisonsAndMarksTheMonster) {
  Monster* monster = Make(PlainKind(), 22, 5);
  EXPECT_TRUE(FireRay(kEast, 3, 4, 6, kRayPoison, "poison ray", 2, 17));
  EXPECT_TRUE(IsMonsterPoisoned(monster));
  // Being poisoned and being poisoned by the PC are recorded separately, the latter in flags and
  // not in extra_flags, where the mark of harm is kept.
  EXPECT_NE(monster->flags & kMonsterPoisonedByPC, 0u);
  EXPECT_EQ(monster->attitude, kAttitudeAggravated);
}

TEST_F(BoltTest, AWebRayStopsSilentlyAtAWallAndWebsAMonsterOnEmptyFloor) {
  Monster* monster = Make(PlainKind(), 22, 5);
  // The range of 20 is longer than the ten steps to the last floor square at x = 30, so the ray
  // must meet the wall. A web on that square also shows that the monster at x = 22 did not stop
  // it.
  FireRay(kEast, 20, 0, 0, kRayWeb, "large web", 7, 13);
  EXPECT_EQ(GetFeature(21, 5), kFeatureWeb);
  EXPECT_EQ(GetFeature(22, 5), kFeatureWeb);
  EXPECT_EQ(GetFeature(30, 5), kFeatureWeb);
  EXPECT_NE(monster->StuckInWeb, 0);
  const std::string text = Messages();
  EXPECT_NE(text.find("is engulfed by the large web."), std::string::npos) << text;
  EXPECT_EQ(text.find("bounces"), std::string::npos) << text;
}

using BoltDeathTest = test::BlastDeathTest;

TEST_F(BoltDeathTest, ABounceNeedsADirectionOfTheCompass) {
  int x = 0;
  int y = 0;
  int direction = 0;
  // kDirectionHere is -2, as the message shows, and gives no way to turn back from. The call ends
  // in a child process, so the three output variables are not read afterwards.
  EXPECT_EXIT((test::QuietFailure(), BounceBolt(10, 5, kDirectionHere, &x, &y, &direction)),
              testing::ExitedWithCode(1),
              test::LiteralPattern("Illegal bounce direction requested (10, 5 -> -2)"));
}

}  // namespace
}  // namespace varn
