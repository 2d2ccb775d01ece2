// The self, touch and item spells: what they do to the PC, to the monster
// touched and to a chosen item, when they count towards the spell's
// effectivity, and that kills are credited from the monster as it was.
#include "magic/personal_spells.h"

#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "items/item_naming.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_values.h"
#include "tests/magic/blast_fixture.h"
#include "tests/magic/spell_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"

namespace varn {
namespace {

using test::BlastTest;
using test::Contains;

// Feeds hand-built casts to CastPersonalSpell and judges them by the messages, the PC's saved
// state and the monster or item touched. A test first queues the keys the spell will ask for, then
// builds the cast and runs it, so the typing has to come before the call. Cast rewrites the
// spell's saved fields each time, and Gained reads the countdown back, so a gain speaks only of
// the latest cast. Dice with one side, such as 40d1, fix the rolled amount, while spells with
// random outcomes are repeated and checked by the spread of their results.
class PersonalSpellTest : public test::SpellTest {
 protected:
  // The base fixture comes first because the values set here overwrite what it leaves behind.
  // PCActionTookTime starts at 1, so a test that finds 0 knows the spell itself cleared it.
  void SetUp() override {
    SpellTest::SetUp();
    SetConfigValue("Base_Delay_Factor", "0", true);
    Game.Misc.merchantSpecialty = -1;
    Game.FirstKillType = -1;
    InitMonsterInventories();
    InitGameLog();
    // The frame of a cast has the action take its turn unless a branch
    // says otherwise.
    Game.PCActionTookTime = 1;
  }

  // Takes down what SetUp added before the base fixture goes: the log first, then the monsters,
  // and their inventories last.
  void TearDown() override {
    FreeGameLog();
    FreeMonsterModule();
    FreeMonsterInventories();
    SpellTest::TearDown();
  }

  // A cast of a known spell (effectivity 0, three castings from a gain)
  // with the numbers given.
  static SpellCast Cast(int spell, const std::string& effect = "", const std::string& duration = "",
                        int effectivity = 0) {
    // Saving the fields anew puts the countdown back to 3, so two casts in one test do not add up
    // towards a gain. The effectivity is given both here and in the cast's numbers, which keeps
    // the two in agreement.
    SetSpell(spell, 100, static_cast<int16_t>(effectivity));
    SpellCast cast;
    cast.spell = spell;
    cast.ask = true;
    cast.numbers.effectivity = effectivity;
    cast.numbers.effect = effect;
    cast.numbers.duration = duration;
    cast.title = "Cast '" + SpellName(spell) + "'";
    return cast;
  }

  // A difference from the starting 3 counts as a gain, whichever way the countdown moved. It is
  // only meaningful after Cast has set that 3 for the same spell.
  static bool Gained(int spell) { return SpellEffectivityCountdown(spell) != 3; }

  // Searches the monster table for a kind by its properties, so the tests do not depend on a
  // particular monster. Undead and other unliving kinds are left out, as are unique ones.
  static int LivingKindWithMagicResistance(int at_least) {
    return test::KillTest::KindWith([at_least](const MonsterDefinition& kind) {
      return kind.magic_resistance >= at_least && (kind.flags & kMonsterFlagsNotLiving) == 0 &&
             (kind.special_defenses & kMonsterDefenseUnique) == 0;
    });
  }

  // Zero resistance and no abilities keep the kind's own powers out of the result, so what happens
  // comes from its being undead.
  static int PlainUndeadKind() {
    return test::KillTest::KindWith([](const MonsterDefinition& kind) {
      return kind.magic_resistance == 0 && (kind.flags & kMonsterFlagUndead) != 0 &&
             (kind.special_defenses & kMonsterDefenseUnique) == 0 && kind.abilities == 0;
    });
  }
};

// Only the spell number is filled in, since a refused spell should be turned down on that alone.
// The false result must come without any message, because the caller still has to cast the spell
// itself.
TEST_F(PersonalSpellTest, OtherSpellsAreLeftToTheCaller) {
  for (int spell : {kSpellMagicMissile, kSpellKnock, kSpellFireball, kSpellFarsight, kSpellAcidBall}) {
    SpellCast cast;
    cast.spell = spell;
    EXPECT_FALSE(CastPersonalSpell(cast)) << spell;
  }
  EXPECT_EQ(Messages(), "");
}

// Key 5 chooses the PC's own square. The call still returns true, as the spell was handled here,
// and the turn is spent although nothing was healed and no gain is counted.
TEST_F(PersonalSpellTest, HealingOneselfAtFullHitPointsDoesNothing) {
  Type("5");
  EXPECT_TRUE(CastPersonalSpell(Cast(kSpellCureLightWounds, "2d6")));
  EXPECT_EQ(Messages(), "");
  EXPECT_FALSE(Gained(kSpellCureLightWounds));
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

TEST_F(PersonalSpellTest, HealingOneselfTellsHowMuchAndStopsTheBleeding) {
  Game.Vitals.hitPoints = 1;
  Game.Misc.bleeding = 4;
  Type("5");
  // 50d1 always rolls 50, so from 1 hit point the healing aims at 51 and the check below expects
  // it to end exactly at the maximum.
  CastPersonalSpell(Cast(kSpellHeal, "50d1"));
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());
  EXPECT_EQ(Game.Misc.bleeding, 0);
  EXPECT_TRUE(Contains(Messages(), "You feel enormously healed!"));
  EXPECT_TRUE(Gained(kSpellHeal));
}

// Contrast with the PC at full health: there the cast counts for nothing, here the touch alone
// counts towards effectivity. Key 6 points east to (21, 5), where the monster stands.
TEST_F(PersonalSpellTest, HealingAMonsterAtFullHitPointsOnlyTouchesItButCounts) {
  BlastTest::Make(BlastTest::PlainKind(), 21, 5, 30);
  Type("6");
  CastPersonalSpell(Cast(kSpellCureLightWounds, "1d1"));
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You touch the")) << text;
  EXPECT_FALSE(Contains(text, "wounds are healed")) << text;
  EXPECT_TRUE(Gained(kSpellCureLightWounds));
}

TEST_F(PersonalSpellTest, HealingAHurtMonsterStopsAtItsMaximum) {
  Monster* monster = BlastTest::Make(BlastTest::PlainKind(), 21, 5, 30);
  monster->hit_points = 10;
  monster->attitude = kAttitudeCompanion;
  Type("6");
  // 40d1 is a fixed 40, so 10 + 40 would give 50 and must be cut to the monster's maximum of 30.
  CastPersonalSpell(Cast(kSpellCureSeriousWounds, "40d1"));
  EXPECT_EQ(monster->hit_points, 30);
  // Once for the healing, once more for the wounds closed.
  EXPECT_EQ(monster->loyalty, 2);
  EXPECT_TRUE(Contains(Messages(), "wounds are healed."));
}

// The fixed roll of 20 is set against a monster of 5 hit points, so the healing power kills it.
// The kill count is read beforehand because only the difference belongs to this cast.
TEST_F(PersonalSpellTest, HealingBurnsTheUndeadAndCreditsTheKill) {
  BlastTest::Make(PlainUndeadKind(), 21, 5, 5);
  const int kills = CountPCKills();
  Type("6");
  CastPersonalSpell(Cast(kSpellHeal, "20d1"));
  EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
  EXPECT_EQ(CountPCKills(), kills + 1);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "due to horrible pains!")) << text;
  EXPECT_TRUE(Contains(text, "transforms into a heap of ash!")) << text;
}

// Z leaves the direction question. SetUp left the action time at 1, so the 0 shows that the cast
// gave the turn back.
TEST_F(PersonalSpellTest, AnAbortedTouchTakesNoTime) {
  Type("Z");
  CastPersonalSpell(Cast(kSpellBless, "", "10d1"));
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_FALSE(IsPCBlessed());
}

// Resistance of at least 100 makes the monster shrug off the touch, yet the blessing lands: the
// timer goes from 10 to 20 over two casts of 10d1. The alignment rises by 5 for the first only,
// since the second finds the monster already blessed.
TEST_F(PersonalSpellTest, BlessingAResistingMonsterStillBlessesItAndPleasesTheGodsOnce) {
  Monster* monster = BlastTest::Make(LivingKindWithMagicResistance(100), 21, 5);
  const int alignment = Game.Misc.alignment;
  Type("6");
  CastPersonalSpell(Cast(kSpellBless, "", "10d1"));
  EXPECT_TRUE(Contains(Messages(), "shrugs off your touch!"));
  EXPECT_EQ(monster->blessing_timer, 10);
  EXPECT_EQ(Game.Misc.alignment, alignment + 5);
  Type("6");
  CastPersonalSpell(Cast(kSpellBless, "", "10d1"));
  EXPECT_EQ(monster->blessing_timer, 20);
  EXPECT_EQ(Game.Misc.alignment, alignment + 5);
  EXPECT_FALSE(Gained(kSpellBless));
}

TEST_F(PersonalSpellTest, CalmingNeverMakesAnAggravatedMonsterFriendly) {
  Monster* monster = BlastTest::Make(BlastTest::PlainKind(), 21, 5);
  int calmed = 0;
  for (int i = 0; i < 30; ++i) {
    // The attitude is put back on each pass, as a monster calmed earlier would no longer test the
    // aggravated case. Over the 30 passes both outcomes have to turn up, which is why the count
    // must lie strictly between 0 and 30.
    monster->attitude = kAttitudeSlightlyAggravated;
    Type("6");
    CastPersonalSpell(Cast(kSpellCalmMonster));
    ASSERT_NE(monster->attitude, kAttitudeFriendly);
    if (monster->attitude == kAttitudeStandard) ++calmed;
  }
  EXPECT_GT(calmed, 0);
  EXPECT_LT(calmed, 30);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "calms down.")) << text;
  EXPECT_TRUE(Contains(text, "appears to be rather bored.")) << text;
}

// The poison is refilled to 100 each time, so the missing part is what one cast removed. If the
// six amounts are equally likely, one given amount stays unseen in 60 casts with a chance of
// (5/6)^60, about 1 in 56000.
TEST_F(PersonalSpellTest, NeutralizingPoisonAtEffectivityZeroTakesOneToSixTurns) {
  int seen[7] = {};
  for (int i = 0; i < 60; ++i) {
    Game.Misc.poisonInterval = 5;
    Game.Misc.poisonDamage = 100;
    CastPersonalSpell(Cast(kSpellNeutralizePoison));
    const int removed = 100 - Game.Misc.poisonDamage;
    ASSERT_GE(removed, 1);
    ASSERT_LE(removed, 6);
    ++seen[removed];
  }
  for (int removed = 1; removed <= 6; ++removed) EXPECT_GT(seen[removed], 0) << removed;
  EXPECT_TRUE(Contains(Messages(), "You feel slightly better!"));
}

TEST_F(PersonalSpellTest, NeutralizingTheLastOfThePoisonEndsIt) {
  Game.Misc.poisonInterval = 5;
  // The smallest removal is 1, so with 1 left any roll ends the poison. The second cast then meets
  // a PC without poison and gives a different message.
  Game.Misc.poisonDamage = 1;
  CastPersonalSpell(Cast(kSpellNeutralizePoison));
  EXPECT_FALSE(IsPCPoisoned());
  EXPECT_EQ(Game.Misc.poisonInterval, 0);
  EXPECT_TRUE(Contains(Messages(), "You feel relieved!"));
  EXPECT_TRUE(Gained(kSpellNeutralizePoison));
  CastPersonalSpell(Cast(kSpellNeutralizePoison));
  EXPECT_TRUE(Contains(Messages(), "You feel your heart pumping like mad!"));
}

TEST_F(PersonalSpellTest, SlowingThePoisonStopsAtTenThousandTurns) {
  // The interval starts only 10 short of the limit, so the slowing has to be cut off at 10000
  // instead of running past it.
  Game.Misc.poisonInterval = 9990;
  Game.Misc.poisonDamage = 2;
  CastPersonalSpell(Cast(kSpellSlowPoison, "", "", 5));
  EXPECT_EQ(Game.Misc.poisonInterval, 10000);
  EXPECT_TRUE(Contains(Messages(), "You feel the poison in your blood dilute."));
}

TEST_F(PersonalSpellTest, TeleportationFailsOnAFixedLevelBeforeAnyQuestion) {
  // No keys are queued, so the failure has to come before the spell asks where to go.
  CurrentLevelInfo().Flags |= kLevelFlagNoTeleport;
  CastPersonalSpell(Cast(kSpellTeleportation));
  EXPECT_TRUE(Contains(Messages(), "Your magic fails."));
  EXPECT_FALSE(Gained(kSpellTeleportation));
}

// The monster is gone once the blow lands, so its name and the data for the kill must be taken
// before that. The message and the count together show both were still available.
TEST_F(PersonalSpellTest, DestroyUndeadNamesTheVictimFromBeforeTheBlow) {
  BlastTest::Make(PlainUndeadKind(), 21, 5, 1);
  const int kills = CountPCKills();
  Type("6");
  CastPersonalSpell(Cast(kSpellDestroyUndead));
  EXPECT_EQ(CountPCKills(), kills + 1);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "in terror as")) << text;
  EXPECT_TRUE(Contains(text, "is instantly annihilated!")) << text;
  EXPECT_TRUE(Gained(kSpellDestroyUndead));
}

// High willpower, an effectivity of 20 and a level 0 monster without resistance or special
// defenses give the victim little to withstand the spell with.
TEST_F(PersonalSpellTest, PetrificationLeavesAStatueAndCreditsTheKill) {
  SetAttribute(kWillpower, 99);
  const int kind = test::KillTest::KindWith([](const MonsterDefinition& definition) {
    return definition.magic_resistance == 0 && definition.special_defenses == 0 && definition.level <= 1;
  });
  Monster* monster = BlastTest::Make(kind, 21, 5);
  monster->level = 0;
  const int kills = CountPCKills();
  Type("6");
  CastPersonalSpell(Cast(kSpellPetrification, "", "", 20));
  EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
  EXPECT_EQ(CountPCKills(), kills + 1);
  EXPECT_TRUE(Contains(Messages(), "is petrified."));
}

TEST_F(PersonalSpellTest, AWishCostsTenPointsOfAnAttributeEvenWhenNothingComes) {
  for (int a = 0; a < kAttributeCount; ++a) SetAttribute(a, 50);
  int before = 0;
  // The sum over the attributes is compared because the test does not fix which one pays. With
  // each set to 50, there are 10 points to take from whichever it is.
  for (int a = 0; a < kAttributeCount; ++a) before += GetPCBaseAttribute(a);
  Type("\n");  // an empty wish
  CastPersonalSpell(Cast(kSpellWish));
  int after = 0;
  for (int a = 0; a < kAttributeCount; ++a) after += GetPCBaseAttribute(a);
  EXPECT_EQ(after, before - 10);
  EXPECT_TRUE(Contains(Messages(), "You are ignored."));
  EXPECT_FALSE(Gained(kSpellWish));
}

// The item spells choose on the equipment screen, which needs a screen to
// draw on.
class ItemSpellTest : public PersonalSpellTest {
 protected:
  // The windows made by the base fixture are freed before the headless screen of 25 rows and 80
  // columns opens, then created again so that they belong to it.
  void SetUp() override {
    PersonalSpellTest::SetUp();
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
  }

  void TearDown() override {
    CloseScreen();
    PersonalSpellTest::TearDown();
  }
};

TEST_F(ItemSpellTest, IdentifyNamesTheChosenItem) {
  Item* ring = Wear(kRightRingPart, kRingOfFireResistance);
  // The name is taken before the cast, because afterwards ItemName gives the identified one. The
  // message must hold both, old name first.
  const std::string unknown = ItemName(ring);
  // The equipment screen picks a slot by letter, counting from A for part 0.
  Type(std::string(1, static_cast<char>('A' + kRightRingPart)));
  CastPersonalSpell(Cast(kSpellIdentify));
  const std::string text = test::Squeezed(Messages());
  EXPECT_TRUE(Contains(text, "You identify the " + unknown + " as")) << text;
  EXPECT_TRUE(Contains(text, ItemName(ring) + ".")) << text;
  EXPECT_NE(ItemName(ring), unknown);
  EXPECT_TRUE(Gained(kSpellIdentify));
}

// Unlike an aborted touch, leaving the item choice with Z keeps the action time at 1, though the
// spell gains nothing.
TEST_F(ItemSpellTest, LeavingTheChoiceStillTakesTheTurn) {
  Wear(kRightRingPart, kRingOfFireResistance);
  Type("Z");
  CastPersonalSpell(Cast(kSpellIdentify));
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_FALSE(Gained(kSpellIdentify));
}

TEST_F(ItemSpellTest, RemoveCurseUncursesAChosenCursedItemOnly) {
  // The last argument makes the ring cursed, status 0. The cast must raise it to 1 and clear the
  // rot mark as well.
  Item* ring = Wear(kRightRingPart, kRingOfFireResistance, 0);
  ring->known_to_rot = 1;
  const std::string key(1, static_cast<char>('A' + kRightRingPart));
  Type(key);
  CastPersonalSpell(Cast(kSpellRemoveCurse));
  EXPECT_EQ(ring->status, 1);
  EXPECT_EQ(ring->known_to_rot, 0);
  EXPECT_TRUE(Contains(Messages(), "white"));
  EXPECT_TRUE(Gained(kSpellRemoveCurse));
  // The same ring is chosen again, but now it is uncursed, so the second cast has nothing to lift.
  Type(key);
  CastPersonalSpell(Cast(kSpellRemoveCurse));
  EXPECT_TRUE(Contains(Messages(), "You waste your energy."));
}

}  // namespace
}  // namespace varn
