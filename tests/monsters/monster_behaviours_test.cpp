// Special behaviours of monsters: a mimic that lurks until the PC is next to
// it, a boss that introduces itself, a prayer at an altar that ends the
// game (or finds nobody answering), trap builders and removers, and the
// reactions to a PC in armour of hate.
#include "monsters/monster_behaviours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/death.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_list.h"
#include "monsters/monster_status.h"
#include "state/genders.h"
#include "state/turn_flags.h"
#include "tests/monsters/turn_fixture.h"
#include "tests/support/text_checks.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

using MonsterBehaviours = MonsterTurnTest;

// UpdateMimic returns 1 while the mimic lurks and its turn is spent, and 0 when the turn may go
// on. With the PC at column 3 and the mimic at column 5 one square lies between them, so it waits;
// at column 4 they are neighbours and it reveals itself.
TEST_F(MonsterBehaviours, AMimicRevealsItselfOnlyNextToThePC) {
  SeenFloor(1, 1, 20, 8);
  PutPC(3, 5);
  Monster* mimic = Ready(kMimic, 5, 5, kAttitudeAmbushing);
  for (int turn = 0; turn < 5; ++turn) EXPECT_EQ(UpdateMimic(mimic), 1);
  EXPECT_EQ(mimic->attitude, kAttitudeAmbushing);
  EXPECT_EQ(Messages(), "");
  PutPC(4, 5);
  EXPECT_EQ(UpdateMimic(mimic), 0) << "its turn goes on to the attack";
  EXPECT_TRUE(Contains(Messages(), "Suddenly a mimic attacks you!"));
  EXPECT_EQ(mimic->attitude, kAttitudeAggravated);
  EXPECT_EQ(mimic->major_action, kMonsterActionAttack);
  EXPECT_EQ(mimic->major_target, kTargetPC);
  // A return of 0 has two causes, a mimic that has just revealed itself and one that is no longer
  // ambushing. This call covers the second.
  EXPECT_EQ(UpdateMimic(mimic), 0) << "no longer lurking";
}

TEST_F(MonsterBehaviours, ABossFirstSeenIntroducesHerself) {
  SeenFloor(1, 1, 20, 8);
  PutPC(3, 5);
  Monster* andra = Ready(kBarbarianMonster, 6, 5, kAttitudeStandard);
  Wait(andra);
  // Turns an ordinary barbarian into the boss by hand. The introduction is built from the own
  // name, the gender and the kind, and the boss index leads to the story in BossMonsterTable.
  andra->boss_index = kAndraBoss;
  andra->gender = kFemale;
  SetMonsterName(andra, "Andra");
  andra->flags |= kMonsterOwnName;
  MonsterStatusStage(andra);
  // Kept in a string because reading the messages empties them, and the text is searched several
  // times.
  std::string said = Messages();
  const std::string meeting = "You meet Andra, the female barbarian.";
  ASSERT_TRUE(Contains(said, meeting)) << said;
  std::string story(BossMonsterTable[kAndraBoss].description.substr(0, 40));
  EXPECT_GT(said.find(story), said.find(meeting)) << "her text follows";
  EXPECT_EQ(andra->boss_introduced, 1);
  EXPECT_EQ(andra->attitude, kAttitudeAggravated);
  // The first stage set boss_introduced, so a second one must not greet the PC again.
  MonsterStatusStage(andra);
  EXPECT_FALSE(Contains(Messages(), meeting)) << "only once";
}

TEST_F(MonsterBehaviours, TheLoversLeaveTogetherAndTheTurnEnds) {
  SeenFloor(1, 1, 20, 8);
  PutPC(3, 5);
  Monster* queen = Ready(kIceQueen, 8, 5, kAttitudePeaceful);
  Monster* fool = Ready(kFool, 9, 5, kAttitudePeaceful);
  Wait(queen);
  // The queen's turn removes both monsters, after which the two pointers must not be used. The
  // serials are taken beforehand so that the lookups below can still ask for them.
  const int queen_serial = queen->serial;
  const int fool_serial = fool->serial;
  const int live = GetLiveMonsterCount();
  EXPECT_EQ(MonsterTurn(queen), 1);
  EXPECT_EQ(FindMonsterBySerial(queen_serial), nullptr);
  EXPECT_EQ(FindMonsterBySerial(fool_serial), nullptr);
  EXPECT_EQ(GetMonsterAt(8, 5), nullptr);
  EXPECT_EQ(GetMonsterAt(9, 5), nullptr);
  // Both departures have to reach the live count, not just the map and the serial lookup.
  EXPECT_EQ(GetLiveMonsterCount(), live - 2);
  EXPECT_EQ(Quests().IceQueenCured, 1);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "*Roderaded!!!*")) << said;
  EXPECT_TRUE(Contains(said, "Both disappear from one second to the next!"));
  EXPECT_TRUE(Contains(said, "For a moment it feels as if Velmara has become a better place!"));
}

class AltarPrayer : public MonsterTurnTest {
 protected:
  // A chaotic PC on a chaotic altar, watched by a goblin hunting it.
  Monster* Prepare() {
    // Sets up what an answered prayer needs: the PC on the altar's square, an altar and a PC of
    // the same alignment, and an aggravated goblin with the PC as its target. The 30 hit points
    // are the mark against which the tests tell death from survival.
    SeenFloor(1, 1, 20, 8);
    PutPC(3, 5);
    PlaceFeature(3, 5, kFeatureAltar);
    CurrentLevelInfo().altar_alignment = -3000;
    Game.Misc.alignment = -3000;
    Game.Vitals.hitPoints = 30;
    Monster* goblin = Ready(kGoblin, 6, 5, kAttitudeAggravated);
    OrderMonsterToAttack(goblin, kTargetPC);
    return goblin;
  }

  // Its intelligence decides whether it prays this turn.
  std::string PrayUntilHeard(Monster* goblin) {
    // Collects the text over the turns, since each read empties the messages. The loop ends at the
    // first prayer or after 50 turns, so a goblin that never prays yields a text without one
    // instead of an endless loop.
    std::string said;
    for (int turn = 0; turn < 50 && !Contains(said, "screams a prayer"); ++turn) {
      ReactToSurroundings(goblin);
      said += Messages();
    }
    return said;
  }
};

TEST_F(AltarPrayer, APrayerAnsweredSacrificesThePC) {
  Monster* goblin = Prepare();
  std::string said = PrayUntilHeard(goblin);
  EXPECT_TRUE(Contains(said, "Suddenly the goblin screams a prayer to his gods!"));
  EXPECT_TRUE(Contains(said, "You are consumed by a roaring column of flames!"));
  EXPECT_EQ(Game.GameEndState, 7);
  EXPECT_EQ(Game.Vitals.hitPoints, 0);
  // The sacrifice also marks the death as one that nothing can avert.
  EXPECT_EQ(Turn.DeathCannotBeSaved, 1);
}

TEST_F(AltarPrayer, AFateProtectedPCSeesOnlyTheSurprise) {
  Monster* goblin = Prepare();
  // Adds the one bit and leaves the other fate flags alone. The goblin still prays, but the game
  // goes on and no hit point is lost.
  Game.PCFateFlags[0] |= 0x2;
  std::string said = PrayUntilHeard(goblin);
  EXPECT_TRUE(Contains(said, "To his surprise nobody seems to be answering his prayer..."));
  EXPECT_FALSE(Contains(said, "flames"));
  EXPECT_EQ(Game.GameEndState, 0);
  EXPECT_EQ(Game.Vitals.hitPoints, 30);
}

TEST_F(AltarPrayer, NobodyPraysAtAnAltarOfAnotherGod) {
  Monster* goblin = Prepare();
  // The only difference from the answered prayer is the sign of the altar's alignment, now
  // opposite to the PC's. The goblin stays silent through all 50 turns.
  CurrentLevelInfo().altar_alignment = 3000;
  std::string said = PrayUntilHeard(goblin);
  EXPECT_FALSE(Contains(said, "prayer"));
  EXPECT_EQ(Game.GameEndState, 0);
}

TEST_F(MonsterBehaviours, TrapBuildersPlantAndRemoversClear) {
  SeenFloor(1, 1, 20, 8);
  PutPC(3, 5);
  Monster* trapster = Ready(kTrapster, 8, 5, kAttitudeAggravated);
  int planted = 0;
  // Planting depends on chance, so the call is repeated until it returns 1. The limit of 300 lets
  // the test fail instead of hanging.
  for (int i = 0; i < 300 && planted == 0; ++i) planted = MonsterPlantsTrap(trapster);
  ASSERT_EQ(planted, 1);
  EXPECT_EQ(GetFeature(8, 5), kFeatureHiddenTrap);
  EXPECT_TRUE(
      Contains(Messages(), "The trapster rummages around with its surroundings and plants"));
  EXPECT_EQ(MonsterPlantsTrap(trapster), 0) << "the square has its trap";
  // Frees the square for the remover while the trap stays in it, so that the second half works on
  // the trap just planted.
  DeleteMonsterAt(8, 5);
  Monster* detrapster = Ready(kDetrapster, 8, 5, kAttitudeAggravated);
  int removed = 0;
  for (int i = 0; i < 300 && removed == 0; ++i) removed = MonsterRemovesTrap(detrapster);
  ASSERT_EQ(removed, 1);
  // Feature 0 means a bare square: the trap is gone and nothing has taken its place.
  EXPECT_EQ(GetFeature(8, 5), 0);
  EXPECT_TRUE(
      Contains(Messages(), "The detrapster removes suspicious mechanisms from the ground!"));
}

}  // namespace
}  // namespace varn::test
