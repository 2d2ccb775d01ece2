/*
 * Checks the table of monster kinds and the look-ups built on it. Two tests compare a line for
 * each kind with a stored record, and others pin whole rows, value ranges and the exact kinds that
 * carry a given bit, which KindsWith collects. The rest cover the rules for plurals, cries,
 * descriptions, name order and size chances. The last tests hand damaged copies of the table to
 * its checker and ask for types outside it, which must end the program. The real table is only
 * read; a test that needs a fault makes it in a copy.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "monsters/monster_definition.h"
#include "tests/support/death_test.h"
#include "tests/support/patterns.h"
#include "tests/support/recorded_lines.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// The kinds that the boss records are made from.
const std::set<int> kBossKinds = {
    0, 4, 5, 6, 7, 9, 14, 15, 17, 23, 28, 29, 31, 32, 33, 34, 35, 37, 38, 39, 42, 44, 45, 50, 51,
    53, 55, 60, 61, 62, 66, 67, 69, 73, 75, 81, 83, 88, 94, 106, 110, 113, 114, 125, 126, 132,
    133, 134, 135, 137, 138, 146, 179, 182, 185, 186, 191, 192, 198, 201, 202, 209, 210, 212, 213,
    214, 217, 229, 247, 248, 256, 258, 261, 263, 276, 305, 310, 311, 313, 315, 323, 324, 339, 342,
    343, 344, 348, 349, 351, 355, 357, 358, 395, 397, 398, 401, 403, 404, 405, 410,
};

// The member pointer chooses which word of the definition to test. A kind is taken if it has at
// least one bit of the mask, so an empty result for a mask of several bits proves that none of
// them is in use.
std::set<int> KindsWith(uint32_t MonsterDefinition::*word, uint32_t mask) {
  std::set<int> kinds;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if ((MonsterDefinitionTable[type].*word & mask) != 0) kinds.insert(type);
  }
  return kinds;
}

int BitCount(uint32_t word) { return __builtin_popcount(word); }

// Empty text is turned away first, because front and back may not be called on it. The range 32 to
// 126 then bars line breaks, tabs and anything beyond plain ASCII.
bool IsWellFormedText(std::string_view text) {
  if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c < 127; });
}

// Every kind by its number, which saves and the game's other tables store:
// a kind is appended, never inserted, and no kind's line changes by
// accident. Beside the name, the marks the game's draws and meals follow.
TEST(MonsterKindsRecord, EveryKindKeepsItsNumberNameAndMarks) {
  // This stops the test on a wrong size, because the loop below indexes the table up to
  // kMonsterKindCount.
  ASSERT_EQ(MonsterDefinitionTable.size(), static_cast<size_t>(kMonsterKindCount));
  std::vector<std::string> lines;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = MonsterDefinitionTable[type];
    std::string marks;
    // The first mark is led in by a colon and later ones by a comma, so the goblin's line begins
    // "0 goblin: random, corpse". A kind with no marks leaves just its number and name.
    auto mark = [&marks](bool has, const char* name) {
      if (has) marks += std::string(marks.empty() ? ": " : ", ") + name;
    };
    mark(kind.frequency > 0, "random");
    mark(kind.corpse_chance > 0, "corpse");
    mark((kind.flags & kMonsterFlagHumanoid) != 0, "humanoid");
    mark((kind.traits & kMonsterTraitHeavyBody) != 0, "heavy body");
    // The number leads the line, so a kind inserted in the middle would change the lines of all
    // kinds after it, not just add one.
    lines.push_back(Format("%d ", type) + std::string(kind.name) + marks);
  }
  test::ExpectRecord("monster_kinds",
                     "Every monster kind as MonsterKindsRecord.EveryKindKeepsItsNumberNameAndMarks\n"
                     "lists it: its number, its name, and whether it is drawn at random\n"
                     "(frequency above 0), leaves corpses, is humanoid, has a heavy body.",
                     lines);
}

// The plural the game writes for two or more of a kind (the kill list of
// the game summary and log, the monster memory, the arrivals), so that a
// misspelt one shows in review beside its name.
TEST(MonsterPluralsRecord, EveryKindsPluralIsAsRecorded) {
  std::vector<std::string> lines;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    // The goblin's line, for example, reads "0 goblin: goblins".
    lines.push_back(Format("%d ", type) + GetMonsterTypeName(type) + ": " + GetMonsterTypePlural(type));
  }
  test::ExpectRecord("monster_plurals",
                     "Every monster kind as MonsterPluralsRecord.EveryKindsPluralIsAsRecorded\n"
                     "lists it: its number, its name, and the plural the game writes for\n"
                     "two or more of it.",
                     lines);
}

// Comparing rows member by member shows a value that has slipped into a neighbouring column, which
// the range checks could let through when both columns accept it.
TEST(MonsterTable, TellingRowsMatchFieldByField) {
  const MonsterDefinition& goblin = MonsterDefinitionTable[0];
  EXPECT_EQ(goblin.name, "goblin");
  // A lone "!" asks for the regular plural; the look-up turns it into "goblins".
  EXPECT_EQ(goblin.plural, "!");
  EXPECT_EQ(goblin.glyph, 'g');
  EXPECT_EQ(goblin.alignment, kMonsterChaotic);
  EXPECT_EQ(goblin.dv, 10);
  EXPECT_EQ(goblin.pv, 0);
  EXPECT_EQ(goblin.hit_dice, 1);
  EXPECT_EQ(goblin.hit_point_bonus, -1);
  EXPECT_EQ(goblin.attacks, 1);
  EXPECT_EQ(goblin.to_hit, -1);
  EXPECT_EQ(goblin.damage, "1d6+0");
  EXPECT_EQ(goblin.size, 1);
  EXPECT_EQ(goblin.perseverance, 8);
  EXPECT_EQ(goblin.aggression, 8);
  EXPECT_EQ(goblin.level, 1);
  EXPECT_EQ(goblin.frequency, 1500);
  EXPECT_EQ(goblin.color, 9);
  EXPECT_EQ(goblin.flags, 0x8u);
  EXPECT_EQ(goblin.traits, 0x101u);
  EXPECT_EQ(goblin.speed, 100);
  EXPECT_EQ(goblin.gender_rule, 4);
  EXPECT_EQ(goblin.spells_1, 0u);
  EXPECT_EQ(goblin.spells_2, 0u);
  EXPECT_EQ(goblin.abilities, 0u);
  EXPECT_EQ(goblin.behaviour, 0u);
  EXPECT_EQ(goblin.special_defenses, 0u);
  EXPECT_EQ(goblin.ability_power, 0);
  EXPECT_EQ(goblin.ability_value, 0);
  EXPECT_EQ(goblin.magic_resistance, 0);
  EXPECT_EQ(goblin.cry_kind, 6);
  EXPECT_EQ(goblin.regeneration_interval, 50);
  EXPECT_EQ(goblin.corpse_chance, 15);
  // One '#' parts two variants of the text. The test of variants by serial splits this same
  // description in two and relies on it.
  EXPECT_EQ(std::count(goblin.description.begin(), goblin.description.end(), '#'), 1);

  const MonsterDefinition& orc = MonsterDefinitionTable[1];
  EXPECT_EQ(orc.name, "orc");
  EXPECT_EQ(orc.plural, "!");
  EXPECT_EQ(orc.glyph, 'o');
  EXPECT_EQ(orc.alignment, kMonsterChaotic);
  EXPECT_EQ(orc.dv, 10);
  EXPECT_EQ(orc.pv, 0);
  EXPECT_EQ(orc.hit_dice, 1);
  EXPECT_EQ(orc.hit_point_bonus, 1);
  EXPECT_EQ(orc.attacks, 1);
  EXPECT_EQ(orc.to_hit, 0);
  EXPECT_EQ(orc.damage, "1d8+0");
  EXPECT_EQ(orc.size, 2);
  EXPECT_EQ(orc.perseverance, 8);
  EXPECT_EQ(orc.aggression, 8);
  EXPECT_EQ(orc.level, 1);
  EXPECT_EQ(orc.frequency, 1500);
  EXPECT_EQ(orc.color, 10);
  EXPECT_EQ(orc.flags, 0x40008u);
  EXPECT_EQ(orc.traits, 0x84u);
  EXPECT_EQ(orc.speed, 100);
  EXPECT_EQ(orc.gender_rule, 4);
  EXPECT_EQ(orc.spells_1, 0u);
  EXPECT_EQ(orc.spells_2, 0u);
  EXPECT_EQ(orc.abilities, 0x800000u);
  EXPECT_EQ(orc.behaviour, 0u);
  EXPECT_EQ(orc.special_defenses, 0x800000u);
  EXPECT_EQ(orc.ability_power, 10);
  // For a kind that shoots, this value is the number of the missile's item kind, so it has to move
  // along if the item table is renumbered.
  EXPECT_EQ(orc.ability_value, 367);
  EXPECT_EQ(orc.magic_resistance, 0);
  EXPECT_EQ(orc.cry_kind, 16);
  EXPECT_EQ(orc.regeneration_interval, 40);
  EXPECT_EQ(orc.corpse_chance, 20);

  const MonsterDefinition& shopkeeper = MonsterDefinitionTable[84];
  EXPECT_EQ(shopkeeper.name, "shopkeeper");
  EXPECT_EQ(shopkeeper.alignment, kMonsterNeutral);
  EXPECT_EQ(shopkeeper.dv, 16);
  EXPECT_EQ(shopkeeper.pv, 20);
  EXPECT_EQ(shopkeeper.hit_dice, 30);
  EXPECT_EQ(shopkeeper.hit_point_bonus, 100);
  EXPECT_EQ(shopkeeper.attacks, 3);
  EXPECT_EQ(shopkeeper.to_hit, 6);
  EXPECT_EQ(shopkeeper.damage, "3d6+18");
  EXPECT_EQ(shopkeeper.size, 2);
  EXPECT_EQ(shopkeeper.perseverance, 1000);
  EXPECT_EQ(shopkeeper.aggression, 1000);
  EXPECT_EQ(shopkeeper.level, 15);
  // A frequency of 0 keeps the shopkeeper out of the random draws.
  EXPECT_EQ(shopkeeper.frequency, 0);
  EXPECT_EQ(shopkeeper.color, 7);
  EXPECT_EQ(shopkeeper.flags, 0x200008u);
  EXPECT_EQ(shopkeeper.traits, 0x820u);
  EXPECT_EQ(shopkeeper.speed, 140);
  EXPECT_EQ(shopkeeper.gender_rule, 0);
  EXPECT_EQ(shopkeeper.abilities, 0x800000u);
  EXPECT_EQ(shopkeeper.special_defenses, 0x800001u);
  EXPECT_EQ(shopkeeper.ability_power, 5);
  EXPECT_EQ(shopkeeper.ability_value, 37);
  EXPECT_EQ(shopkeeper.magic_resistance, 96);
  EXPECT_EQ(shopkeeper.cry_kind, 16);
  EXPECT_EQ(shopkeeper.regeneration_interval, 3);
  EXPECT_EQ(shopkeeper.corpse_chance, 0);

  const MonsterDefinition& slime = MonsterDefinitionTable[200];
  EXPECT_EQ(slime.name, "green slime");
  EXPECT_EQ(slime.alignment, kMonsterNeutral);
  EXPECT_EQ(slime.dv, 10);
  EXPECT_EQ(slime.pv, 0);
  EXPECT_EQ(slime.hit_dice, 3);
  // The bonus may be left off: "2d4" is as valid here as the orc's "1d8+0".
  EXPECT_EQ(slime.damage, "2d4");
  EXPECT_EQ(slime.level, 5);
  EXPECT_EQ(slime.frequency, 250);
  EXPECT_EQ(slime.color, 2);
  // The top bit of the word is in use here, so the flags have to stay an unsigned 32-bit type.
  EXPECT_EQ(slime.flags, 0x80000800u);
  EXPECT_EQ(slime.traits, 0x40u);
  EXPECT_EQ(slime.abilities, 0x440000u);
  EXPECT_EQ(slime.special_defenses, 0x8000u);
  EXPECT_EQ(slime.ability_power, 3);
  EXPECT_EQ(slime.ability_value, 55);
  EXPECT_EQ(slime.cry_kind, 0);
  EXPECT_EQ(slime.regeneration_interval, 20);
  EXPECT_EQ(slime.corpse_chance, 0);
}

TEST(MonsterTable, EveryFieldLiesWithinItsRange) {
  // Size, frequency and gender rule take only listed values, so they are looked up in sets; a size
  // of 3 or a frequency of 300 would pass a plain range check.
  const std::set<int> sizes = {0, 1, 2, 4, 8};
  const std::set<int> frequencies = {0, 20, 100, 250, 500, 1000, 1500};
  const std::set<int> gender_rules = {0, 1, 2, 4, 5};
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = MonsterDefinitionTable[type];
    SCOPED_TRACE("type " + std::to_string(type) + " " + std::string(kind.name));
    // The bang is a sign only when it stands alone. A plural such as "!wolves" fails, since it
    // would be neither the sign nor a text of its own.
    EXPECT_TRUE(kind.plural.empty() || kind.plural == "!" || kind.plural.front() != '!');
    EXPECT_TRUE(kind.glyph > 32 && kind.glyph < 127);
    EXPECT_TRUE(kind.alignment >= 0 && kind.alignment <= 2);
    EXPECT_TRUE(kind.dv >= 3 && kind.dv <= 500);
    EXPECT_TRUE(kind.pv >= 0 && kind.pv <= 200);
    EXPECT_TRUE(kind.hit_dice >= 0 && kind.hit_dice <= 200);
    EXPECT_TRUE(kind.hit_point_bonus >= -4 && kind.hit_point_bonus <= 10000);
    EXPECT_TRUE(kind.attacks >= 1 && kind.attacks <= 8);
    EXPECT_TRUE(kind.to_hit >= -18 && kind.to_hit <= 200);
    // Both numbers of the dice must start with a digit other than 0, so "2d4" and "3d6+18" match
    // while "0d6" and "1d" do not.
    EXPECT_TRUE(test::MatchesWhole(std::string(kind.damage), "[1-9][0-9]*d[1-9][0-9]*([+-][0-9]+)?"))
        << kind.damage;
    EXPECT_TRUE(sizes.count(kind.size));
    EXPECT_TRUE(kind.perseverance >= 1 && kind.perseverance <= 5000);
    EXPECT_TRUE(kind.aggression >= 1 && kind.aggression <= 5000);
    EXPECT_TRUE(kind.level >= 1 && kind.level <= 50);
    EXPECT_TRUE(frequencies.count(kind.frequency));
    EXPECT_TRUE((kind.color >= 0 && kind.color <= 15) || kind.color == kMonsterColorShimmering);
    EXPECT_TRUE(kind.speed >= 40 && kind.speed <= 1500);
    EXPECT_TRUE(gender_rules.count(kind.gender_rule));
    EXPECT_EQ(kind.spells_1 & ~kMonsterSpellsAll, 0u);
    // The packed power and range have to fit into the low ten bits of the word.
    EXPECT_EQ(kind.spells_2 & ~0x3ffu, 0u);
    // The spells and their data come together or not at all: spells without data fail just as data
    // without spells does.
    EXPECT_EQ(kind.spells_1 != 0, kind.spells_2 != 0) << "a caster has power and range";
    EXPECT_EQ(kind.behaviour & ~0x3fu, 0u);
    EXPECT_TRUE(kind.magic_resistance >= 0 && kind.magic_resistance <= 500);
    EXPECT_TRUE(kind.cry_kind >= 0 && kind.cry_kind < kMonsterCryKindCount);
    // Zero is shut out; -1 is the one value below 1 that a kind may have.
    EXPECT_TRUE(kind.regeneration_interval == -1 || kind.regeneration_interval >= 1);
    EXPECT_TRUE(kind.corpse_chance >= 0 && kind.corpse_chance <= 100);
  }
}

// Whole sets are compared, so a bit that turns up on one kind too many fails just as one that has
// gone missing. The order in which a set is written does not matter.
TEST(MonsterTable, CountedAndNamedBitsSitOnExactlyTheirKinds) {
  const auto flags = &MonsterDefinition::flags;
  const auto traits = &MonsterDefinition::traits;
  const auto abilities = &MonsterDefinition::abilities;
  const auto defenses = &MonsterDefinition::special_defenses;
  EXPECT_EQ(KindsWith(flags, kMonsterFlagHeavySteps), (std::set<int>{211, 238, 239, 396}));
  EXPECT_EQ(KindsWith(traits, kMonsterTraitHoldsGround),
            (std::set<int>{300, 302, 390, 442, 308, 309, 317, 319, 377, 378, 414}));
  EXPECT_EQ(KindsWith(traits, kMonsterTraitRooted), std::set<int>{414});
  EXPECT_EQ(KindsWith(traits, kMonsterTraitNeverReturnsHome), std::set<int>{109});
  EXPECT_TRUE(KindsWith(flags, kMonsterFlagUnused).empty());
  // Both unused bits go into one mask; the empty result covers each of them.
  EXPECT_TRUE(KindsWith(traits, kMonsterTraitUnused1000 | kMonsterTraitUnused4000).empty());
  EXPECT_TRUE(KindsWith(defenses, kMonsterDefenseAcidVulnerable).empty());
  EXPECT_EQ(KindsWith(abilities, kMonsterAbilityImitates), (std::set<int>{45, 202, 397}));
  EXPECT_EQ(KindsWith(abilities, kMonsterAbilityDeadlyWail), std::set<int>{58});
  EXPECT_EQ(KindsWith(abilities, kMonsterAbilitySwarms), (std::set<int>{432, 433, 434, 435}));
  EXPECT_EQ(KindsWith(abilities, kMonsterAbilityAlluringSong), (std::set<int>{68, 82, 88}));
  EXPECT_EQ(KindsWith(abilities, kMonsterAbilityDeadlyAura), (std::set<int>{426, 428}));
  // Only these summoners have a kind of help to call.
  EXPECT_EQ(KindsWith(abilities, kMonsterAbilitySummonsHelp),
            (std::set<int>{64,  81,  82,  112, 165, 180, 181, 182, 191, 192, 201, 209, 210,
                           216, 219, 220, 221, 223, 295, 373, 395, 405, 406, 428, 436, 461}));
  EXPECT_EQ(KindsWith(abilities, kMonsterAbilityVaryingBreath),
            (std::set<int>{88, 241, 242, 243, 244, 246, 362, 378}));
  EXPECT_EQ(KindsWith(defenses, kMonsterDefenseReflectsBolts),
            (std::set<int>{174, 403, 414, 448, 449, 450, 451, 452, 453}));
  EXPECT_EQ(KindsWith(defenses, kMonsterDefenseEarthquakeProof),
            (std::set<int>{36, 171, 172, 173, 174, 251, 266, 449, 450, 451, 452, 453, 454, 455}));
  EXPECT_EQ(KindsWith(flags, kMonsterFlagWaterBound),
            (std::set<int>{288, 289, 290, 291, 292, 293}));
  // Here only the presence of the bit is checked: other kinds may be elemental too.
  for (int vortex = 398; vortex <= 401; ++vortex) {
    EXPECT_NE(MonsterDefinitionTable[vortex].flags & kMonsterFlagElemental, 0u) << vortex;
  }
  EXPECT_EQ(KindsWith(defenses, kMonsterDefenseParalyticSkin), (std::set<int>{195, 333, 386}));
  EXPECT_EQ(MonsterDefinitionTable[195].ability_power, 30);
  EXPECT_EQ(MonsterDefinitionTable[333].ability_power, 40);
  EXPECT_EQ(MonsterDefinitionTable[386].ability_power, 100);
  // The kobold shaman casts shock bolts of power 3 at range 3.
  EXPECT_EQ(MonsterDefinitionTable[14].spells_1, kMonsterSpellShockBolt);
  // The spell word equals that one bit exactly, so the shaman has no second spell, and
  // MonsterSpellData packs power and range in the way the table stores them.
  EXPECT_EQ(MonsterDefinitionTable[14].spells_2, MonsterSpellData(3, 3));
  for (int type = 0; type < kMonsterKindCount; ++type) {
    // Exactly one intelligence bit must be set: a kind with none and a kind with two both fail.
    EXPECT_EQ(BitCount(MonsterDefinitionTable[type].traits & kMonsterTraitsIntelligence), 1)
        << "type " << type;
  }
}

// The ability bits only work together with other members of the same row, so this test goes
// through the kinds and checks that each ability has the numbers it needs.
TEST(MonsterTable, BreathersAndShootersCarryWhatTheirAttacksRead) {
  // The kinds whose breath the breath tables name, plus the varying breathers.
  const std::set<int> breathers = {
      39,  140, 144, 148, 152, 206, 390, 56,  63,  64,  69,  79,  138, 142, 146, 150, 166, 167,
      168, 169, 170, 234, 264, 281, 302, 473, 60,  88,  94,  159, 267, 286, 287, 290, 291, 139,
      143, 147, 151, 163, 164, 253, 265, 377, 141, 145, 149, 153, 216, 425, 362, 421, 427, 449,
      450, 451, 452, 453, 459, 241, 242, 243, 244, 246, 378};
  EXPECT_EQ(KindsWith(&MonsterDefinition::abilities, kMonsterAbilityBreath), breathers);
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = MonsterDefinitionTable[type];
    SCOPED_TRACE("type " + std::to_string(type));
    // A deadly aura counts as breathing here although kinds such as 426 are not in the set above:
    // it needs a multiplier and a range as well.
    bool breathes =
        (kind.abilities & (kMonsterAbilitiesBreathing | kMonsterAbilityDeadlyAura)) != 0;
    // This holds in both directions, so a multiplier on a kind that neither breathes nor has an
    // aura is a fault too.
    EXPECT_EQ(breathes, (kind.flags & kMonsterFlagsBreathMultiplier) != 0);
    // The range is asked for in one direction only, because kinds that shoot carry range flags
    // without breathing.
    if (breathes) {
      EXPECT_NE(kind.flags & kMonsterFlagsRange, 0u);
    }
    if (kind.abilities & kMonsterAbilityBreath) {
      EXPECT_GE(kind.ability_power, 1);
    }
    if (kind.abilities & kMonsterAbilityMissiles) {
      EXPECT_NE(kind.flags & kMonsterFlagsRange, 0u);
      // Item kind 0 is not accepted, and the upper bound keeps the value inside the item table.
      // The orc's 367 is such a value.
      EXPECT_TRUE(kind.ability_value > 0 && kind.ability_value < kItemKindCount) << "a missile item kind";
    }
    // Touches and songs roll against their power; thieves, summoners and
    // breeders against their value.
    uint32_t powered = kMonsterAbilityPoison | kMonsterAbilityParalysingTouch |
                       kMonsterAbilityStrengthDrain | kMonsterAbilitySleepTouch |
                       kMonsterAbilitySlowingTouch | kMonsterAbilityCorruptingTouch |
                       kMonsterAbilityAgeingTouch | kMonsterAbilityConfusingTouch |
                       kMonsterAbilityTeleports | kMonsterAbilityAlluringSong |
                       kMonsterAbilitySpinsWebs | kMonsterAbilityImitates | kMonsterAbilitySwarms;
    // One bit out of the mask is enough to require a power. Poison and the paralysing touch stand
    // in both masks, so those kinds need a power and a value.
    if (kind.abilities & powered) {
      EXPECT_GE(kind.ability_power, 1);
    }
    uint32_t valued = kMonsterAbilityThief | kMonsterAbilitySummonsHelp |
                      kMonsterAbilitiesDuplicating | kMonsterAbilityHealthDrain |
                      kMonsterAbilityPoison | kMonsterAbilityParalysingTouch;
    if (kind.abilities & valued) {
      EXPECT_GE(kind.ability_value, 1);
    }
    if (kind.behaviour & (kMonsterBehaviourBuildsTraps | kMonsterBehaviourDisarmsTraps |
                          kMonsterBehaviourBuildsWalls)) {
      // Building and disarming ask for a power of at least 2, where the touches above make do with
      // 1.
      EXPECT_GE(kind.ability_power, 2);
    }
  }
}

TEST(MonsterTable, UniqueKindsAreNeitherRandomNorBosses) {
  std::set<int> uniques = KindsWith(&MonsterDefinition::special_defenses, kMonsterDefenseUnique);
  // These kinds are named outright, so the loop below cannot pass merely because the set came out
  // empty.
  for (int type : {160, 165, 170, 174, 320, 373, 379, 430}) EXPECT_TRUE(uniques.count(type));
  for (int type : uniques) {
    EXPECT_EQ(MonsterDefinitionTable[type].frequency, 0) << "type " << type;
    // No kind may be on both lists: a unique kind does not also serve as the model for a boss
    // record.
    EXPECT_FALSE(kBossKinds.count(type)) << "type " << type;
  }
  // Kind 84, the shopkeeper, has frequency 0 as well, but being left out of the draws does not
  // make a kind unique.
  EXPECT_FALSE(uniques.count(84));
}

TEST(MonsterTable, EveryDangerLevelHasKindsToDraw) {
  for (int level = 1; level <= 50; ++level) {
    int kinds = 0;
    for (const MonsterDefinition& kind : MonsterDefinitionTable) {
      // Kinds bound to water do not count, so a level that offered nothing else would fail.
      if (kind.level == level && kind.frequency > 0 && !(kind.flags & kMonsterFlagWaterBound)) {
        ++kinds;
      }
    }
    EXPECT_GE(kinds, 1) << "danger level " << level;
  }
  int first_level = 0;
  for (const MonsterDefinition& kind : MonsterDefinitionTable) {
    // The goblin and the orc are two of the five or more kinds required on level 1.
    if (kind.level == 1 && kind.frequency > 0) ++first_level;
  }
  EXPECT_GE(first_level, 5) << "the first dungeon level draws only from level 1";
}

TEST(MonsterTable, DescriptionsAreOwnAndWellFormed) {
  std::set<std::string_view> seen;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = MonsterDefinitionTable[type];
    SCOPED_TRACE("type " + std::to_string(type));
    // The insertion reports false when the same text has been seen before, which shows up a
    // description copied from another kind.
    EXPECT_TRUE(seen.insert(kind.description).second) << "a description of its own";
    EXPECT_FALSE(kind.description.empty());
    for (std::string_view text : {kind.description, kind.female_description}) {
      // The female text is optional and is passed over when missing; the ordinary one has already
      // been required above.
      if (text.empty()) continue;
      // Three separators make four variants at most.
      EXPECT_LE(std::count(text.begin(), text.end(), '#'), 3);
      size_t start = 0;
      while (true) {
        size_t end = text.find('#', start);
        // At the last variant the length is npos, and substr then takes all that is left. For
        // "one#two" the first pass cuts 3 characters from 0, the second the rest from 4.
        std::string_view variant = text.substr(start, end == std::string_view::npos ? end : end - start);
        EXPECT_TRUE(IsWellFormedText(variant)) << variant;
        EXPECT_TRUE(variant.back() == '.' || variant.back() == '!' || variant.back() == '"' ||
                    variant.back() == '?')
            << variant;
        if (end == std::string_view::npos) break;
        start = end + 1;
      }
    }
  }
}

TEST(MonsterDefinition, PluralFollowsTheBangRule) {
  EXPECT_EQ(GetMonsterTypePlural(kGoblin), "goblins");
  // An irregular plural is written out in the table and returned as it stands; the bang rule alone
  // would give "dwarfs".
  EXPECT_EQ(GetMonsterTypePlural(kDwarfMonster), "dwarves");
  EXPECT_EQ(GetMonsterTypePlural(kSnakeFromBeyond), "Snake from Beyond");
  EXPECT_EQ(GetMonsterTypeName(kShopkeeper), "shopkeeper");
  EXPECT_EQ(GetMonsterTypeGlyph(kGoblin), 'g');
  EXPECT_EQ(GetMonsterTypeAlignment(kVillageElder), kMonsterLawful);
  EXPECT_EQ(GetMonsterTypeLevel(200), 5);
  EXPECT_EQ(GetMonsterTypeSize(kOrcMonster), kMonsterSizeMedium);
  // The result is the bits that were asked for and found, not a plain yes or no: asked for
  // missiles and poison, the orc answers with the missile bit alone.
  EXPECT_EQ(MonsterTypeHasAbility(kOrcMonster, kMonsterAbilityMissiles | kMonsterAbilityPoison),
            kMonsterAbilityMissiles);
  EXPECT_EQ(GetMonsterTypeAbilityValue(kOrcMonster), 367);
}

TEST(MonsterDefinition, CriesGiveTheirNounsAndVerbs) {
  // The row number is the cry kind, so the order matters and the table needs a row for each kind
  // up to kMonsterCryKindCount. Nouns and verbs are listed apart because one does not give the
  // other: a "whinny" goes with "cries out".
  const char* const expected[][2] = {
      {"hiss", "hisses"},     {"yelp", "yelps"},
      {"growl", "growls"},    {"moan", "moans"},
      {"unearthly wail", "wails"}, {"bark", "barks"},
      {"scream", "screams"},  {"yell", "yells"},
      {"cough", "coughs"},    {"gurgle", "gurgles"},
      {"thundering roar", "roars"}, {"high-pitched screech", "screeches"},
      {"squeak", "squeaks"},  {"yowl", "yowls"},
      {"spit", "spits"},      {"croak", "croaks"},
      {"grunt", "grunts"},    {"buzz", "buzzes"},
      {"howl", "howls"},      {"hurumph", "hurumphs"},
      {"snicker", "snickers"}, {"whinny", "cries out"},
      {"babbling", "babbles"}, {"song", "sings"},
      {"whisper", "whispers"}, {"mumble", "mumbles"}};
  for (int cry = 0; cry < kMonsterCryKindCount; ++cry) {
    EXPECT_EQ(GetMonsterCryNoun(cry), expected[cry][0]);
    EXPECT_EQ(GetMonsterCryVerb(cry), expected[cry][1]);
  }
  // The goblin's cry kind is 6, and row 6 above is "scream".
  EXPECT_EQ(GetMonsterTypeSoundNoun(kGoblin), "scream");
  EXPECT_EQ(GetMonsterTypeSoundVerb(kDornBeast), "hurumphs");
}

// The variant is the serial modulo the number of variants. With the goblin's two, serial 1 gives
// the second and 42 the first.
TEST(MonsterDefinition, DescriptionVariantFollowsTheSerial) {
  std::string goblin(MonsterDefinitionTable[0].description);
  std::string first = goblin.substr(0, goblin.find('#'));
  std::string second = goblin.substr(goblin.find('#') + 1);
  EXPECT_EQ(FormatMonsterTypeDescription(kGoblin, 0, 0), first);
  EXPECT_EQ(FormatMonsterTypeDescription(kGoblin, 0, 1), second);
  EXPECT_EQ(FormatMonsterTypeDescription(kGoblin, 0, 42), first);
  // In C++ the remainder of -1 by 2 is -1, so a negative serial needs a rule of its own: it gets
  // the first variant.
  EXPECT_EQ(FormatMonsterTypeDescription(kGoblin, 0, -1), first);
  // Four variants and serial 7 leave 3, counted from 0, hence "four"; three variants and serial 4
  // leave 1, hence "two".
  EXPECT_EQ(SelectDescriptionVariant("one#two#three#four", 7), "four");
  EXPECT_EQ(SelectDescriptionVariant("one#two#three", 4), "two");
  EXPECT_EQ(SelectDescriptionVariant("only one", 3), "only one");
  // A female goblin is described by the female text, which has one variant.
  EXPECT_EQ(FormatMonsterTypeDescription(kGoblin, 1, 1), MonsterDefinitionTable[0].female_description);
}

TEST(MonsterDefinition, DescriptionsFallBackInTheirOrder) {
  // The large bat has no female description.
  EXPECT_EQ(GetMonsterTypeFemaleDescription(2), kMissingMonsterDescription);
  EXPECT_EQ(GetMonsterTypeAnyDescription(2), MonsterDefinitionTable[2].description);
  EXPECT_EQ(GetMonsterTypeDescription(2), MonsterDefinitionTable[2].description);
  // When both texts exist this look-up prefers the female one; the bat above gets the ordinary one
  // for want of it.
  EXPECT_EQ(GetMonsterTypeAnyDescription(kGoblin), MonsterDefinitionTable[0].female_description);
  std::string bat(MonsterDefinitionTable[2].description);
  // A female bat is described by the ordinary text, and the choice by serial still applies to it:
  // serial 0 takes the part before the first '#'.
  EXPECT_EQ(FormatMonsterTypeDescription(2, 1, 0), bat.substr(0, bat.find('#')));
}

TEST(MonsterDefinition, DwarfTypesAreTheDwarvenKinds) {
  const std::set<int> special = {95, 96, 98, 100, 101, 102, 130, 306, 331, 356, 437, 438, 439};
  for (int type = 0; type < kMonsterKindCount; ++type) {
    EXPECT_EQ(IsSpecialDwarfType(type), special.count(type) == 1) << type;
    // The wider test adds just two kinds to the special ones, the common dwarf and the female
    // dwarf. A new dwarven kind has to be entered in the set above.
    EXPECT_EQ(IsDwarfType(type), special.count(type) == 1 || type == kDwarfMonster || type == kFemaleDwarf) << type;
  }
}

TEST(MonsterDefinition, TypeNamesCompareBytewise) {
  EXPECT_LT(CompareMonsterTypeNames(kGoblin, kOrcMonster), 0);     // goblin, orc
  EXPECT_GT(CompareMonsterTypeNames(kOrcMonster, kGoblin), 0);
  // Two different types can compare as equal because only the names count, so a result of 0 does
  // not mean the same type.
  EXPECT_EQ(CompareMonsterTypeNames(kArchmage, kCowledArchmage), 0);  // the two archmages
  // The names part at the fifth letter, where 'f' comes before 'v'.
  EXPECT_LT(CompareMonsterTypeNames(kDwarfMonster, kDwarvenChild), 0);    // dwarf before dwarven child
  EXPECT_LT(CompareMonsterTypeNames(kElderChaosGod, kAncientDwarf), 0);  // upper case before lower case
}

TEST(MonsterDefinition, SizeChanceGrowsWithTheSizeClass) {
  SeedRandomFromTime();  // the test seed
  // At 50 per cent, 4000 rolls have a standard error of about 0.8 points, so the tolerance of 4
  // points is some five times that.
  const int rolls = 4000;
  // Size 3 is not a size in the table; the last case shows that such a value gets the same 50 per
  // cent as size 2.
  const struct {
    int size;
    int per_cent;
  } cases[] = {{0, 10}, {1, 25}, {2, 50}, {4, 75}, {8, 95}, {3, 50}};
  for (const auto& c : cases) {
    int hits = 0;
    for (int i = 0; i < rolls; ++i) hits += RollSizeClassChance(c.size) ? 1 : 0;
    EXPECT_NEAR(hits * 100.0 / rolls, c.per_cent, 4.0) << "size " << c.size;
  }
}

TEST(MonsterDefinitionCheck, TheRealTablePasses) {
  EXPECT_EQ(FindMonsterDefinitionProblem(MonsterDefinitionTable), "");
  CheckMonsterDefinitionTable();  // returns instead of stopping the program
}

TEST(MonsterDefinitionCheck, BrokenCopiesNameTheirFault) {
  // The faults go into a copy, since other tests read the real table. The copy is filled afresh
  // before each one, so the checker meets a single fault at a time.
  std::vector<MonsterDefinition> copy(MonsterDefinitionTable.begin(), MonsterDefinitionTable.end());
  // Clearing the whole mask leaves the kind with no intelligence bit, whichever one it had.
  copy[7].traits &= ~kMonsterTraitsIntelligence;
  EXPECT_EQ(FindMonsterDefinitionProblem(copy), "No intelligence level for monster type 7.");

  copy.assign(MonsterDefinitionTable.begin(), MonsterDefinitionTable.end());
  // Kind 142 is a breather, so it must have a range. The message ends with the flags as they stand
  // after the clearing, which is why the expected text reads them from the copy.
  copy[142].flags &= ~kMonsterFlagsRange;
  EXPECT_EQ(FindMonsterDefinitionProblem(copy),
            "No attack range defined for monster type 142 (red dragon) (" +
                std::to_string(copy[142].flags) + ").");

  copy.assign(MonsterDefinitionTable.begin(), MonsterDefinitionTable.end());
  // Kind 426 has a deadly aura rather than a breath, so this also shows that the checker asks for
  // a multiplier there.
  copy[426].flags &= ~kMonsterFlagsBreathMultiplier;
  EXPECT_EQ(FindMonsterDefinitionProblem(copy),
            "Undefined breath damage multiplier for monster type 426 (frost salamander).");
}

// Look-ups by type stop the program for a type the table does not hold.
class MonsterDefinitionDeathTest : public testing::Test {
 protected:
  // The member home_ is constructed before SetUp runs, so the temporary home is there by the time
  // the folders are set up.
  void SetUp() override { SetUpUserFolders(); }
  test::TempHome home_;
};

using test::QuietFailure;

TEST_F(MonsterDefinitionDeathTest, LookUpOutsideTheTableIsFatal) {
  // The count is the first number past the last valid type. The QuietFailure temporary lives until
  // the end of the whole expression and so covers the look-up after the comma. The pattern is a
  // regular expression, hence LiteralPattern for the brackets in the message.
  EXPECT_EXIT((QuietFailure(), GetMonsterTypeName(kMonsterKindCount)), testing::ExitedWithCode(1),
              test::LiteralPattern(Format("Illegal monster type (%d) [GMTN].", kMonsterKindCount)));
  // A negative type must be caught as well, and the tag in the message differs from the one above,
  // so it tells which look-up failed.
  EXPECT_EXIT((QuietFailure(), GetMonsterTypePlural(-1)), testing::ExitedWithCode(1),
              "Illegal monster type \\(-1\\) \\[GMTP\\]\\.");
}

}  // namespace
}  // namespace varn
