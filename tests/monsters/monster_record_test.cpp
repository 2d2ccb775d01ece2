// A live monster's values, names and sight: the combat values that scale
// with the PC's level and the monster-strength option, the status timers,
// the names and pronouns by what the PC perceives, and the sight rules.
#include <gtest/gtest.h>

#include <string>

#include "character/status.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/genders.h"
#include "tests/monsters/monster_fixture.h"

namespace varn::test {
namespace {

class MonsterValuesTest : public MonsterTest {};

// A monster whose to-hit before the PC-level scaling is exactly 10.
Monster* WithToHitTen(int type) {
  // Removes gained levels, blessing and rage first, then measures the to-hit and corrects the
  // bonus by the difference: a measured 3 adds 7. Leaves the PC at level 11, which the callers
  // rely on.
  Monster* monster = CreateMonster(type);
  monster->level = 1;
  monster->gained_levels = 0;
  monster->blessing_timer = 0;
  monster->flags &= ~kMonsterEnraged;
  // The scaling rises by 5 per cent a level, from 50 at level 1 to 95 at level 10, so at 11 the
  // value is unscaled.
  Game.Vitals.level = 11;
  monster->to_hit_bonus += 10 - GetMonsterToHit(monster);
  return monster;
}

TEST_F(MonsterValuesTest, YoungCharactersMeetGentlerMonstersButNotGentlerUniques) {
  Monster* goblin = WithToHitTen(kGoblin);
  Monster* snake = WithToHitTen(kSnakeFromBeyond);
  ASSERT_EQ(GetMonsterToHit(goblin), 10);
  Game.Vitals.level = 1;
  EXPECT_EQ(GetMonsterToHit(goblin), 5);  // 10 x 50 / 100
  // The snake stands for the uniques, which are exempt from the scaling and keep their full 10.
  EXPECT_EQ(GetMonsterToHit(snake), 10);
  Game.Vitals.level = 10;
  // The product is 9.5 and integer division drops the half.
  EXPECT_EQ(GetMonsterToHit(goblin), 9);  // 10 x 95 / 100
}

TEST_F(MonsterValuesTest, TheMonsterStrengthOptionScalesEveryValue) {
  Floor(5, 5, 6, 6);
  Monster* goblin = Make(kGoblin, 5, 5);
  // Drives the damage far below zero, so the rolls show the lower limit of 1 under the weakest
  // option.
  goblin->damage_bonus = -100;
  Game.GameOptions[kGameOptionMonsterStrength] = 0;
  for (int k = 0; k < 20; ++k) EXPECT_GE(RollMonsterDamageAt(5, 5), 1);
  goblin->dv_bonus = -100;
  EXPECT_EQ(GetMonsterDV(goblin), 0) << "a DV is never negative";
  // A clearly positive DV is needed for the comparison: a value held at 0 would hide the effect of
  // the option.
  goblin->dv_bonus = 20;
  int weak = GetMonsterDV(goblin);
  Game.GameOptions[kGameOptionMonsterStrength] = 2;
  EXPECT_GT(GetMonsterDV(goblin), weak);
}

TEST_F(MonsterValuesTest, ARagingMonsterBadlyHurtGainsLittleDamageFromItsRage) {
  Floor(5, 5, 6, 6);
  Monster* orc = Make(kOrcMonster, 5, 5);
  orc->flags |= kMonsterEnraged;
  orc->max_hit_points = 30;
  orc->hit_points = 9;
  int most = 0;
  // A single roll proves little about an upper limit, so the highest of 200 is kept and compared.
  for (int k = 0; k < 200; ++k) most = std::max(most, RollMonsterDamageAt(5, 5));
  // 1d8 of the orc and at most 2 of its rage (3 / 3 = 1).
  EXPECT_LE(most, GetMonsterMaxDamage(orc) + 1);
}

TEST_F(MonsterValuesTest, ASavingThrowNeverDrawsOnAnEmptyRange) {
  Monster* goblin = CreateMonster(kGoblin);
  // Level 0 with nothing gained leaves no range for the level's part of the roll. What remains
  // must lie between 10 and 14, both included.
  goblin->level = 0;
  goblin->gained_levels = 0;
  for (int k = 0; k < 200; ++k) {
    int roll = MonsterSavingThrow(goblin);
    ASSERT_GE(roll, 10);
    ASSERT_LE(roll, 14);
  }
}

TEST_F(MonsterValuesTest, SpeedIsAtLeastOneAndSlownessHalvesIt) {
  Monster* goblin = CreateMonster(kGoblin);
  goblin->speed = 100;
  // The sum would be 100 - 500 = -400, which is raised to 1.
  goblin->speed_change = -500;
  EXPECT_EQ(GetMonsterSpeed(goblin), 1);
  // Must be cleared first, so that the 50 below is the plain base speed of 100 halved by the
  // slowness.
  goblin->speed_change = 0;
  goblin->slowness_timer = 4;
  EXPECT_EQ(GetMonsterSpeed(goblin), 50);
}

TEST_F(MonsterValuesTest, TimersKeepTheirLastingValues) {
  Floor(5, 5, 6, 6);
  Monster* goblin = Make(kGoblin, 5, 5);
  // A timer of -1 means lasting. Adding 5 to it would turn the lasting confusion into one of 4
  // turns, so the timer must stay as it is.
  goblin->confusion_timer = -1;
  EXPECT_FALSE(ConfuseMonster(goblin, 5));
  EXPECT_EQ(goblin->confusion_timer, -1);
  // Lasting confusion still sets the status bit although the call returns false, whereas lasting
  // blindness below leaves the bits alone.
  EXPECT_NE(goblin->status_bits & kMonsterStatusConfusion, 0u);
  goblin->blindness_timer = -1;
  // Cleared so that the check after the blindness does not find the bit left by the confusion.
  goblin->status_bits = 0;
  BlindMonsterAt(5, 5, 3);
  EXPECT_EQ(goblin->blindness_timer, -1);
  EXPECT_EQ(goblin->status_bits, 0u) << "a lasting blindness changes nothing";
  SlowMonsterAt(5, 5, 3);
  SlowMonsterAt(5, 5, 2);
  // A second slowing adds to the first: 3 + 2 = 5.
  EXPECT_EQ(goblin->slowness_timer, 5);
  Monster* zombie = CreateMonster(kZombie);
  // The true result does not mean that the timer changed: it stays at 0 for the zombie.
  EXPECT_TRUE(StunMonster(zombie, 3)) << "the undead cannot be stunned";
  EXPECT_EQ(zombie->stun_timer, 0);
  SetMonsterHP(goblin, 500, kMonsterHPHealing);
  EXPECT_EQ(goblin->hit_points, 500) << "hit points are stored beyond the maximum";
}

TEST_F(MonsterValuesTest, AWoundReadsAsAnAdverb) {
  Floor(5, 5, 6, 6);
  Monster* goblin = Make(kGoblin, 5, 5);
  // With a maximum of 100 the hit points read as per cent, which puts the cases right at the
  // limits: 24 is still critical, 25 no longer is.
  goblin->max_hit_points = 100;
  struct Case {
    int hit_points;
    const char* adverb;
  };
  for (Case c : {Case{24, "critically"}, Case{25, "severely"}, Case{74, "moderately"},
                 Case{99, "slightly"}, Case{100, "not"}}) {
    goblin->hit_points = c.hit_points;
    EXPECT_EQ(GetMonsterWoundAdverbAt(5, 5, 0), c.adverb) << c.hit_points;
  }
  // The goblin is at its full 100 from the last case, so the final argument alone turns "not" into
  // "do not".
  EXPECT_EQ(GetMonsterWoundAdverbAt(5, 5, 1), "do not");
}

TEST_F(MonsterValuesTest, ALurkingMimicShowsAnItemByItsSquare) {
  // Entry (7x + 13y) mod 6 of: wand of light, potion of water, iron ration,
  // ring of fire resistance, dagger, robe.
  const int shown[] = {172, 96, 21, 46, 0, 8};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(MimicItemTypeAt(x, 0), shown[x]) << x;
  // 13 mod 6 is 1 as well, so this square shows the same potion as (1, 0).
  EXPECT_EQ(MimicItemTypeAt(0, 1), 96);
}

// ---- Names ----------------------------------------------------------------------------------

class MonsterNamesTest : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    Floor(4, 4, 12, 8);
    // Names depend on sight, so the whole floor is made visible; on an unseen square a monster
    // would be called "something".
    for (int x = 4; x <= 12; ++x) {
      for (int y = 4; y <= 8; ++y) See(x, y);
    }
    PutPC(4, 4);
  }

  // Monsters stand on row 6, so x must lie from 4 to 12 to be on the visible floor. Different
  // columns let several stand at once.
  Monster* Seen(int type, int x, int gender = 0) {
    Monster* monster = Make(type, x, 6);
    monster->gender = gender;
    return monster;
  }
};

TEST_F(MonsterNamesTest, ANamedMonsterTakesACommaBeforeWhatFollows) {
  Monster* orc = Seen(kOrcMonster, 6);
  SetMonsterName(orc, "Ok-Luth");
  struct Case {
    const char* format;
    const char* shown;
  };
  for (Case c : {Case{"%s hits you.", "Ok-Luth, the orc, hits you."},
                 Case{"You hit %s.", "You hit Ok-Luth, the orc."}}) {
    // Picks the form by the name's place: a name that opens the sentence is taken as its subject.
    std::string name =
        c.format[0] == '%' ? GetMonsterSubjectName(orc) : GetMonsterDefiniteName(orc);
    // The name ends in the marker "~", and printing settles it: a comma when words follow, nothing
    // before the full stop.
    PrintMessage(c.format, name.c_str());
    EXPECT_EQ(Messages(), c.shown);
  }
  BeginPlainMonsterNames();
  EXPECT_EQ(GetMonsterDefiniteName(orc), "Ok-Luth, the orc") << "no marker in plain naming";
  EndPlainMonsterNames();
  // This mode keeps the marker, unlike the plain naming above, and both are closed by the same
  // call.
  BeginPlainMonsterNamesInSentences();
  EXPECT_EQ(GetMonsterDefiniteName(orc), "Ok-Luth, the orc~") << "a sentence goes on after it";
  EndPlainMonsterNames();
  EXPECT_EQ(GetMonsterIndefiniteName(orc), "Ok-Luth, the orc~");
}

TEST_F(MonsterNamesTest, AnUnseenMonsterIsSomethingOnlyWhileThePCLives) {
  Monster* goblin = Make(kGoblin, 11, 8);
  // Makes the last check tell something: an unseen male is still "its", not "his".
  goblin->gender = kMale;
  CurrentMap.visibility[MapIndex(11, 8)] = 0;
  struct Case {
    const char* name;
    int hit_points;
    bool plain;
    const char* definite;
  };
  const Case cases[] = {{"alive", 20, false, "something"},
                        {"dead", 0, false, "the goblin"},
                        {"plain", 20, true, "the goblin"}};
  for (const Case& c : cases) {
    Game.Vitals.hitPoints = c.hit_points;
    if (c.plain) BeginPlainMonsterNames();
    EXPECT_EQ(GetMonsterDefiniteName(goblin), c.definite) << c.name;
    // Called after each case, including those that did not begin plain naming, so the mode never
    // leaks into the next one.
    EndPlainMonsterNames();
  }
  Game.Vitals.hitPoints = 20;
  EXPECT_EQ(GetMonsterSubjectName(goblin), "Something");
  EXPECT_EQ(GetMonsterPossessive(goblin), "its");
}

TEST_F(MonsterNamesTest, NamesFollowGenderSightAndTheLivingKind) {
  struct Case {
    const char* name;
    int type;
    int gender;
    bool invisible;
    int base_kind;
    const char* indefinite;
    const char* definite;
  };
  // The base kind is -1 for none, a monster kind for the undead made from it, and -2 minus the
  // race for a shopkeeper. The hag shows that a kind which is always female does not get the word
  // "female".
  const Case cases[] = {
      {"female", kOrcMonster, 1, false, -1, "a female orc", "the female orc"},
      {"always female", kAnnisHag, 1, false, -1, "an annis hag", "the annis hag"},
      {"invisible", kGoblin, 0, true, -1, "an invisible goblin", "the invisible goblin"},
      {"undead of a dwarf", kZombie, 2, false, kDwarfMonster, "a dwarven zombie",
       "the dwarven zombie"},
      {"shopkeeper of a race", 84, 0, false, -2 - kDwarf, "a dwarven shopkeeper",
       "the dwarven shopkeeper"},
  };
  // Without this the invisible goblin would not be perceived, and its name would be "something".
  Game.Misc.PCIntrinsicFlags |= kSeeInvisible;
  int x = 5;
  for (const Case& c : cases) {
    Monster* monster = Seen(c.type, x++, c.gender);
    monster->base_kind = c.base_kind;
    monster->invisibility_timer = c.invisible ? 10 : 0;
    // Removes any name given at creation, since a named monster would read "name, the kind"
    // instead.
    SetMonsterName(monster, "");
    EXPECT_EQ(GetMonsterIndefiniteName(monster), c.indefinite) << c.name;
    EXPECT_EQ(GetMonsterDefiniteName(monster), c.definite) << c.name;
  }
}

TEST_F(MonsterNamesTest, PronounsFollowGenderAndPerception) {
  Monster* orc = Seen(kOrcMonster, 6, kFemale);
  EXPECT_EQ(GetMonsterPronoun(orc), "she");
  EXPECT_EQ(GetMonsterObjectPronoun(orc), "her");
  EXPECT_EQ(GetMonsterPossessiveCapitalized(orc), "Her");
  // The PC cannot see invisible here, so the object pronoun turns neutral while the subject
  // pronoun below keeps the gender.
  orc->invisibility_timer = 5;
  EXPECT_EQ(GetMonsterObjectPronoun(orc), "it") << "an invisible monster is not perceived";
  EXPECT_EQ(GetMonsterPronounCapitalized(orc), "She") << "the pronoun goes by the gender alone";
}

TEST_F(MonsterNamesTest, TheListedOrcNamesComeInTheirOrder) {
  EXPECT_EQ(NextListedOrcName(), "Ok-Luth");
  EXPECT_EQ(NextListedOrcName(), "Yin-Arrak");
  // Index 87 is the last entry, so the call after it wraps round to the first name.
  Game.ListedOrcNameCursor = 87;
  EXPECT_EQ(NextListedOrcName(), "Higylund");
  EXPECT_EQ(NextListedOrcName(), "Ok-Luth");
}

// ---- Sight ----------------------------------------------------------------------------------

class MonsterSightTest : public MonsterTest {};

TEST_F(MonsterSightTest, SightRangeEightSeesThePCAtDistanceSixteen) {
  Floor(2, 5, 30, 6);
  for (int x = 2; x <= 30; ++x) See(x, 5);
  PutPC(10, 5);
  Monster* goblin = Make(kGoblin, 18, 5);
  // A square counts as 2 in game distance: the 8 squares from 10 to 18 make 16, exactly the range,
  // and the limit itself is still seen.
  ASSERT_EQ(MonsterSightRange(goblin), 16);
  EXPECT_TRUE(MonsterCanSeePC(goblin));
  // The next square away lies at game distance 18; no square is at 17.
  SetMonsterMapCell(18, 5, nullptr);
  // The same monster is moved by hand. Its old cell was emptied first, or the map would hold it on
  // two squares.
  PlaceMonsterUnchecked(19, 5, goblin);
  EXPECT_FALSE(MonsterCanSeePC(goblin));
}

TEST_F(MonsterSightTest, AnUnlitNeighbourIsUnseen) {
  Floor(4, 4, 6, 6);
  PutPC(5, 5);
  Monster* goblin = Make(kGoblin, 6, 5);
  // The goblin stands right beside the PC, so its being unseen here comes from the square alone,
  // not from distance.
  See(6, 5, false);
  EXPECT_FALSE(CanPCSeeMonster(goblin));
  See(6, 5, true);
  EXPECT_TRUE(CanPCSeeMonster(goblin));
}

TEST_F(MonsterSightTest, AnInvisiblePCIsSeenOnlyByMonstersThatNoticedIt) {
  Floor(4, 4, 8, 6);
  for (int x = 4; x <= 8; ++x) See(x, 5);
  PutPC(5, 5);
  Game.StatusCounters.invisibility = 20;
  Monster* goblin = Make(kGoblin, 7, 5);
  EXPECT_FALSE(MonsterCanSeePC(goblin));
  // This flag is the only thing changed between the two checks, so the invisible PC is seen
  // because of it.
  goblin->flags |= kMonsterNoticedPC;
  EXPECT_TRUE(MonsterCanSeePC(goblin));
  // Called with null in place of a second monster; it answers true for the goblin that noticed the
  // PC and false once that goblin is blind.
  EXPECT_TRUE(MonsterCanSeeMonster(goblin, nullptr));
  goblin->blindness_timer = 3;
  EXPECT_FALSE(MonsterCanSeeMonster(goblin, nullptr));
}

}  // namespace
}  // namespace varn::test
