// Ball explosions: who is to blame for the monsters hit, kills read from a
// copy, a monster's ball spares its caster, corruption corrupts instead of
// burning, and an unknown element is a caller's error.
#include "magic/ball_explosions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "data/item_kinds.h"
#include "items/item_creation.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "tests/magic/blast_fixture.h"
#include "tests/support/death_test.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

// Adds nothing to BlastTest but a suite name. Monsters from Make start with 1000 hit points unless
// a test passes its own number, so a test that wants a kill asks for 1 and the others can still
// look at the monster after the blast.
class BallTest : public test::BlastTest {};

TEST_F(BallTest, ThePCsBallKillsAMonsterOnceAndGetsTheCredit) {
  Make(PlainKind(), 22, 5, 1);
  Make(PlainKind(), 23, 5, 1);
  const int kills = CountPCKills();
  // The fifth argument is the damage: 20 against one hit point each, so both monsters die in the
  // one blast. The kill count must then rise by exactly 2, which would catch a monster credited
  // twice.
  ExplodeBall(22, 5, kCasterPC, 4, 20, true, kElementFire);
  EXPECT_EQ(GetMonsterAt(22, 5), nullptr);
  EXPECT_EQ(GetMonsterAt(23, 5), nullptr);
  EXPECT_EQ(CountPCKills(), kills + 2);
  const std::string text = Messages();
  EXPECT_NE(text.find("one last time before"), std::string::npos) << text;
  EXPECT_NE(text.find("is consumed by the roaring flames!"), std::string::npos) << text;
}

// The monsters hit still turn on the PC, but the PC pays nothing.
TEST_F(BallTest, ABallNobodyIsToBlameForKillsWithoutCreditOrAlignment) {
  Monster* peaceful = Make(PlainKind(), 24, 5);
  peaceful->attitude = kAttitudePeaceful;
  Make(PlainKind(), 22, 5, 1);
  const int kills = CountPCKills();
  const int alignment = Game.Misc.alignment;
  // Nobody is the caster and the blame flag is false. The monster with one hit point dies without
  // raising the PC's kills, while the peaceful one, a square from the centre, survives with its
  // attitude changed but without the mark of harm by the PC.
  ExplodeBall(23, 5, kCasterNone, 4, 20, false, kElementLightning);
  EXPECT_EQ(GetMonsterAt(22, 5), nullptr);
  EXPECT_EQ(CountPCKills(), kills);
  EXPECT_EQ(peaceful->attitude, kAttitudeAggravated);
  EXPECT_EQ(peaceful->extra_flags & kMonsterHarmedByPC, 0u);
  EXPECT_EQ(Game.Misc.alignment, alignment);
}

TEST_F(BallTest, HarmingPeacefulMonstersAndCompanionsCostsAlignment) {
  struct Case {
    int attitude;
    bool costs;
    int after;
    const char* said;
  };
  // The attitude after the blast depends on the one before: a companion only drops to slightly
  // aggravated and has a message of its own, while the other three end fully aggravated.
  const Case cases[] = {
      {kAttitudePeaceful, true, kAttitudeAggravated, "does not seem to be amused."},
      {kAttitudeFriendly, true, kAttitudeAggravated, "does not seem to be amused."},
      // A standard monster counts as hostile already: it costs nothing.
      {kAttitudeStandard, false, kAttitudeAggravated, "does not seem to be amused."},
      {kAttitudeCompanion, true, kAttitudeSlightlyAggravated, "in anger."},
  };
  for (const Case& c : cases) {
    Monster* monster = Make(PlainKind(), 22, 5);
    monster->attitude = c.attitude;
    // Read anew for each case, because the cases before it may have lowered the alignment already.
    const int alignment = Game.Misc.alignment;
    // One point of damage out of 1000 keeps the monster alive, so the pointer can still be read
    // for its new attitude.
    ExplodeBall(22, 5, kCasterPC, 2, 1, true, kElementAcid);
    EXPECT_EQ(Game.Misc.alignment < alignment, c.costs) << c.attitude;
    EXPECT_EQ(monster->attitude, c.after) << c.attitude;
    EXPECT_NE(Messages().find(c.said), std::string::npos) << c.attitude;
    // Frees the square for the monster of the next case.
    DeleteMonsterAt(22, 5);
  }
}

TEST_F(BallTest, AMonstersBallSparesItsCasterAndEngulfsThePC) {
  Monster* caster = Make(PlainKind(), 21, 5);
  // The caster is named by its serial. It stands right beside the centre yet keeps all 1000 hit
  // points, while the PC in the centre goes from 20 to 15.
  ExplodeBall(20, 5, caster->serial, 4, 5, false, kElementCold);
  EXPECT_EQ(caster->hit_points, 1000);
  EXPECT_EQ(Game.Vitals.hitPoints, 15);
  EXPECT_NE(Messages().find("You are engulfed by the piercing ice needles!"), std::string::npos);
  // The ending is already described although the PC lives on with 15 hit points.
  EXPECT_EQ(GetEndingDescription(), "was frozen to death by an ice storm");
}

TEST_F(BallTest, CorruptionCorruptsThePCInsteadOfHurtingIt) {
  const uint64_t corruption = Game.Corruption.corruptionPoints;
  // As ordinary damage, 30 would be more than the PC's 20 hit points. They stay at 20 and the
  // corruption points rise instead.
  ExplodeBall(20, 5, kCasterNone, 2, 30, false, kElementCorruption);
  EXPECT_EQ(Game.Vitals.hitPoints, 20);
  EXPECT_GT(Game.Corruption.corruptionPoints, corruption);
  EXPECT_NE(Messages().find("You are engulfed by the corruptive energy!"), std::string::npos);
}

TEST_F(BallTest, FireMeltsIceAndAcidBurnsWhatGrows) {
  PlaceTile(22, 5, kTileIce);
  // One diagonal step from the centre, so the test also shows that the fire changes squares around
  // the one it is aimed at.
  PlaceFeature(21, 4, kFeatureYoungHerbs);
  ExplodeBall(22, 5, kCasterNone, 4, 1, false, kElementFire);
  EXPECT_EQ(GetTile(22, 5), kTileWater);
  EXPECT_EQ(GetFeature(21, 4), kFeatureNone);
  const std::string text = Messages();
  EXPECT_NE(text.find("The ice melts away."), std::string::npos) << text;
  EXPECT_NE(text.find("Some vegetation is burned away."), std::string::npos) << text;
}

TEST_F(BallTest, AThunderclapOfABlessedStaffReachesThreeSquares) {
  Monster* three_away = Make(PlainKind(), 23, 5);
  // The PC stands at x = 20, so these two are three and four squares away, one on each side of the
  // limit.
  Monster* four_away = Make(PlainKind(), 24, 5);
  std::unique_ptr<Item> staff = CreateItem(kStaffOfTheThunderclap);
  staff->status = 2;
  ReleaseThunderclap(staff.get());
  EXPECT_NE(three_away->extra_flags & kMonsterHarmedByPC, 0u);
  EXPECT_EQ(four_away->extra_flags & kMonsterHarmedByPC, 0u);
  // 5d8+5 turns for a blessed staff.
  EXPECT_GE(Game.StatusCounters.deafness, 10);
  // Five ones give 5 + 5 = 10 and five eights give 40 + 5 = 45, so the bounds hold for every roll
  // and no seed is needed.
  EXPECT_LE(Game.StatusCounters.deafness, 45);
}

using BallDeathTest = test::BlastDeathTest;

TEST_F(BallDeathTest, AnUnknownElementIsACallersError) {
  // EXPECT_EXIT runs the call in a child process, so the exit with code 1 does not end the test
  // program. The comma expression puts QuietFailure in force before the ball explodes.
  EXPECT_EXIT((test::QuietFailure(), ExplodeBall(22, 5, kCasterNone, 4, 5, false, 3)),
              testing::ExitedWithCode(1), test::LiteralPattern("Illegal ball damage type (3)."));
}

}  // namespace
}  // namespace varn
