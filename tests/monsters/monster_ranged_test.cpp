// Breath kinds, monster breath and monster missiles, on the small level of
// the command tests: the PC stands at (20, 5) in a lit room of floor
// 10..30 x 2..8.
#include <gtest/gtest.h>

#include <string>

#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/random.h"
#include "data/item_table.h"
#include "data/boss_monster_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/boss_monsters.h"
#include "monsters/attack_range.h"
#include "monsters/breath_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_ranged.h"
#include "monsters/monster_turn.h"
#include "monsters/pc_defence.h"
#include "state/ending_description.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Directions count clockwise from north at 0, so east is 2 and west is 6, the way from the usual
// breather at (25, 5) to the PC at (20, 5).
constexpr int kEast = 2;
constexpr int kWest = 6;
// A bit of a monster's extra_flags: the breath sets it once a softening option has been applied,
// and a monster that already carries it gets the milder softening.
constexpr uint32_t kSoftenedBreath = 0x2000000;

// Asks about the kind alone. A boss may breathe through a code in its record while this is false
// for its type, and the boss test picks such records on purpose.
bool Breathes(int type) {
  return MonsterTypeHasAbility(type, kMonsterAbilitiesBreathing) != 0;
}

// Fixture for attacks made directly, outside a monster's turn: a test puts an awake monster,
// forces its to-hit bonus, calls the attack and then reads the captured messages, the PC's hit
// points and the ending description. The PC gets 5000 hit points, so losses can be read as plain
// differences.
class MonsterRangedTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    DisableBossSelection();
    // Shifts the bonus by what the maximum lacks to 5000. With a maximum of 20 and a bonus of 0
    // the bonus becomes 4980, and the maximum then comes out at 5000.
    Game.Vitals.hitPointBonus = 5000 - GetPCMaxHitPoints() + Game.Vitals.hitPointBonus;
    Game.Vitals.hitPoints = 5000;
    // Starts with no ending text, so that whatever a test reads later was written by its own
    // attack.
    ClearEndingDescription();
  }

  // An awake monster of the kind on (x, y), aimed at the PC.
  static Monster* Put(int x, int y, int kind, int hit_points = 500) {
    // Lets loops put a monster on the same square again and again. A pointer from an earlier call
    // for this square must not be used afterwards.
    if (IsMonsterAt(x, y)) DeleteMonsterAt(x, y);
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = kAttitudeAggravated;
    monster->sleep_timer = 0;
    // Clears blindness, confusion and the like together with sleep and the arrival flag, so that
    // nothing about its state holds the monster back.
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    // Maximum and current value are set together, so the monster starts unhurt. Tests that want a
    // kill pass 1 instead of the 500.
    monster->hit_points = monster->max_hit_points = hit_points;
    monster->minor_action = kMonsterActionAttackTarget;
    // The attack functions take their target from here. Tests that aim at a monster overwrite it
    // with that monster's serial after this call.
    monster->minor_target = kTargetPC;
    // Message wording depends on what the PC sees, so the view is brought up to date after the
    // monster is placed.
    UpdateView();
    return monster;
  }

  // A breath of the kind from (x, y) westwards that surely hits or surely
  // misses; returns the messages.
  static std::string Breathe(int kind, int x, int y, bool hits, int direction = kWest) {
    // Each call makes a new breather, replacing whatever stood on the square, so nothing carries
    // over from the breath before.
    Monster* monster = Put(x, y, kind);
    // The bonus is far larger than the other parts of the roll. A rare lucky roll can still hit at
    // -10000, which is why the missing test repeats its breath.
    monster->to_hit_bonus = hits ? 10000 : -10000;
    // The result is dropped on purpose: the call empties the capture, so the returned text holds
    // the messages of this breath alone.
    GetCapturedMessages();
    // The return value tells whether the breath was made at all, not whether it hit; a miss is
    // true as well.
    EXPECT_TRUE(MonsterBreathAttack(monster, direction));
    return Messages();
  }

  // Body armour thick enough that a breath of 1 stays within half the PV.
  static void WearThickArmour() {
    int best = -1;
    for (int kind = 0; kind < kItemKindCount; ++kind) {
      const ItemDefinition& item = GetItemDefinition(kind);
      // The artifact bit is masked out to compare the category, and the last term then rejects
      // artifacts, so the first ordinary body armour with a PV of 4 or more is taken.
      if ((item.category & ~kArtifactBit) == kCategoryArmor && item.pv_mod >= 4 &&
          (item.category & kArtifactBit) == 0) {
        best = kind;
        break;
      }
    }
    // A failed ASSERT leaves this helper only, not the test that called it; the test still counts
    // as failed.
    ASSERT_GE(best, 0);
    Wear(kBodyArmorPart, best)->pv_mod = 10;
    // Half of a PV of 2 is 1, the smallest damage of a breath, so below 2 even the weakest breath
    // would get through.
    ASSERT_GE(GetPCPV(), 2);
  }

  // The first kind that throws or shoots an item of the kind the test wants.
  // Its reach covers the length of the room's rows.
  static int MissileKind(bool (*fits)(int item_kind)) {
    // Breathers are skipped so that the monster has no other ranged attack, and uniques so that an
    // ordinary kind is used. The first fitting kind in table order wins, which makes the choice
    // the same on each run.
    for (int type = 0; type < kMonsterKindCount; ++type) {
      if (MonsterTypeHasAbility(type, kMonsterAbilityMissiles) == 0) continue;
      if (MonsterTypeHasAbility(type, kMonsterAbilitiesBreathing) != 0) continue;
      const MonsterDefinition& kind = GetMonsterDefinition(type);
      if ((kind.special_defenses & kMonsterDefenseUnique) != 0) continue;
      // A bare record with nothing but its type set is enough for the range and ability lookups;
      // it is never placed on the map.
      Monster probe;
      probe.type = type;
      if (GetMonsterAttackRange(&probe) >= 8 &&
          fits(GetMonsterAbilityValue(&probe, kMonsterAbilityMissiles))) {
        return type;
      }
    }
    // Marks the test as failed, and the goblin returned next merely gives the caller a valid kind
    // to go on with.
    ADD_FAILURE() << "no such thrower";
    return kGoblin;
  }
};

int CategoryOf(int item_kind) { return GetItemDefinition(item_kind).category & ~kArtifactBit; }
// Rocks are left out although they can share the category, since the tests using this predicate
// expect the word "shoots". A rock of the missile category satisfies neither this predicate nor
// the next.
bool IsAmmunition(int item_kind) { return CategoryOf(item_kind) == kCategoryMissiles && item_kind != kRock && item_kind != kHugeRock; }
bool IsThrownItem(int item_kind) { return CategoryOf(item_kind) != kCategoryMissiles && item_kind != kCrystalOfFire; }

// ---- Breath kinds -------------------------------------------------------------------------

TEST_F(MonsterRangedTest, BreathKindsNameTheirBreathEffectElementAndDeath) {
  struct Case {
    int kind;
    const char* name;
    const char* effect;
    int damage_kind;
    const char* death;
  };
  // Name, effect word, damage kind and death text are separate lookups: the shadow wyrm and the
  // snow golem share damage kind 6 yet differ in the other three.
  const Case cases[] = {
      {kBlackDragon, "a stream of acid", "partially dissolved", 5,
       "was dissolved by a black dragon"},
      {kFairyDragon, "water", "blasted", 1, "was blasted by the breath of a fairy dragon"},
      {kShadowWyrm, "a cone of cold", "frozen", 6, "was frozen to death by a shadow wyrm"},
      {kSnowGolem, "shards of ice", "frozen and shred", 6,
       "was frozen and then shred to pieces by a snow golem"},
      {kRedDragon, "fire", "burned", 0, "was scorched by a red dragon"},
  };
  for (const Case& c : cases) {
    Monster* monster = Put(25, 5, c.kind);
    EXPECT_EQ(GetMonsterBreathName(monster, c.kind), c.name) << c.kind;
    EXPECT_EQ(GetMonsterBreathEffectWord(monster), c.effect) << c.kind;
    EXPECT_EQ(GetMonsterBreathDamageKind(monster), c.damage_kind) << c.kind;
    EXPECT_EQ(GetMonsterBreathDeathText(monster), c.death) << c.kind;
  }
}

TEST_F(MonsterRangedTest, AnUnseenStoneDragonIsStillNamedInItsDeathText) {
  int stone = -1;
  // The kind is found by its name within the range of types; if several bore the name, the last
  // would be used.
  for (int type = 449; type <= kStoneDragonKing; ++type) {
    if (GetMonsterTypeName(type) == "stone dragon") stone = type;
  }
  ASSERT_GE(stone, 0);
  Monster* monster = Put(25, 5, stone);
  // Blindness takes effect on the squares once the view is updated, and the ASSERT below confirms
  // that the dragon is out of sight before its name is asked for.
  AddPCBlindness(50);
  UpdateView();
  ASSERT_FALSE(PCCanSeeSquare(25, 5));
  EXPECT_EQ(GetMonsterBreathDeathText(monster), "was shredded by a stone dragon");
  EXPECT_EQ(GetMonsterBreathName(monster, stone), "a hailstorm of pebble shrapnel");
  EXPECT_EQ(GetMonsterBreathDamageKind(monster), 8);
}

TEST_F(MonsterRangedTest, BossesBreatheByTheirBreathCodes) {
  struct Case {
    int code;
    const char* name;
    int damage_kind;
    const char* verb;
  };
  const Case cases[] = {{58, "a stream of acid", 5, "dissolved"},
                        {59, "fire", 0, "torched"},
                        {60, "a cone of cold", 6, "frozen"},
                        {61, "water", 1, "drowned"}};
  for (const Case& c : cases) {
    int record = -1;
    for (int r = 0; r < kBossCount && record < 0; ++r) {
      // The boss's own kind must not breathe; otherwise the answers could come from the kind and
      // the record's code would go untested.
      if (CountBossRecordAbility(r, c.code) > 0 && !Breathes(BossMonsterTable[r].type)) record = r;
    }
    ASSERT_GE(record, 0) << c.code;
    Monster* monster = Put(25, 5, BossMonsterTable[record].type);
    // Put makes an ordinary monster of the boss's kind. Linking it to the record by hand is what
    // lets the breath lookups find the code.
    monster->boss_index = record;
    EXPECT_EQ(GetMonsterBreathName(monster, monster->type), c.name) << c.code;
    EXPECT_EQ(GetMonsterBreathDamageKind(monster), c.damage_kind) << c.code;
    // Only the verb is compared, because the name after "by" differs with the boss found.
    EXPECT_TRUE(Contains(GetMonsterBreathDeathText(monster), std::string("was ") + c.verb + " by "))
        << GetMonsterBreathDeathText(monster);
    EXPECT_GE(GetMonsterBreathMultiplier(monster), 1);
  }
}

TEST_F(MonsterRangedTest, TheLowestMultiplierFlagCounts) {
  int both = -1;
  for (int type = 0; type < kMonsterKindCount && both < 0; ++type) {
    const uint32_t flags = GetMonsterDefinition(type).flags;
    // Masks the flags down to the multiplier bits and compares for equality, so a kind with a
    // third multiplier bit would not match.
    if ((flags & kMonsterFlagsBreathMultiplier) ==
        (kMonsterFlagBreathTimes2 | kMonsterFlagBreathTimes6)) {
      both = type;
    }
  }
  if (both < 0) {
    // No kind carries both bits: the rule is still the lowest bit's.
    for (int type = 0; type < kMonsterKindCount; ++type) {
      const uint32_t flags = GetMonsterDefinition(type).flags & kMonsterFlagsBreathMultiplier;
      if (flags == 0) continue;
      // Isolates the lowest set bit: for binary 10100 the complement plus one ends in 01100, and
      // the AND leaves 00100. The type is unsigned, so the addition is well defined.
      const uint32_t lowest = flags & (~flags + 1);
      // The factors skip 5 and 7, and the final 8 is what remains when none of the bits tested
      // before it is the lowest.
      const int expected = lowest == kMonsterFlagBreathTimes1   ? 1
                           : lowest == kMonsterFlagBreathTimes2 ? 2
                           : lowest == kMonsterFlagBreathTimes3 ? 3
                           : lowest == kMonsterFlagBreathTimes4 ? 4
                           : lowest == kMonsterFlagBreathTimes6 ? 6
                                                                : 8;
      EXPECT_EQ(GetMonsterBreathMultiplier(Put(25, 5, type)), expected) << type;
    }
    // No kind was found, so the variable still holds -1 and must not reach Put below.
    return;
  }
  // With the bits for 2 and 6 both set the answer is 2: the factors are neither added nor
  // multiplied, and the larger does not win.
  EXPECT_EQ(GetMonsterBreathMultiplier(Put(25, 5, both)), 2);
}

// Every breather of the table and every boss breath code is known to every
// lookup its breath asks, and every missile names an item kind: a gap
// would stop the game in play.
TEST_F(MonsterRangedTest, EveryBreatherAndThrowerIsCompleteInTheTables) {
  int breathers = 0;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    Monster probe;
    probe.type = type;
    if (MonsterTypeHasAbility(type, kMonsterAbilityMissiles) != 0) {
      const int item = GetMonsterAbilityValue(&probe, kMonsterAbilityMissiles);
      // The value is used as an index of an item kind, so both ends of the range are checked.
      EXPECT_TRUE(item >= 0 && item < kItemKindCount) << "kind " << type << " throws " << item;
    }
    if (!Breathes(type)) continue;
    ++breathers;
    // Unlike the probe, this one stands on the map in the PC's sight, as the texts that name the
    // breather take sight into account.
    Monster* monster = Put(25, 5, type);
    const bool varying = MonsterTypeHasAbility(type, kMonsterAbilityVaryingBreath) != 0;
    EXPECT_GE(GetMonsterBreathMultiplier(monster), 1);
    // Its spores are checked by name and by the colour effect for element 0, and the remaining
    // lookups are skipped for it.
    if (type == kFungoidSporecaster) {
      EXPECT_EQ(GetMonsterBreathName(monster, type), "a cloud of spores");
      EXPECT_EQ(GetElementEffectColors(monster, 0).effect, 23);
      continue;
    }
    EXPECT_FALSE(GetMonsterBreathEffectWord(monster).empty()) << type;
    EXPECT_FALSE(GetMonsterBreathDeathText(monster).empty()) << type;
    if (varying) {
      // No expectation is needed: a missing colour entry stops the program, so returning from the
      // call is the check. A varying breath is tried with four damage kinds in turn.
      for (int kind : {6, 0, 4, 5}) GetElementEffectColors(monster, kind);
    } else {
      EXPECT_FALSE(GetMonsterBreathName(monster, type).empty()) << type;
      // These two are left out of the colour lookup by damage kind, but the name, effect word and
      // death text above are still checked for them.
      if (type != kGorgon && type != kMultiHeadedChaosDragon) {
        GetElementEffectColors(monster, GetMonsterBreathDamageKind(monster));
      }
    }
  }
  // Keeps the loop from passing with nothing checked, should the ability lookup stop recognising
  // breathers.
  EXPECT_GT(breathers, 40);
  for (int record = 0; record < kBossCount; ++record) {
    // Covers code 62 too, which the test of the four boss breaths leaves out. The boss's kind may
    // breathe by itself here.
    for (int code = 58; code <= 62; ++code) {
      if (CountBossRecordAbility(record, code) == 0) continue;
      Monster* monster = Put(25, 5, BossMonsterTable[record].type);
      monster->boss_index = record;
      EXPECT_FALSE(GetMonsterBreathEffectWord(monster).empty());
      EXPECT_FALSE(GetMonsterBreathDeathText(monster).empty());
      GetElementEffectColors(monster, GetMonsterBreathDamageKind(monster));
    }
  }
}

TEST_F(MonsterRangedTest, UnknownBreathersAndElementsStopTheProgram) {
  Monster* goblin = Put(25, 5, kGoblin);
  // A death test runs its statement in a child process, so the goblin is still usable for the next
  // line. The text is a regular expression, hence the escaped brackets; the 0 in it is the
  // goblin's type number.
  EXPECT_DEATH(GetMonsterBreathName(goblin, kGoblin), "Unknown monster breath type \\(0\\) \\[DMBT\\]");
  EXPECT_DEATH(GetMonsterBreathDeathText(goblin), "\\[BDC\\]");
  EXPECT_DEATH(GetElementEffectColors(goblin, 3), "No effect color defined for monster type 0");
}

// ---- Breath on the PC ---------------------------------------------------------------------

TEST_F(MonsterRangedTest, ARedDragonBurnsThePCAndWritesTheEnding) {
  const int before = Game.Vitals.hitPoints;
  const std::string text = Breathe(kRedDragon, 25, 5, true);
  EXPECT_TRUE(Contains(text, "The red dragon breathes fire at you!")) << text;
  const size_t at = text.find("You are burned for ");
  // Must stop the test here: npos + 19 would wrap round to 18, and the number would be read from
  // an unrelated place.
  ASSERT_NE(at, std::string::npos) << text;
  // The phrase searched for is 19 characters long, so the substring starts at the first digit, and
  // stoi stops at the space after the number.
  const int shown = std::stoi(text.substr(at + 19));
  EXPECT_EQ(before - Game.Vitals.hitPoints, shown);
  EXPECT_TRUE(Contains(text, "damage!"));
  // The ending is written by the hit itself; the test does not wait for the PC to die.
  EXPECT_EQ(GetEndingDescription(), "was scorched by a red dragon");
}

TEST_F(MonsterRangedTest, AMissedBreathFliesOnBehindThePC) {
  // One roll in twenty hits whatever the odds: the first miss tells.
  bool missed = false;
  for (int k = 0; k < 100 && !missed; ++k) {
    Put(21, 5, kGoblin);
    const int before = Game.Vitals.hitPoints;
    const std::string text = Breathe(kRedDragon, 25, 5, false);
    // A changed value means the lucky roll hit in spite of the -10000, so this try says nothing
    // about a miss and the next one starts with a new goblin and dragon.
    if (Game.Vitals.hitPoints != before) continue;
    missed = true;
    EXPECT_TRUE(Contains(text, "The goblin dodges the fire.") || Contains(text, "The goblin evades the fire."))
        << text;
  }
  // Without this the test would pass even if none of the 100 tries had missed and nothing had been
  // compared.
  EXPECT_TRUE(missed);
}

TEST_F(MonsterRangedTest, ABreathWithinHalfThePVDoesNoHarmButGasStillPetrifies) {
  WearThickArmour();
  Monster* dragon = Put(25, 5, kRedDragon);
  // Pushes the damage down to its minimum of 1, while the to-hit bonus makes sure that the breath
  // arrives; the armour then has to absorb it.
  dragon->damage_bonus = -10000;
  dragon->to_hit_bonus = 10000;
  GetCapturedMessages();
  MonsterBreathAttack(dragon, kWest);
  EXPECT_TRUE(Contains(Messages(), "You are not harmed.")) << Messages();

  AddPCIntrinsics(kPetrificationResistance);
  // Stands between the dragon and the PC and breathes west, so the dragon left at (25, 5) is out
  // of its path.
  Monster* gorgon = Put(23, 5, kGorgon);
  gorgon->damage_bonus = -10000;
  gorgon->to_hit_bonus = 10000;
  MonsterBreathAttack(gorgon, kWest);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "breathes petrification gas at you!")) << text;
  // The gas is judged apart from the damage: the same harmless breath still reaches the resistance
  // check.
  EXPECT_TRUE(Contains(text, "The gas cloud does not seem to have any effects!")) << text;
  EXPECT_GT(Game.Vitals.hitPoints, 0);

  RemovePCIntrinsics(kPetrificationResistance);
  // The same gorgon breathes again and only the resistance has changed, so the different outcome
  // is due to it alone.
  MonsterBreathAttack(gorgon, kWest);
  text = Messages();
  EXPECT_TRUE(Contains(text, "You petrify!")) << text;
  // Petrification takes all hit points at once, although the damage of this breath lies within
  // half the PV.
  EXPECT_EQ(Game.Vitals.hitPoints, 0);
  EXPECT_EQ(GetEndingDescription(), "was petrified by a gorgon");
}

TEST_F(MonsterRangedTest, TheChaosDragonCorruptsThePC) {
  const int64_t before = GetCorruptionPoints();
  const std::string text = Breathe(kMultiHeadedChaosDragon, 25, 5, true);
  EXPECT_TRUE(Contains(text, "You feel corrupted!")) << text;
  EXPECT_GT(GetCorruptionPoints(), before);
}

TEST_F(MonsterRangedTest, TheSofteningOptionHalvesOnlyTheFirstBreath) {
  // A damage bonus far above the dragon's dice: the share of it that gets
  // through tells the softening.
  constexpr int kBonus = 1500;
  // Raises the maximum from 5000 to 10000 to match the hit points set before each breath, leaving
  // room for 1500 times the multiplier.
  Game.Vitals.hitPointBonus += 5000;
  int multiplier = 1;
  auto loss = [&multiplier](int option, bool first) {
    Game.GameOptions[kGameOptionLuck] = option;
    Game.Vitals.hitPoints = 10000;
    Monster* dragon = Put(25, 5, kRedDragon);
    dragon->to_hit_bonus = 10000;
    dragon->damage_bonus = kBonus;
    multiplier = GetMonsterBreathMultiplier(dragon);
    // Stands in for a dragon that has breathed before. Each call puts a new dragon, so the bit is
    // clear unless it is set here.
    if (!first) dragon->extra_flags |= kSoftenedBreath;
    MonsterBreathAttack(dragon, kWest);
    // After the breath the bit is set if an option is on or if it was set already; with option 0 a
    // first breath leaves it clear.
    EXPECT_EQ(dragon->extra_flags & kSoftenedBreath,
              option != 0 || !first ? kSoftenedBreath : 0u);
    return 10000 - Game.Vitals.hitPoints;
  };
  // The share in per cent of a plain breath, within the dice's few per cent.
  const int plain = loss(0, true);
  // Shows that the breath landed and that the bonus was multiplied. It also keeps the division in
  // the share from being one by zero.
  ASSERT_GT(plain, kBonus * multiplier / 2);
  auto share = [plain](int lost) { return 100.0 * lost / plain; };
  // If a plain breath takes 6000, option 1 lets about 3000 through the first time and 5400
  // afterwards; option 2 lets about 2000 and then 4800 through. The margin of 4 is for the dice.
  EXPECT_NEAR(share(loss(1, true)), 50, 4);
  EXPECT_NEAR(share(loss(1, false)), 90, 4);
  EXPECT_NEAR(share(loss(2, true)), 33, 4);
  EXPECT_NEAR(share(loss(2, false)), 80, 4);
  // Game is global, so the option is put back by hand.
  Game.GameOptions[kGameOptionLuck] = 0;
}

// ---- The path -----------------------------------------------------------------------------

TEST_F(MonsterRangedTest, LightningBouncesOffWallsAndOtherBreathsStopThere) {
  // Away from the PC: a wall two squares east of the breather, a goblin
  // behind it that only a bounced breath reaches.
  ChangeTile(24, 3, kTileWall);
  Monster* goblin = Put(21, 3, kGoblin);
  // The goblin is meant to dodge: its message proves that the bolt came back past the breather at
  // (22, 3), and it stays alive for the second breath.
  goblin->dv_bonus = 1000;
  std::string text = Breathe(kBlueDragon, 22, 3, false, kEast);
  EXPECT_TRUE(Contains(text, "The bolt bounces!")) << text;
  EXPECT_TRUE(Contains(text, "The goblin dodges") || Contains(text, "The goblin evades")) << text;
  text = Breathe(kRedDragon, 22, 3, false, kEast);
  EXPECT_FALSE(Contains(text, "bounces")) << text;
  // The fire ends at the wall on (24, 3) and so never gets back to the goblin; any message
  // starting with its name would show a bounce.
  EXPECT_FALSE(Contains(text, "The goblin ")) << text;
}

TEST_F(MonsterRangedTest, FireMeltsIceAndColdFreezesWater) {
  ChangeTile(23, 5, kTileIce);
  // The breath misses the PC, yet the ground on its way changes: the square at 23 lies between the
  // breather and the PC.
  std::string text = Breathe(kRedDragon, 25, 5, false);
  EXPECT_TRUE(Contains(text, "The ice melts away.")) << text;
  EXPECT_EQ(GetTile(23, 5), kTileWater);
  // Depends on the breath before it, since the water frozen here is the ice that the red dragon
  // has just melted.
  text = Breathe(kWhiteDragon, 25, 5, false);
  EXPECT_TRUE(Contains(text, "Some water is frozen!")) << text;
  EXPECT_EQ(GetTile(23, 5), kTileIce);
}

TEST_F(MonsterRangedTest, AMonsterOnThePathIsAnnihilated) {
  Monster* goblin = Put(23, 5, kGoblin, 1);
  // With one hit point and this penalty the goblin can neither dodge nor survive.
  goblin->dv_bonus = -1000;
  // Kept because the goblin is deleted by the breath; afterwards it can be looked up by serial but
  // not through its pointer.
  const int serial = goblin->serial;
  const std::string text = Breathe(kRedDragon, 25, 5, true);
  EXPECT_TRUE(Contains(text, "The goblin is hit by the fire and annihilated.")) << text;
  EXPECT_EQ(FindMonsterBySerial(serial), nullptr);
  // The attack must reset the global attacker when it ends, even when it has killed a monster on
  // the way.
  EXPECT_EQ(Game.CurrentAttackerSerial, 0);
}

TEST_F(MonsterRangedTest, FireFizzlesInTheSnowStormOnlyWhereThePCSeesIt) {
  SetLevelKind(kLevelKindIceCastleFirst);
  // The storm is a precondition: without it the fire would simply burn the PC and the checks below
  // would say nothing.
  ASSERT_TRUE(IsSnowStormLevel());
  const int before = Game.Vitals.hitPoints;
  std::string text = Breathe(kRedDragon, 25, 5, true);
  EXPECT_TRUE(Contains(text, "The red dragon coughs up a cloud of smoke but nothing else. It seems to "
                        "be pretty surprised!"))
      << text;
  EXPECT_EQ(Game.Vitals.hitPoints, before);
  AddPCBlindness(50);
  UpdateView();
  text = Breathe(kRedDragon, 25, 5, true);
  EXPECT_FALSE(Contains(text, "coughs")) << text;
  // The same level and the same storm, but the blinded PC does not see the fire, so it is not put
  // out and does its damage. The earlier value still serves, as the first breath took nothing.
  EXPECT_LT(Game.Vitals.hitPoints, before);
}

TEST_F(MonsterRangedTest, ABreathAtAMonsterGoneEarlierInTheTurnIsNotMade) {
  Monster* dragon = Put(25, 5, kRedDragon);
  // A serial that no monster here bears, as if the target had died before the breather's turn
  // came.
  dragon->minor_target = 999999;
  GetCapturedMessages();
  EXPECT_FALSE(MonsterBreathAttack(dragon, kWest));
  EXPECT_EQ(Messages(), "");
}

// ---- Missiles -----------------------------------------------------------------------------

TEST_F(MonsterRangedTest, AShooterWoundsThePCAndWritesTheEnding) {
  const int kind = MissileKind(IsAmmunition);
  bool wounded = false;
  bool missed = false;
  for (int k = 0; k < 200 && !(wounded && missed); ++k) {
    Monster* shooter = Put(25, 5, kind);
    // Even tries are made to hit and odd ones to miss, so the loop soon sees both outcomes and
    // ends early.
    shooter->to_hit_bonus = k % 2 == 0 ? 10000 : -10000;
    Game.Vitals.hitPoints = 5000;
    GetCapturedMessages();
    ASSERT_TRUE(MonsterMissileAttack(shooter));
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, " shoots ") && Contains(text, " at you!")) << text;
    // Set for each shot, whether it hits or not.
    EXPECT_NE(shooter->flags & kMonsterShotMissiles, 0u);
    if (Contains(text, "The attack misses.")) missed = true;
    const size_t at = text.find("You are wounded for ");
    if (at == std::string::npos && !Contains(text, "You are critically wounded for ")) continue;
    wounded = true;
    // Searches for the short " for ", five characters long, so that the ordinary and the critical
    // wording are read by the same line.
    const size_t number = text.find(" for ") + 5;
    EXPECT_EQ(5000 - Game.Vitals.hitPoints, std::stoi(text.substr(number))) << text;
    EXPECT_TRUE(Contains(GetEndingDescription(), "was shot by ")) << GetEndingDescription();
  }
  EXPECT_TRUE(wounded);
  EXPECT_TRUE(missed);
}

TEST_F(MonsterRangedTest, AThrowerOfItsOnlyItemThrowsNoMore) {
  const int kind = MissileKind(IsThrownItem);
  Monster* thrower = Put(25, 5, kind);
  thrower->to_hit_bonus = 10000;
  GetCapturedMessages();
  ASSERT_TRUE(MonsterMissileAttack(thrower));
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, " throws ") && Contains(text, " at you!")) << text;
  // A single throw uses the item up, whether or not it hits.
  EXPECT_NE(thrower->flags & kMonsterMissileUsedUp, 0u);
  // The ending is compared only after a wound; its wording differs from the "was shot by" of a
  // shooter.
  if (Contains(text, "You are wounded")) {
    const std::string ending = GetEndingDescription();
    EXPECT_TRUE(Contains(ending, "was killed by a ") && Contains(ending, " thrown by ")) << ending;
  }
}

TEST_F(MonsterRangedTest, AnUnseenThrowerIsSomeone) {
  const int kind = MissileKind(IsAmmunition);
  Monster* shooter = Put(25, 5, kind);
  AddPCBlindness(50);
  UpdateView();
  GetCapturedMessages();
  ASSERT_TRUE(MonsterMissileAttack(shooter));
  // Neither the shooter nor the missile is named when the PC cannot see the shooter. The text
  // comes before the hit is decided, so no to-hit bonus is forced.
  EXPECT_TRUE(Contains(Messages(), "Someone shoots something at you!")) << Messages();
}

TEST_F(MonsterRangedTest, AnArcherLetsAMissilePassToAMonsterBehind) {
  Game.Identity.classIndex = kArcher;
  Game.Attributes.base[kDexterity] = 99;
  const int kind = MissileKind(IsAmmunition);
  bool passed = false;
  for (int k = 0; k < 50 && !passed; ++k) {
    // Goblin, PC and shooter share row 5 at 17, 20 and 25, so a missile that the PC lets by flies
    // on towards the goblin.
    Monster* goblin = Put(17, 5, kGoblin);
    Monster* shooter = Put(25, 5, kind);
    shooter->to_hit_bonus = 10000;
    const int hp = goblin->hit_points;
    Game.Vitals.hitPoints = 5000;
    GetCapturedMessages();
    MonsterMissileAttack(shooter);
    const std::string text = Messages();
    // Looked up afresh because the missile may have killed the goblin, and the earlier pointer
    // would then be invalid.
    const Monster* after = GetMonsterAt(17, 5);
    // Counts as passed when the PC is unhurt and the goblin is dead, wounded or named in a
    // message. Letting a missile by is a matter of chance, hence up to 50 shots.
    passed = Game.Vitals.hitPoints == 5000 &&
             (after == nullptr || after->hit_points < hp || Contains(text, "The goblin is "));
  }
  EXPECT_TRUE(passed);
}

TEST_F(MonsterRangedTest, AMissileAtAMonsterGoneEarlierInTheTurnIsNotShot) {
  const int kind = MissileKind(IsAmmunition);
  Monster* goblin = Put(15, 5, kGoblin);
  Monster* shooter = Put(25, 5, kind);
  // The serial has to be read before the goblin is deleted on the next line; from then on it
  // refers to no monster.
  shooter->minor_target = goblin->serial;
  DeleteMonsterAt(15, 5);
  GetCapturedMessages();
  EXPECT_FALSE(MonsterMissileAttack(shooter));
  EXPECT_EQ(Messages(), "");
  // A shot that is not made must not mark the shooter as having used its missiles.
  EXPECT_EQ(shooter->flags & kMonsterShotMissiles, 0u);
}

TEST_F(MonsterRangedTest, AMissileAtAMonsterMayKillItAndPayTheShooter) {
  const int kind = MissileKind(IsAmmunition);
  bool killed = false;
  for (int k = 0; k < 100 && !killed; ++k) {
    // Row 3 keeps the line of fire clear of the PC on row 5.
    Monster* goblin = Put(19, 3, kGoblin, 1);
    goblin->dv_bonus = -1000;
    const int serial = goblin->serial;
    Monster* shooter = Put(25, 3, kind);
    shooter->to_hit_bonus = 10000;
    shooter->minor_target = serial;
    const int64_t experience = shooter->experience;
    GetCapturedMessages();
    ASSERT_TRUE(MonsterMissileAttack(shooter));
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "shoots") && Contains(text, "at the goblin.")) << text;
    // A goblin that survives is replaced on the next try; the kill message and the gain in
    // experience are checked only for the shot that removes it.
    if (FindMonsterBySerial(serial) == nullptr) {
      killed = true;
      EXPECT_TRUE(Contains(text, "The goblin is killed!")) << text;
      EXPECT_GT(shooter->experience, experience);
    }
  }
  EXPECT_TRUE(killed);
}

// ---- The monster turn ----------------------------------------------------------------------

TEST_F(MonsterRangedTest, ADragonsTurnBreathesAtThePCInLine) {
  bool breathed = false;
  for (int k = 0; k < 300 && !breathed; ++k) {
    Monster* dragon = Put(24, 5, kRedDragon);
    // Gives the dragon plenty of energy for its turn. What it does is left to the turn itself, so
    // many turns may pass before it breathes.
    dragon->energy = 1000;
    Game.Vitals.hitPoints = 5000;
    GetCapturedMessages();
    const int serial = dragon->serial;
    MonsterTurn(dragon);
    breathed = Contains(Messages(), "breathes fire at you!");
    // The dragon may have moved during its turn, so it is found by serial and deleted where it now
    // stands; otherwise dragons would gather in the room.
    if (Monster* moved = FindMonsterBySerial(serial)) DeleteMonsterAt(moved->x, moved->y);
  }
  EXPECT_TRUE(breathed);
}

}  // namespace
}  // namespace varn::test
