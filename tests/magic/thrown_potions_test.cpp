// Potions shattering on monsters: what angers them and what it costs, the
// kinds that act kindly, the kills they credit to the PC, and the cases that
// depend on the room left on the level.
#include "magic/thrown_potions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Shatters potions on a monster beside the PC and checks the message text, the monster, and the
// PC's alignment, experience and betrayal count. Target puts an awake monster with a chosen
// attitude and hit points on square (21,5), and Throw then breaks one potion on that same square
// and returns the captured text. Both work on the global Game state, so a test reads alignment or
// experience before the throw and compares it afterwards. Reading the messages also empties them,
// which is why a bare Messages() call before a throw discards older text.
int FirstUniqueKind() {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    if ((kind.special_defenses & kMonsterDefenseUnique) != 0 && (kind.flags & kMonsterFlagsNotLiving) == 0) {
      return type;
    }
  }
  // No kind matched; the caller asserts a result of at least 0 before using it as a kind.
  return -1;
}

class ThrownPotionTest : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    DisableBossSelection();
  }

  // An awake monster of the kind east of the PC.
  static Monster* Target(int kind, int attitude = kAttitudeAggravated, int hit_points = 30) {
    // Tests call this several times in one run, so the monster left from the last throw has to
    // make way first.
    if (GetMonsterAt(21, 5) != nullptr) DeleteMonsterAt(21, 5);
    Monster* monster = PlaceMonster(21, 5, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = attitude;
    monster->sleep_timer = 0;
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    // The maximum is set along with the current value, so a default target is unhurt at 30 of 30
    // and healing has 30 as its ceiling.
    monster->hit_points = monster->max_hit_points = hit_points;
    UpdateView();
    return monster;
  }

  static std::string Throw(int kind, int status = kUncursedStatus) {
    std::unique_ptr<Item> potion = NewItem();
    potion->id = kind;
    potion->status = status;
    potion->pieces = 1;
    // The potion is lent as a plain pointer and freed when this helper returns, so nothing may
    // keep it after the effect.
    ThrownPotionEffect(potion.get(), 21, 5, 0);
    return Messages();
  }
};

TEST_F(ThrownPotionTest, EveryPotionOnAnUnseenMonsterIsHeard) {
  for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
    if (CategoryOfType(kind) != kCategoryPotions) continue;
    // Potion effects from the previous round are wiped before blindness is set again, so each kind
    // is thrown by an equally blind PC.
    Game.StatusCounters = {};
    Game.StatusCounters.blindness = 100;
    Target(kGoblin);
    Messages();
    EXPECT_TRUE(Contains(Throw(kind), "You hear an angry ")) << kind;
  }
}

TEST_F(ThrownPotionTest, HealingNeverAngersAndSparesAnUnhurtMonster) {
  for (int kind : {kPotionOfHealing, kPotionOfExtraHealing, kPotionOfUltraHealing}) {
    Monster* monster = Target(kGoblin, kAttitudeFriendly);
    const int alignment = Game.Misc.alignment;
    EXPECT_EQ(Throw(kind), "");
    EXPECT_EQ(monster->hit_points, 30);
    EXPECT_EQ(monster->attitude, kAttitudeFriendly);
    EXPECT_EQ(Game.Misc.alignment, alignment);

    // The same monster is hurt to 5 of 30, so the second throw has something to heal. The
    // alignment noted before the first throw still serves, as that throw left it unchanged.
    monster->hit_points = 5;
    EXPECT_TRUE(Contains(Throw(kind), "seems to be healed"));
    EXPECT_GT(monster->hit_points, 5);
    EXPECT_LE(monster->hit_points, 30);
    EXPECT_EQ(monster->attitude, kAttitudeFriendly);
    // Healing a monster the PC never harmed is a good deed.
    EXPECT_GT(Game.Misc.alignment, alignment);
  }
}

TEST_F(ThrownPotionTest, StunRecoveryAngersAnUnstunnedMonsterWithoutAlignmentCost) {
  Monster* monster = Target(kGoblin, kAttitudePeaceful);
  const int alignment = Game.Misc.alignment;
  EXPECT_EQ(Throw(kPotionOfStunRecovery), "The goblin does not seem to be happy!");
  EXPECT_EQ(monster->attitude, kAttitudeAggravated);
  EXPECT_EQ(Game.Misc.alignment, alignment);
}

TEST_F(ThrownPotionTest, AngeringALivingCompanionCostsMoreAndIsCounted) {
  // Both halves start from 3000, so the cost is simply 3000 minus what is left and the two costs
  // can be compared directly.
  Game.Misc.alignment = 3000;
  Target(kGoblin, kAttitudeFriendly);
  Throw(kPotionOfCarrotJuice);
  const int friendly_cost = 3000 - Game.Misc.alignment;
  EXPECT_GT(friendly_cost, 0);
  // A friendly monster is not a companion: angering it costs alignment but leaves the betrayal
  // count at 0.
  EXPECT_EQ(Game.CompanionBetrayalCount, 0);

  Game.Misc.alignment = 3000;
  Monster* companion = Target(kGoblin, kAttitudeCompanion);
  EXPECT_TRUE(Contains(Throw(kPotionOfCarrotJuice), "in anger!"));
  EXPECT_GT(3000 - Game.Misc.alignment, friendly_cost);
  EXPECT_EQ(Game.CompanionBetrayalCount, 1);
  EXPECT_EQ(companion->attitude, kAttitudeAggravated);
}

TEST_F(ThrownPotionTest, ACursedBoostTakingTheLastHitPointKillsForThePC) {
  Target(kGoblin, kAttitudeAggravated, 1);
  const int64_t experience = Game.Vitals.experience;
  Throw(kPotionOfBoostStrength, kCursedStatus);
  EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
  EXPECT_GT(Game.Vitals.experience, experience);
}

TEST_F(ThrownPotionTest, WaterMultipliesAGremlinOnlyWhileThereIsRoom) {
  Target(kGremlin);
  EXPECT_TRUE(Contains(Throw(kPotionOfWater), "It multiplies!"));

  // Goblins fill up to 7 rows of 21 squares, skipping the PC at (20,5) and occupied squares. Both
  // loops ask again before each placement, so filling stops as soon as the level has no room.
  for (int y = 2; y <= 8 && IsRoomForMoreMonsters(); ++y) {
    for (int x = 10; x <= 30 && IsRoomForMoreMonsters(); ++x) {
      if (GetMonsterAt(x, y) == nullptr && !(x == 20 && y == 5)) PlaceMonster(x, y, CreateMonster(kGoblin));
    }
  }
  // If the squares ran out before the room did, the second throw would prove nothing, so the test
  // stops here.
  ASSERT_FALSE(IsRoomForMoreMonsters());
  const std::string messages = Throw(kPotionOfWater);
  EXPECT_FALSE(Contains(messages, "It multiplies!")) << messages;
  EXPECT_TRUE(Contains(messages, "bounces of the gremlin and shatters on the ground.")) << messages;
}

TEST_F(ThrownPotionTest, ExchangeNeverChangesAUniqueMonster) {
  const int unique = FirstUniqueKind();
  ASSERT_GE(unique, 0);
  // Twenty throws, each at a fresh target, give a change that happens only now and then a chance
  // to show.
  for (int n = 0; n < 20; ++n) {
    Target(unique);
    EXPECT_TRUE(Contains(Throw(kPotionOfExchange), "Nothing happens."));
    ASSERT_NE(GetMonsterAt(21, 5), nullptr);
    EXPECT_EQ(GetMonsterAt(21, 5)->type, unique);
  }
}

}  // namespace
}  // namespace varn
