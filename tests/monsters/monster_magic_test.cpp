// Monster magic on the small level of the command tests: the PC stands at
// (20, 5) in a lit room of floor 10..30 x 2..8. Casters are made with their
// own level at 0, so that their spell power is the kind's, on a day without
// a new or a full moon unless a test sets the moon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "character/attributes.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/monsters/monster_fixture.h"
#include "tests/support/text_checks.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/view.h"

namespace varn::test {
namespace {

// Game days whose calendar day is the first of a month, its fifteenth, and
// a plain day between.
constexpr int kNewMoonGameDay = 270;
constexpr int kFullMoonGameDay = 285;
// Five days after the new moon and fifteen minus five before the full one, so neither moon changes
// spell power.
constexpr int kPlainGameDay = 275;

// The number after "for " in the first "for <n> damage" of the text; -1
// for none.
int ShownDamage(const std::string& text) {
  // The searched text is five characters long, so the number starts at + 5, and atoi stops at the
  // first character that is no digit. The first " for " in the text decides, so the caller should
  // pass the messages of a single cast.
  const size_t at = text.find(" for ");
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + at + 5);
}

class MonsterMagicTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Comes before any monster is made, so that a kind asked for is not turned into a boss with
    // values of its own.
    DisableBossSelection();
    SetConfigValue("Base_Delay_Factor", "0", true);
    GameClock().GameDay = kPlainGameDay;
    Game.Vitals.turnCounter = 100;
    // The flow counts as disturbed up to and including this turn. With the turn counter at 100 a
    // value of 0 lies in the past, and magic works.
    Game.ManaFlowDisturbedUntil = 0;
    // A large reserve lets the PC outlast hundreds of casts; KeepPCAlive refills it between them.
    Game.Vitals.hitPointBonus += 10000;
  }

  // An awake caster of the kind on (x, y) at level 0, hostile and
  // attacking the PC.
  static Monster* Caster(int kind, int x, int y) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = kAttitudeAggravated;
    // Whatever state the monster was created in, the fields from here on are set to fixed values,
    // so that the hundreds of casts in a test start from a known caster.
    monster->sleep_timer = 0;
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    monster->level = 0;
    monster->gained_levels = 0;
    monster->hit_points = monster->max_hit_points = 100;
    OrderMonsterToAttack(monster, kTargetPC);
    // The view has to be brought up to date after the monster is placed, since the tests go on to
    // ask who sees whom and which messages the PC gets.
    UpdateView();
    return monster;
  }

  // Made through Caster and then changed, so it starts out with the same cleared state. Its attack
  // order is replaced by waiting, and 1000 hit points let it stand many spells unless a test asks
  // for another number.
  static Monster* Bystander(int kind, int x, int y, int attitude, int hit_points = 1000) {
    Monster* monster = Caster(kind, x, y);
    monster->attitude = attitude;
    monster->hit_points = monster->max_hit_points = hit_points;
    SetMinorMonsterAction(monster, kMonsterActionWait, kTargetNone, -1);
    return monster;
  }

  // Fills up to the current maximum. Loops that aim at the PC call it before a cast, so that
  // earlier damage does not add up to a death.
  static void KeepPCAlive() { Game.Vitals.hitPoints = GetPCMaxHitPoints(); }
};

// ---- Spell numbers -------------------------------------------------------------------------

// The first chaotic kind whose spells have power 30.
int ChaoticKindOfPower30() {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    // The low six bits of spells_2 hold the power, hence the mask. Unique kinds are passed over.
    if ((kind.spells_2 & 0x3f) == 30 && kind.alignment == kMonsterChaotic &&
        (kind.special_defenses & kMonsterDefenseUnique) == 0) {
      return type;
    }
  }
  // The failure is recorded and a valid kind index is still returned, so the caller does not read
  // outside the table.
  ADD_FAILURE() << "no chaotic kind of power 30";
  return 0;
}

TEST_F(MonsterMagicTest, TheMoonStrengthensChaosAtNewMoonAndLawAtFullMoon) {
  const int kind = ChaoticKindOfPower30();
  Monster* chaotic = Caster(kind, 12, 3);
  Monster* lawful = Caster(kind, 14, 3);
  // Both casters are of the same chaotic kind; this flag alone makes the second count as lawful,
  // so it must override the kind's alignment.
  lawful->flags |= kMonsterCountsLawful;
  struct Case {
    int day;
    int chaotic_power;
    int lawful_power;
  };
  // The moon moves the power by 10 in opposite directions: 30 becomes 40 for chaos and 20 for law
  // at new moon, and the reverse at full moon.
  for (const Case& c : {Case{kPlainGameDay, 30, 30}, Case{kNewMoonGameDay, 40, 20},
                        Case{kFullMoonGameDay, 20, 40}}) {
    GameClock().GameDay = c.day;
    EXPECT_EQ(MonsterSpellPower(chaotic), c.chaotic_power) << c.day;
    EXPECT_EQ(MonsterSpellPower(lawful), c.lawful_power) << c.day;
  }
}

TEST_F(MonsterMagicTest, AKoboldShamanReachesThreeSquaresButNeverFour) {
  // Three squares from the PC on the same row, exactly the shaman's range.
  Monster* shaman = Caster(kKoboldShaman, 17, 5);
  EXPECT_EQ(MonsterSpellPower(shaman), 3);
  EXPECT_EQ(MonsterSpellRange(shaman), 3);
  int hits = 0;
  for (int k = 0; k < 400; ++k) {
    KeepPCAlive();
    const int before = Game.Vitals.hitPoints;
    // A cast may be refused at random, which counts neither as a hit nor as a failure.
    if (!MonsterCastAtTarget(shaman, kTargetPC)) continue;
    const std::string text = Messages();
    ASSERT_TRUE(Contains(text, "The kobold shaman ")) << text;
    // A bolt that was cast may still do no harm to the PC; damage is checked only where the text
    // reports some.
    if (!Contains(text, "Shock waves rip through your body for")) continue;
    ++hits;
    const int damage = ShownDamage(text);
    EXPECT_GE(damage, 1) << text;
    EXPECT_LE(damage, 7) << text;
    // The hit points were read after the refill and before the cast, so the loss must equal the
    // number shown.
    EXPECT_EQ(before - Game.Vitals.hitPoints, damage) << text;
  }
  // Without this a shaman that never hit would pass the damage checks unnoticed.
  EXPECT_GT(hits, 10);

  DeleteMonsterAt(17, 5);
  // One square further back the distance is 4 against a range of 3, so both the cast and the line
  // check must refuse.
  shaman = Caster(kKoboldShaman, 16, 5);
  for (int k = 0; k < 200; ++k) EXPECT_FALSE(MonsterCastAtTarget(shaman, kTargetPC));
  EXPECT_FALSE(HasBoltLine(shaman, 20, 5, MonsterSpellRange(shaman)));
}

TEST_F(MonsterMagicTest, ACompanionTheShamanSeesBlocksItsLine) {
  Monster* shaman = Caster(kKoboldShaman, 17, 5);
  Monster* dog = Bystander(KindNamed("large dog"), 18, 5, kAttitudeCompanion);
  // The dog stands between the shaman at 17 and the PC at 20. Seeing it is a premise of the
  // refusal below, so it is asserted first.
  ASSERT_TRUE(MonsterCanSeeMonster(shaman, dog));
  EXPECT_FALSE(HasBoltLine(shaman, 20, 5, 3));
  for (int k = 0; k < 200; ++k) EXPECT_FALSE(MonsterCastAtTarget(shaman, kTargetPC));
  // The monster it attacks does not block: the line runs to it.
  OrderMonsterToAttack(shaman, dog->serial);
  // The dog is now the target itself and ends the line instead of standing in it.
  EXPECT_TRUE(HasBoltLine(shaman, 18, 5, 3));
}

TEST_F(MonsterMagicTest, ATargetKilledEarlierInTheTurnIsNoTarget) {
  Monster* shaman = Caster(kKoboldShaman, 17, 5);
  Monster* goblin = Bystander(kGoblin, 15, 5, kAttitudeAggravated);
  OrderMonsterToAttack(shaman, goblin->serial);
  // The attack order was given with the goblin's serial. Whatever the order holds after the
  // deletion, the cast must find no monster for it and refuse.
  DeleteMonsterAt(15, 5);
  for (int k = 0; k < 100; ++k) EXPECT_FALSE(MonsterCastAtTarget(shaman, shaman->minor_target));
}

// ---- Spells at the PC ----------------------------------------------------------------------

TEST_F(MonsterMagicTest, ALeatherCapGroundsTheShockBoltFourTimesInFive) {
  PutItemAtBodyPart(kHeadPart, Stack(kLeatherCap, 1));
  Monster* shaman = Caster(kKoboldShaman, 17, 5);
  int grounded = 0;
  int hurt = 0;
  for (int k = 0; k < 600; ++k) {
    KeepPCAlive();
    // Calls the spell directly, so the caster's own choice whether to cast does not thin out the
    // sample.
    MonsterCastsShockBolt(shaman, 20, 5, 3);
    const std::string text = Messages();
    if (Contains(text, "The bolts tingle slightly.")) ++grounded;
    if (Contains(text, "Shock waves rip through your body")) ++hurt;
  }
  // Bolts with neither message are left out of the share. With 200 samples and a true share of 0.8
  // the standard deviation is about 0.03, so the bounds of 0.7 and 0.9 leave more than three of
  // them on either side.
  ASSERT_GT(grounded + hurt, 200);
  // The cast comes before the division; two integers would give 0 or 1 here.
  const double share = static_cast<double>(grounded) / (grounded + hurt);
  EXPECT_GT(share, 0.7);
  EXPECT_LT(share, 0.9);
}

TEST_F(MonsterMagicTest, TheEnergyBoltKillsOutrightOnlyWithoutDeathRayResistance) {
  Game.Attributes.base[kMana] = 1;
  Monster* archmage = Caster(kArchmage, 17, 5);
  // The order matters: the resistance is set in the second round and not taken away again, so the
  // round without it has to come first.
  for (bool resistant : {false, true}) {
    SCOPED_TRACE(resistant);
    if (resistant) Game.Misc.PCIntrinsicFlags |= kDeathRayResistance;
    int outright = 0;
    for (int k = 0; k < 200; ++k) {
      // An outright kill leaves the PC at 0 hit points, so it must be refilled before the next
      // cast.
      KeepPCAlive();
      MonsterCastsEnergyBolt(archmage, 20, 5, 9);
      const std::string text = Messages();
      if (Contains(text, "You are instantly killed.")) {
        ++outright;
        EXPECT_EQ(Game.Vitals.hitPoints, 0);
      }
    }
    if (resistant) {
      EXPECT_EQ(outright, 0);
    } else {
      EXPECT_GT(outright, 20);
    }
  }
}

TEST_F(MonsterMagicTest, MagicMissilesOnAFireProofPCAreNeverCastAtItAgain) {
  Game.Misc.PCIntrinsicFlags |= kFireImmunity;
  Monster* necromancer = Caster(KindNamed("necromancer"), 17, 5);
  // Makes sure the later refusals come from what the necromancer has learned and not from a kind
  // without the spell.
  ASSERT_TRUE(MonsterHasSpell(necromancer, kMonsterSpellMagicMissiles));
  bool hit = false;
  // The caster learns of the resistance from a hit, so the loop runs until one lands.
  for (int k = 0; k < 200 && !hit; ++k) {
    KeepPCAlive();
    MonsterCastsMagicMissiles(necromancer, 20, 5, 5);
    hit = Contains(Messages(), "You are hit by a barrage of glowing balls!");
  }
  ASSERT_TRUE(hit);
  EXPECT_TRUE(KnowsPCResistsSpell(necromancer, kMonsterSpellMagicMissiles, 5));
  for (int k = 0; k < 200; ++k) EXPECT_FALSE(MonsterCastAtTarget(necromancer, kTargetPC));

  // At a monster it still casts them: they are its only ranged spell.
  Monster* goblin = Bystander(kGoblin, 14, 5, kAttitudeAggravated);
  // The knowledge concerns the PC alone and must not keep the spell from being cast at another
  // target.
  OrderMonsterToAttack(necromancer, goblin->serial);
  bool cast = false;
  for (int k = 0; k < 200 && !cast; ++k) cast = MonsterCastAtTarget(necromancer, goblin->serial);
  EXPECT_TRUE(cast);
  Messages();
}

TEST_F(MonsterMagicTest, ConfusionEitherChangesTheWorldOrIsWardedOff) {
  Monster* hag = Caster(KindNamed("green hag"), 17, 5);
  bool confused = false;
  bool warded = false;
  // Both outcomes are random, so the loop goes on until each has been seen once, at most 200
  // times.
  for (int k = 0; k < 200 && !(confused && warded); ++k) {
    // Cleared before each cast, or the confusion left by an earlier one would satisfy the check
    // below.
    Game.StatusCounters.confusion = 0;
    MonsterCastsConfusion(hag, 20, 5);
    const std::string text = Messages();
    if (Contains(text, "Everything suddenly looks so different.")) {
      confused = true;
      EXPECT_TRUE(IsPCConfused());
    }
    if (Contains(text, "Some kind of force seems to attack your mind.")) warded = true;
  }
  EXPECT_TRUE(confused);
  EXPECT_TRUE(warded);
}

TEST_F(MonsterMagicTest, ACurseBlackensACarriedItem) {
  Game.Attributes.base[kMana] = 1;
  PutItemAtBodyPart(kHeadPart, Stack(kLeatherCap, 1));
  Monster* hag = Caster(KindNamed("annis hag"), 19, 5);
  hag->level = 40;  // power 20 against a Mana of 1
  // The PC's luck lets a curse miss now and then.
  std::string text;
  // A status of 0 is the cursed state. Had the cap started with it, the loop would not run and the
  // check for the message would fail.
  for (int cast = 0; cast < 20 && GetItemAtBodyPart(kHeadPart)->status != 0; ++cast) {
    MonsterCursesPC(hag);
    // Added up over the casts, since the message may come with any of them.
    text += Messages();
  }
  EXPECT_TRUE(Contains(text, "leather cap glows black for a moment!")) << text;
  EXPECT_EQ(GetItemAtBodyPart(kHeadPart)->status, 0);
}

TEST_F(MonsterMagicTest, TeleportOtherMovesThePCExceptOnALevelWithoutTeleports) {
  Game.Attributes.base[kMana] = 1;
  const int kind = KindNamed("cat lord");
  ASSERT_TRUE(MonsterHasSpell(Caster(kind, 19, 5), kMonsterSpellTeleportOther));
  // The first cat served only to check that the kind has the spell; the square must be free before
  // the next one is placed.
  DeleteMonsterAt(19, 5);
  SetLevelFlag(kLevelFlagNoTeleport);
  Monster* cat = Caster(kind, 19, 5);
  for (int k = 0; k < 200; ++k) EXPECT_FALSE(MonsterCastsAtClose(cat, 20, 5));
  EXPECT_EQ(Game.Vitals.x, 20);
  ClearLevelFlag(kLevelFlagNoTeleport);
  bool moved = false;
  // The same cat on the same square now succeeds, which shows that the level flag caused the 200
  // refusals above.
  for (int k = 0; k < 200 && !moved; ++k) {
    MonsterCastsAtClose(cat, 20, 5);
    moved = Game.Vitals.x != 20 || Game.Vitals.y != 5;
  }
  EXPECT_TRUE(moved);
}

// ---- Spells on the caster --------------------------------------------------------------------

TEST_F(MonsterMagicTest, AStrongHealerLetsOneToTenAttemptsPassAfterEachHeal) {
  Monster* healer = Caster(KindNamed("healer"), 17, 5);
  ASSERT_GT(MonsterSpellPower(healer), 14);
  // Permission to heal also starts the wait that follows it. This first one sets up the first
  // cycle, which would otherwise count 0 refusals.
  ASSERT_TRUE(MayMonsterHealNow(healer));
  for (int cycle = 0; cycle < 30; ++cycle) {
    // A cycle counts the refusals up to the next permission, and that permission starts the wait
    // of the following cycle.
    int refused = 0;
    while (!MayMonsterHealNow(healer)) ++refused;
    EXPECT_GE(refused, 1);
    EXPECT_LE(refused, 10);
  }
  Monster* priest = Caster(KindNamed("priest"), 14, 5);
  // A power of 14 or less puts the priest below the limit, so its permissions follow one another
  // without a wait.
  ASSERT_LE(MonsterSpellPower(priest), 14);
  for (int k = 0; k < 20; ++k) EXPECT_TRUE(MayMonsterHealNow(priest));
}

TEST_F(MonsterMagicTest, AFleeingMonsterNextToItsTargetHealsOneTimeInTen) {
  Monster* priest = Caster(KindNamed("priest"), 19, 5);
  // The two runs differ in the action alone. The hit points go back to 1 each time, because a
  // healed priest has no reason to heal again. A priest is weak enough to heal without waits, so
  // no pause distorts the counts.
  auto heals = [&](int action) {
    int count = 0;
    for (int k = 0; k < 3000; ++k) {
      SetMinorMonsterAction(priest, action, kTargetPC, -1);
      priest->hit_points = 1;
      if (MonsterTryMagic(priest)) ++count;
    }
    Messages();
    return count;
  };
  const int fighting = heals(kMonsterActionAttackTarget);
  const int fleeing = heals(kMonsterActionFlee);
  ASSERT_GT(fighting, 300);
  // One heal in ten is expected, with a factor of two allowed either way: 1000 heals while
  // fighting would ask for more than 50 and fewer than 200 while fleeing.
  EXPECT_GT(fleeing, fighting / 20);
  EXPECT_LT(fleeing, fighting / 5);
}

TEST_F(MonsterMagicTest, DarknessAndInvisibilityAreSeenToHappen) {
  Monster* imp = Caster(KindNamed("imp"), 22, 5);
  // The message tells of a monster vanishing from sight, so the PC must see the imp beforehand.
  ASSERT_TRUE(CanPCSeeMonster(imp));
  MonsterTurnsInvisible(imp);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Suddenly ")) << text;
  EXPECT_TRUE(Contains(text, " is gone!")) << text;
  // Darkness reaches as far as the caster's spells, here two squares.
  Monster* sage = Caster(KindNamed("dark sage"), 19, 5);
  // The sage stands one square from the PC, so the PC's square lies inside the darkness.
  MonsterCastsDarkness(sage);
  EXPECT_TRUE(Contains(Messages(), "Suddenly everything is dark."));
  EXPECT_FALSE(IsLitSquare(20, 5));
}

TEST_F(MonsterMagicTest, NothingIsCastWhileTheManaFlowIsDisturbedOrTheCasterIsDazed) {
  Monster* priest = Caster(KindNamed("priest"), 19, 5);
  Monster* shaman = Caster(kKoboldShaman, 17, 4);
  // Tries healing, a touch spell and a bolt in turn and stops at the first that works, so a false
  // answer covers all three kinds of casting over 300 rounds.
  auto anything_cast = [&] {
    for (int k = 0; k < 300; ++k) {
      priest->hit_points = 1;
      if (MonsterTryMagic(priest) || MonsterCastsAtClose(priest, 20, 5) ||
          MonsterCastAtTarget(shaman, kTargetPC)) {
        return true;
      }
    }
    return false;
  };
  // Shows that these casters do cast when nothing hinders them; the false answers below would
  // prove nothing otherwise.
  ASSERT_TRUE(anything_cast());
  // Set to the present turn, the last one on which the disturbance still holds.
  Game.ManaFlowDisturbedUntil = Game.Vitals.turnCounter;
  EXPECT_FALSE(anything_cast());
  Game.ManaFlowDisturbedUntil = 0;
  // A pointer to member picks one timer per round. It is cleared again afterwards, so confusion is
  // tested without stunning.
  for (int32_t Monster::*timer : {&Monster::stun_timer, &Monster::confusion_timer}) {
    priest->*timer = 5;
    shaman->*timer = 5;
    EXPECT_FALSE(anything_cast());
    priest->*timer = 0;
    shaman->*timer = 0;
  }
  Messages();
}

// ---- Against monsters -------------------------------------------------------------------------

int FirstShockImmuneKind() {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    // Kinds with magic resistance are left out, so that a bolt without effect can be put down to
    // the shock immunity.
    if ((kind.special_defenses & kMonsterDefenseShockImmune) != 0 &&
        (kind.special_defenses & kMonsterDefenseUnique) == 0 && kind.magic_resistance == 0) {
      return type;
    }
  }
  ADD_FAILURE() << "no shock-immune kind";
  return 0;
}

TEST_F(MonsterMagicTest, AnArchmagesShockBoltIsShruggedOffByTheShockImmune) {
  Monster* archmage = Caster(kArchmage, 12, 3);
  Monster* immune = Bystander(FirstShockImmuneKind(), 16, 3, kAttitudeAggravated);
  OrderMonsterToAttack(archmage, immune->serial);
  for (int k = 0; k < 20; ++k) {
    MonsterCastsShockBolt(archmage, 16, 3, 9);
    EXPECT_TRUE(Contains(Messages(), "shrugs off some shock waves!"));
  }
  // All twenty bolts together must not have cost a single hit point.
  EXPECT_EQ(immune->hit_points, 1000);
}

// A kind that death magic cannot touch, without magic resistance.
int FirstDeathMagicImmuneKind() {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    if ((kind.special_defenses & kMonsterDefenseDeathMagic) != 0 &&
        (kind.special_defenses & kMonsterDefenseUnique) == 0 && kind.magic_resistance == 0) {
      return type;
    }
  }
  ADD_FAILURE() << "no kind immune to death magic";
  return 0;
}

TEST_F(MonsterMagicTest, AnEnergyBoltCreditsTheCasterWithItsKill) {
  // The serial is kept and not the pointer, so the caster is looked up afresh before each bolt.
  const int serial = Caster(kArchmage, 12, 3)->serial;
  for (bool by_damage : {false, true}) {
    SCOPED_TRACE(by_damage);
    // A tough goblin dies only outright; a frail monster immune to death
    // magic only of the damage.
    Monster* victim = by_damage
                          ? Bystander(FirstDeathMagicImmuneKind(), 16, 3, kAttitudeAggravated, 1)
                          : Bystander(kGoblin, 16, 3, kAttitudeAggravated, 1000000);
    // Worked out while the victim still exists; after the kill there is nothing left to ask.
    const int64_t experience = GetKillExperience(victim);
    bool killed = false;
    for (int k = 0; k < 50 && !killed; ++k) {
      Monster* caster = FindMonsterBySerial(serial);
      // Starting from 0 makes the experience after the kill comparable with the kill's value.
      caster->experience = 0;
      const int level = caster->gained_levels;
      MonsterCastsEnergyBolt(caster, 16, 3, 9);
      const std::string text = Messages();
      killed = !IsMonsterAt(16, 3);
      if (!killed) continue;
      // The two flags must differ: the message belongs to the outright kill and must be missing
      // when damage killed.
      EXPECT_NE(Contains(text, "is instantly killed!"), by_damage) << text;
      // A caster that rises in level may have its experience changed by that, so the sum is
      // compared only when the level stayed.
      if (caster->gained_levels == level) {
        EXPECT_EQ(caster->experience, experience);
      }
      // The caster is noted as the attacker no longer than the cast lasts.
      EXPECT_EQ(Game.CurrentAttackerSerial, 0);
    }
    EXPECT_TRUE(killed);
  }
}

TEST_F(MonsterMagicTest, TeleportNeverMovesTheFoolTheMinstrelOrTheCrone) {
  Monster* archmage = Caster(kArchmage, 12, 3);
  for (int kind : {kFool, kMadMinstrel, kOldCrone}) {
    SCOPED_TRACE(kind);
    Monster* victim = Bystander(kind, 16, 3, kAttitudePeaceful);
    for (int k = 0; k < 30; ++k) MonsterTeleportsTarget(archmage, 16, 3);
    // Compares the pointer, so the same monster must still stand there and not just some monster.
    EXPECT_EQ(GetMonsterAt(16, 3), victim);
    DeleteMonsterAt(16, 3);
  }
  // The counter-check: the same spell from the same place does move a goblin, so the three victims
  // above did not stay put by mere failure of the spell.
  Bystander(kGoblin, 16, 3, kAttitudeAggravated);
  bool moved = false;
  for (int k = 0; k < 30 && !moved; ++k) {
    MonsterTeleportsTarget(archmage, 16, 3);
    moved = !IsMonsterAt(16, 3);
  }
  EXPECT_TRUE(moved);
  Messages();
}

}  // namespace
}  // namespace varn::test
