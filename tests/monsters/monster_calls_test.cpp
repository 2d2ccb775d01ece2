// Summoners, swarms and singers on the small level of the command tests:
// the PC stands at (20, 5) in a lit room of floor 10..30 x 2..8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/status.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_calls.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/monsters/monster_fixture.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Returns the lowest kind with the ability, or -1 if there is none, which is why callers check the
// result before creating a monster. Unique kinds are passed over.
int FirstKindWithAbility(uint32_t ability) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    if ((kind.abilities & ability) != 0 && (kind.special_defenses & kMonsterDefenseUnique) == 0) {
      return type;
    }
  }
  return -1;
}

// The monsters on the level other than `except`.
std::vector<Monster*> Others(const Monster* except) {
  // The walk starts at the list's head node, which exists even on an empty level, so nodes without
  // a monster are skipped. With a null `except` the result holds every monster on the level.
  std::vector<Monster*> found;
  for (MonsterListNode* node = MonsterListHead(); node != nullptr; node = node->next) {
    if (node->monster != nullptr && node->monster != except) found.push_back(node->monster);
  }
  return found;
}

class MonsterCallTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    DisableBossSelection();
  }

  // Sets attitude, sleep and status bits by hand, so that a monster created asleep or peaceful
  // cannot change a test's outcome. The view is rebuilt last, with the monster already in place,
  // because several messages depend on the PC seeing it.
  static Monster* Put(int x, int y, int kind) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = kAttitudeAggravated;
    monster->sleep_timer = 0;
    monster->status_bits = 0;
    UpdateView();
    return monster;
  }

  static void Clear() {
    // The messages are emptied after the deletion, so that no text from the removal reaches the
    // next round.
    DeleteAllMonsters();
    Messages();
  }
};

// ---- Summoning ------------------------------------------------------------------------------

TEST_F(MonsterCallTest, TheReserveLimitsTheAlliesAndNoneStandsInThePCsRowOrColumn) {
  const int summoner_kind = FirstKindWithAbility(kMonsterAbilitySummonsHelp);
  ASSERT_GE(summoner_kind, 0);
  // Whether help arrives is a matter of chance, so the limits are checked over 30 fresh rounds. A
  // round without allies passes as well, with its reserve still at 2.
  for (int k = 0; k < 30; ++k) {
    Clear();
    Monster* summoner = Put(25, 5, summoner_kind);
    summoner->summoning_reserve = 2;
    MonsterSummonsHelp(summoner, 25, 5);
    const std::vector<Monster*> allies = Others(summoner);
    EXPECT_LE(allies.size(), 2u);
    // Each ally costs one point of the reserve: two allies leave 0, one leaves 1.
    EXPECT_EQ(summoner->summoning_reserve, 2 - static_cast<int>(allies.size()));
    for (const Monster* ally : allies) {
      EXPECT_NE(ally->x, Game.Vitals.x);
      EXPECT_NE(ally->y, Game.Vitals.y);
      EXPECT_NE(ally->flags & kMonsterSummonedAlly, 0u);
    }
  }
}

TEST_F(MonsterCallTest, AGreaterDaemonBringsOneAllyAtMostAndIcyLevelsNone) {
  for (int k = 0; k < 20; ++k) {
    Clear();
    Monster* daemon = Put(25, 5, kGreaterDaemon);
    // A reserve of 20 would allow far more, so the limit of one ally must come from the daemon's
    // kind.
    daemon->summoning_reserve = 20;
    MonsterSummonsHelp(daemon, 25, 5);
    EXPECT_LE(Others(daemon).size(), 1u);
  }
  SetLevelKind(kLevelKindIcy);
  Clear();
  Monster* daemon = Put(25, 5, kGreaterDaemon);
  daemon->summoning_reserve = 20;
  for (int k = 0; k < 20; ++k) MonsterSummonsHelp(daemon, 25, 5);
  // A null summoner stands for the summoning spell, which brings nobody on an icy level either.
  MonsterSummonsHelp(nullptr, 25, 5);
  EXPECT_TRUE(Others(daemon).empty());
  // A failed attempt costs nothing: the reserve is untouched and no message appears.
  EXPECT_EQ(daemon->summoning_reserve, 20);
  EXPECT_EQ(Messages(), "");
}

TEST_F(MonsterCallTest, ASeenSummonerAnnouncesItsHelpAndItsExhaustion) {
  const int summoner_kind = FirstKindWithAbility(kMonsterAbilitySummonsHelp);
  bool summoned = false;
  bool exhausted = false;
  // Repeats until one summoner ends up exhausted. Every round on the way checks that the messages
  // match what happened, with silence when nobody came.
  for (int k = 0; k < 200 && !exhausted; ++k) {
    Clear();
    Monster* summoner = Put(25, 5, summoner_kind);
    summoner->summoning_reserve = 20;
    MonsterSummonsHelp(summoner, 25, 5);
    const std::string text = Messages();
    if (Others(summoner).empty()) {
      EXPECT_EQ(text, "");
      continue;
    }
    summoned = summoned || Contains(text, "summons some help!");
    EXPECT_TRUE(Contains(text, "summons some help!")) << text;
    // A successful call starts a pause, and CanMonsterSummonHelp refuses until it is over.
    EXPECT_NE(summoner->summoning_pause, 0);
    // The exhaustion message has to appear exactly when the flag is set, so both branches check
    // the text.
    if ((summoner->flags & kMonsterExhausted) != 0) {
      exhausted = true;
      EXPECT_TRUE(Contains(text, "looks exhausted.")) << text;
      EXPECT_FALSE(CanMonsterSummonHelp(summoner));
    } else {
      EXPECT_FALSE(Contains(text, "looks exhausted.")) << text;
    }
  }
  EXPECT_TRUE(summoned);
  EXPECT_TRUE(exhausted);
}

TEST_F(MonsterCallTest, TheSummoningSpellBringsSlightlyAggravatedAllies) {
  bool appeared = false;
  for (int k = 0; k < 40 && !appeared; ++k) {
    Clear();
    // The null summoner selects the spell, centred here on the PC's own square. It has no reserve
    // to spend, and its allies are only slightly aggravated, though they carry the same flag as
    // summoned help.
    MonsterSummonsHelp(nullptr, Game.Vitals.x, Game.Vitals.y);
    const std::vector<Monster*> allies = Others(nullptr);
    if (allies.empty()) continue;
    appeared = true;
    EXPECT_TRUE(Contains(Messages(), "Suddenly some monsters seem to appear out of nowhere!"));
    for (const Monster* ally : allies) {
      EXPECT_EQ(ally->attitude, kAttitudeSlightlyAggravated);
      EXPECT_NE(ally->flags & kMonsterSummonedAlly, 0u);
    }
  }
  EXPECT_TRUE(appeared);
}

TEST_F(MonsterCallTest, ASummonerMaySummonOnlyWhenRestedAndSupplied) {
  const int summoner_kind = FirstKindWithAbility(kMonsterAbilitySummonsHelp);
  Monster* summoner = Put(25, 5, summoner_kind);
  summoner->summoning_reserve = 3;
  // Clears the mark that summoned allies carry, so that it cannot influence the answers below.
  summoner->flags &= ~kMonsterSummonedAlly;
  EXPECT_TRUE(CanMonsterSummonHelp(summoner));
  summoner->summoning_pause = 2;
  EXPECT_FALSE(CanMonsterSummonHelp(summoner));
  // Each obstacle is removed before the next one is set, so every refusal has a single cause.
  summoner->summoning_pause = 0;
  summoner->summoning_reserve = 0;
  EXPECT_FALSE(CanMonsterSummonHelp(summoner));
  summoner->summoning_reserve = 3;
  summoner->confusion_timer = 4;
  EXPECT_FALSE(CanMonsterSummonHelp(summoner));
}

// ---- Swarms ----------------------------------------------------------------------------------

TEST_F(MonsterCallTest, ASwarmIsCalledOnceWithItsWarCry) {
  const int swarm_kind = FirstKindWithAbility(kMonsterAbilitySwarms);
  ASSERT_GE(swarm_kind, 0);
  bool called = false;
  for (int k = 0; k < 40 && !called; ++k) {
    Clear();
    Monster* caller = Put(25, 5, swarm_kind);
    ASSERT_TRUE(CanCallBrethren(caller));
    MonsterCallsBrethren(caller, 25, 5);
    // Checked before looking for brothers: the one call is used up even when nobody came.
    EXPECT_FALSE(CanCallBrethren(caller));
    const std::vector<Monster*> brothers = Others(caller);
    if (brothers.empty()) continue;
    called = true;
    EXPECT_TRUE(Contains(Messages(), "brethren to swarm you in a bloody all-out attack!"));
    for (const Monster* brother : brothers) {
      // The brothers join the caller's group and, like summoned help, never stand in the PC's row
      // or column.
      EXPECT_EQ(brother->group, caller->group);
      EXPECT_EQ(brother->attitude, kAttitudeAggravated);
      EXPECT_NE(brother->x, Game.Vitals.x);
      EXPECT_NE(brother->y, Game.Vitals.y);
    }
  }
  EXPECT_TRUE(called);
}

// ---- Songs -----------------------------------------------------------------------------------

TEST(MonsterSongs, EverySingingKindHasASong) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if ((GetMonsterDefinition(type).abilities & kMonsterAbilityAlluringSong) == 0) continue;
    EXPECT_TRUE(type == kJackalwere || type == kHarpy || type == kFairyDragon)
        << GetMonsterTypeName(type) << " sings no known song";
  }
}

TEST_F(MonsterCallTest, AStrongWillNeverSleepsToAJackalwere) {
  // Column 21 is right next to the PC at column 20.
  Monster* singer = Put(21, 5, kJackalwere);
  Game.Attributes.base[kWillpower] = 20;
  // With this willpower not one of 300 songs may take effect. The messages are read only
  // afterwards and still contain the song.
  for (int k = 0; k < 300; ++k) MonsterSings(singer);
  EXPECT_EQ(Game.StatusCounters.sleep, 0);
  EXPECT_TRUE(Contains(Messages(), "The jackalwere sings!"));
}

TEST_F(MonsterCallTest, ADeafPCSeesTheYellAndStillFallsAsleep) {
  Monster* singer = Put(21, 5, kHarpy);
  Game.Attributes.base[kWillpower] = 1;
  // Deafness changes only what the PC perceives, a yell in place of singing. The sleep works all
  // the same.
  Game.StatusCounters.deafness = 100;
  bool slept = false;
  for (int k = 0; k < 100 && !slept; ++k) {
    MonsterSings(singer);
    slept = Game.StatusCounters.sleep > 0;
  }
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "The harpy seems to yell something!")) << text;
  EXPECT_FALSE(Contains(text, "sings!")) << text;
  EXPECT_TRUE(slept);
  // The sleep just caused has to be cleared, or the final check for 0 could not show that the
  // resistance held.
  Game.StatusCounters.sleep = 0;
  Game.StatusCounters.deafness = 0;
  Game.Misc.PCIntrinsicFlags = kSleepResistance;
  for (int k = 0; k < 100; ++k) MonsterSings(singer);
  EXPECT_EQ(Game.StatusCounters.sleep, 0);
  Game.Misc.PCIntrinsicFlags = 0;
}

TEST_F(MonsterCallTest, TheFairyDragonIgnoresTheConfusionResistanceIntrinsic) {
  Monster* singer = Put(21, 5, kFairyDragon);
  Game.Attributes.base[kMana] = 1;
  // The resistance is set from the start, so the confusion that follows proves that the song does
  // not ask for this flag.
  Game.Misc.PCIntrinsicFlags = kConfusionResistance;
  bool confused = false;
  for (int k = 0; k < 100 && !confused; ++k) {
    MonsterSings(singer);
    confused = Game.StatusCounters.confusion > 0;
  }
  EXPECT_TRUE(confused);
  EXPECT_TRUE(Contains(Messages(), "feel confused due to the disharmonic nature of the melody."));
  // Game is shared state, so the test puts back what it changed.
  Game.StatusCounters.confusion = 0;
  Game.Misc.PCIntrinsicFlags = 0;
}

}  // namespace
}  // namespace varn::test
