/*
 * Works out what a monster is worth in experience and handles its growth in levels, reading the
 * live monster record, its kind's definition and the PC's current state. MonsterExperienceValue
 * adds bonuses measured in a unit taken from the monster's basic strength, then scales the sum,
 * and GetKillExperience turns the result into the award. The level functions all end in
 * RaiseMonsterLevels, which adds hit points and gained levels, so a monster that has grown is also
 * worth more through its maximum hit points. Speed and ability numbers come from small getters
 * that the value calculation uses too, with bosses supplying their own numbers where their codes
 * grant an ability. Nothing is cached, so a value can change between two calls when the PC or the
 * monster changes.
 */
#include "monsters/monster_experience.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

const MonsterDefinition& KindOf(const Monster* monster) {
  return GetMonsterDefinition(monster->type);
}

// The sides of the die of one gained level, by the PC's level.
int LevelDie() {
  // The PC's level sets the die, not the monster's: at PC level 5 a gained level is worth 1d3 hit
  // points, at 6 it is 1d4, and from 50 on 1d9.
  int level = PCLevel();
  if (level < 6) return 3;
  if (level <= 10) return 4;
  if (level <= 15) return 5;
  if (level <= 25) return 6;
  if (level <= 40) return 7;
  if (level <= 49) return 8;
  return 9;
}

// The level band of a boss's missiles: below 10, 10..19, 20..29, 30 and more.
int MissileBand(int level) { return std::clamp(level / 10, 0, 3); }

// A boss's number for an ability its codes grant; -1 when they grant none.
int BossAbilityValue(const Monster* monster, uint32_t mask) {
  // The -1 tells the caller to fall back on the kind's number, so a result of 0 or more counts as
  // an answer. The mask is compared for equality, so it must hold a single ability bit; a combined
  // mask matches nothing here.
  if (!IsBossMonster(monster)) return -1;
  auto code = [monster](int c) { return BossHasAbility(monster, c); };
  int level = GetBossLevel(monster);
  // The pieces join without a drop: level 5 gives 5, level 15 gives 10, level 30 gives 15 and
  // level 31 gives 16. Past 30 the strength grows by one for each level.
  if (mask == kMonsterAbilityPoison && code(7)) {
    if (level <= 5) return level;
    if (level <= 15) return (level - 5) / 2 + 5;
    if (level <= 30) return (level - 15) / 3 + 10;
    return level - 15;
  }
  if (mask == kMonsterAbilityParalysingTouch && code(8)) return level / 4 + 8;
  if (mask == kMonsterAbilitySlowingTouch && code(10)) return level + 10;
  if (mask == kMonsterAbilitySleepTouch && code(57)) return level / 3 + 10;
  if (mask == kMonsterAbilityConfusingTouch && code(17)) return level / 4 + 10;
  if (mask == kMonsterAbilitySummonsHelp && code(39)) return 5;
  if (mask == kMonsterAbilityDestroysItems && code(40)) return 5;
  if (mask == kMonsterAbilityAnnihilates && code(16)) return 2;
  // The tables share one index, the level band, so each needs four entries. The codes are tried in
  // a fixed order and the first one granted wins: a boss of level 25 with code 14 is in band 2 and
  // gets 524. Rocks are the same at every level.
  if (mask == kMonsterAbilityMissiles) {
    static constexpr int kArrows[] = {51, 523, 524, 525};
    static constexpr int kQuarrels[] = {68, 130, 151, 225};
    static constexpr int kBattleAxes[] = {5, 115, 136, 210};
    static constexpr int kSpears[] = {60, 129, 150, 224};
    int band = MissileBand(level);
    if (code(14)) return kArrows[band];
    if (code(13)) return kQuarrels[band];
    if (code(30)) return kBattleAxes[band];
    if (code(28)) return 53;  // rocks
    if (code(29)) return kSpears[band];
  }
  return -1;
}

}  // namespace

// ---- The experience value ------------------------------------------------------------------

int64_t MonsterExperienceValue(const Monster* m) {
  // The order of the steps matters. Additions come first and the multipliers late, so moving a
  // term across a halving or doubling changes its weight. Everything is computed in 64 bits
  // because the late multipliers stack.
  const MonsterDefinition& kind = KindOf(m);
  auto ability = [m](uint32_t mask) { return MonsterHasAbility(m, mask); };
  auto defense = [m](uint32_t mask) { return MonsterSpecialDefense(m, mask) != 0; };
  auto power = [m](uint32_t mask) { return static_cast<int64_t>(GetMonsterAbilityPower(m, mask)); };
  auto value = [m](uint32_t mask) { return static_cast<int64_t>(GetMonsterAbilityValue(m, mask)); };
  // A division by a power of 0 is left out: that term adds nothing.
  auto share = [](int64_t numerator, int64_t divisor) {
    return divisor == 0 ? int64_t{0} : numerator / divisor;
  };
  const int64_t pc_level = PCLevel();
  const int64_t level = m->level;
  const int64_t max_hp = m->max_hit_points;
  const int64_t max_damage = GetMonsterMaxDamage(m);
  const bool sees_invisible = PCHasIntrinsic(kSeeInvisible);

  // 1-3. The base and its unit.
  int64_t base =
      max_hp / 2 + 4 * static_cast<int64_t>(GetMonsterPV(m)) +
      std::max<int64_t>(0, GetMonsterDV(m) - 10) +
      static_cast<int64_t>(GetMonsterAttackCount(m)) * (GetMonsterMinDamage(m) + max_damage) +
      2 * (level - 1) + 2 * static_cast<int64_t>(kind.to_hit);
  // The floor keeps the base positive even when negative terms outweigh the rest, for instance the
  // level term of -2 at level 0.
  base = std::max<int64_t>(1, base);
  // Doubling here, before the unit is taken, also raises the later bonuses counted in units. A PC
  // who sees invisible gets no such increase.
  if (m->invisibility_timer != 0 && !sees_invisible) base *= 2;
  // The unit is a tenth of the base, rounded down but at least 1, so bonuses scale with the
  // monster. A base of 57 gives a unit of 5, and a bonus of 4 units then adds 20.
  const int64_t u = std::max<int64_t>(1, base / 10);
  int64_t total = base;

  // 4. Timers and behaviour.
  if (m->blessing_timer != 0) total += u;
  uint32_t behaviour = kind.behaviour;
  // Only one of the two bonuses is paid; a monster with both kinds of adjustment gets the 8 units
  // of the first.
  if ((behaviour & kMonsterBehaviourAdjustsPower) != 0 || (m->flags & kMonsterAdjustsToPC) != 0) {
    total += 8 * u;
  } else if ((behaviour & kMonsterBehaviourAdjustsPowerQuietly) != 0 ||
             (m->flags & kMonsterAdjustsToPCAlways) != 0) {
    total += 10 * u;
  }
  if ((behaviour & kMonsterBehaviourBuildsTraps) != 0) total += 2 * u;
  if ((behaviour & kMonsterBehaviourDisarmsTraps) != 0) total -= u >> 1;
  if ((behaviour & kMonsterBehaviourBuildsWalls) != 0)
    total += std::max<int64_t>(0, level - pc_level) + 10;
  if ((behaviour & kMonsterBehaviourCharges) != 0) total += 16 * u;
  if ((behaviour & kMonsterBehaviourTimid) != 0) total -= 4 * u;

  // 5. Special abilities.
  if (ability(kMonsterAbilityPoison)) {
    int64_t strength = value(kMonsterAbilityPoison);
    // The division is rounded down before the unit multiplies it. With strength 10, power 4 and a
    // unit of 5, 12 / 4 = 3 gives 15, which beats the strength. With power 0 the share is 0 and
    // the strength counts alone.
    total += std::max(strength, u * share(strength + 2, power(kMonsterAbilityPoison)));
  }
  if (ability(kMonsterAbilityAnnihilates)) total += 5 * u;
  if (ability(kMonsterAbilityDigs)) total += std::max<int64_t>(0, level - pc_level) + 5;
  if (ability(kMonsterAbilityParalysingTouch)) {
    total += level + power(kMonsterAbilityParalysingTouch) / 4;
  }
  if (ability(kMonsterAbilityAgeingTouch)) {
    int race = Game.Identity.race;
    // The PC's race decides how much ageing counts: 2 for the elves, 4 for dwarves and gnomes, 8
    // for the rest.
    int64_t factor = 8;
    if (race == kHighElf || race == kGrayElf || race == kDarkElf || race == kMistElf) {
      factor = 2;
    } else if (race == kDwarf || race == kGnome) {
      factor = 4;
    }
    total += factor * power(kMonsterAbilityAgeingTouch);
  }
  // The power is a divisor, so a larger power makes the breath worth less: unit 5, damage 8 and
  // power 10 add 4.
  if (ability(kMonsterAbilityBreath)) total += share(u * max_damage, power(kMonsterAbilityBreath));
  if (ability(kMonsterAbilityDeadlyAura)) {
    total += share(3 * u * max_damage, power(kMonsterAbilityDeadlyAura));
  }
  if (ability(kMonsterAbilityVaryingBreath)) total += 5 * u;
  if (ability(kMonsterAbilityImitates)) {
    // The PC's mana is subtracted from the power, so the difference can be negative; the floor
    // makes the ability add at least 1.
    total += std::max<int64_t>(1, 2 * (power(kMonsterAbilityImitates) - GetPCAttribute(kMana)));
  }
  if (ability(kMonsterAbilitySpinsWebs)) total += std::max<int64_t>(1, 2 * u);
  if ((kind.flags & kMonsterFlagConstruct) != 0) total += u;
  if (ability(kMonsterAbilitySlowingTouch)) total += 4 * level;
  if ((kind.flags & kMonsterFlagHumanoid) != 0) total += std::max<int64_t>(1, level - pc_level);
  if (ability(kMonsterAbilityAlluringSong)) total += 2 * u;
  if (ability(kMonsterAbilitySleepTouch)) {
    total += power(kMonsterAbilitySleepTouch) + value(kMonsterAbilitySleepTouch) / 4;
  }
  if (ability(kMonsterAbilityTeleports)) total += u;
  if (ability(kMonsterAbilityThief)) total += value(kMonsterAbilityThief) / 2;
  if (ability(kMonsterAbilitySummonsHelp)) total += 4 * u;
  if (ability(kMonsterAbilityStrengthDrain)) total += 2 * power(kMonsterAbilityStrengthDrain);
  if (ability(kMonsterAbilityHealthDrain)) total += 2 * value(kMonsterAbilityHealthDrain);
  if (defense(kMonsterDefenseDeathMagic)) total += u + 5;
  if (ability(kMonsterAbilityRegenerates)) {
    total += std::max<int64_t>(1, max_hp * power(kMonsterAbilityRegenerates) / 5);
  }
  if (ability(kMonsterAbilityIgnoresPV) || (m->flags & kMonsterIgnoresPV) != 0) total += 8 * u;

  // 6. Special defenses.
  if (defense(kMonsterDefensePassesRock)) total += 6 * u;
  if (defense(kMonsterDefenseReflectsBolts)) total += u;
  if (defense(kMonsterDefenseSwims)) total += u;
  if (defense(kMonsterDefenseFiery)) total += 2 * u;

  // 7. Corruption and regeneration.
  if (ability(kMonsterAbilityCorruptingTouch)) {
    total += u * std::max<int64_t>(1, power(kMonsterAbilityCorruptingTouch) / 4);
  }
  // A monster without regeneration (-1) earns nothing here.
  if (m->regeneration_interval >= 0 && m->regeneration_interval <= 9) {
    total += u * ((10 - m->regeneration_interval) >> 1);
  }

  // 8. Further defenses.
  if (defense(kMonsterDefenseSeesInvisible)) total += 2 * u;
  if (defense(kMonsterDefenseUnique)) total += 4 * u;
  if (defense(kMonsterDefenseAcidSkin)) total += 4 * u;
  if (defense(kMonsterDefenseParalyticSkin)) total += 8 * u;
  if (defense(kMonsterDefenseMimic)) total += 4 * u;
  if (defense(kMonsterDefenseEvadesTraps)) total += u;
  if (defense(kMonsterDefenseDrainsMana)) total += 5 * u;

  // 9. Sickness and confusion.
  if (ability(kMonsterAbilitySickness)) {
    // The floor of 20 also covers a power of 0, for which the share is 0.
    total += std::max<int64_t>(20, share(16 * u, power(kMonsterAbilitySickness)));
  }
  if (ability(kMonsterAbilityConfusingTouch)) {
    total += std::max<int64_t>(
        20, share(u * std::max<int64_t>(1, value(kMonsterAbilityConfusingTouch) / 3),
                  power(kMonsterAbilityConfusingTouch)));
  }

  // 10-11. The kind's attack range and breath multiplier: the first match
  // counts.
  static constexpr uint32_t kRangeBits[] = {0x2000,  0x4000,  0x8000,   0x10000, 0x20000,
                                            0x40000, 0x80000, 0x100000, 0x200000};
  static constexpr int kRangeUnits[] = {1, 2, 3, 4, 5, 6, 8, 10, 12};
  // The two tables are paired by index and run from the smallest bonus up, so a kind with several
  // of these bits gets the smallest. The break is what keeps the bonuses from adding up.
  for (size_t k = 0; k < std::size(kRangeBits); ++k) {
    if ((kind.flags & kRangeBits[k]) != 0) {
      total += kRangeUnits[k] * u;
      break;
    }
  }
  static constexpr uint32_t kMultiplierBits[] = {0x400000,  0x800000,  0x1000000,
                                                 0x2000000, 0x4000000, 0x8000000};
  static constexpr int kMultiplierUnits[] = {1, 2, 4, 8, 16, 32};
  for (size_t k = 0; k < std::size(kMultiplierBits); ++k) {
    if ((kind.flags & kMultiplierBits[k]) != 0) {
      total += kMultiplierUnits[k] * u;
      break;
    }
  }

  // 12. Immunities and other defenses.
  for (uint32_t immunity : {kMonsterDefenseFireImmune, kMonsterDefenseShockImmune,
                            kMonsterDefenseAcidImmune, kMonsterDefenseColdImmune}) {
    if (defense(immunity)) total += 4 * u;
  }
  if (defense(kMonsterDefenseKarmic)) total += 6 * u;
  if (defense(kMonsterDefensePetrificationImmune)) total += u;
  if (defense(kMonsterDefenseEarthquakeProof)) total += u;

  // 13. Missiles, disarming, seeing in the dark.
  if (ability(kMonsterAbilityMissiles)) total += max_damage;
  // The shift divides by 8: power 20 with a unit of 5 gives 100, which adds 12.
  if (ability(kMonsterAbilityDisarms)) total += (power(kMonsterAbilityDisarms) * u) >> 3;
  if (defense(kMonsterDefenseSeesInDark)) total += u;

  // 14. Vulnerabilities.
  int64_t vulnerability = 10;
  // Counted in tenths and applied only after the speed step. The four deductions sum to 9, so at
  // least one tenth of the value remains.
  if (defense(kMonsterDefenseFireVulnerable)) vulnerability -= 3;
  if (defense(kMonsterDefenseShockVulnerable)) vulnerability -= 3;
  if (defense(kMonsterDefenseColdVulnerable)) vulnerability -= 2;
  if (defense(kMonsterDefenseAcidVulnerable)) vulnerability -= 1;

  // 15. Dies when it hits.
  if (ability(kMonsterAbilityDiesWhenHitting)) total >>= 2;

  // 16. Traits.
  auto trait = [m](uint32_t mask) { return MonsterHasTrait(m, mask); };
  // Within each of the two else-if chains only the first matching trait counts; the single traits
  // after them add up freely. The divisions round toward zero, so a unit of 5 loses 1 for trait
  // 0x1, and a unit below 3 loses nothing.
  if (trait(0x1)) {
    total += u / (-3);
  } else if (trait(0x4)) {
    total += u / 3;
  } else if (trait(0x8)) {
    total += 2 * u / 3;
  } else if (trait(0x10)) {
    total += 4 * u / 3;
  } else if (trait(0x20)) {
    total += 2 * u;
  }
  if (trait(0x200)) {
    total += u / 2;
  } else if (trait(0x400)) {
    total += u;
  } else if (trait(0x800)) {
    total += 2 * u;
  }
  if (trait(0x1000)) total += u / 4;
  if (trait(0x2000)) total += u / 2;
  if (trait(0x10000)) total += u;
  if (trait(0x20000)) total += u / 4;

  // 17. Spells.
  auto spell = [m](uint32_t mask) { return MonsterHasSpell(m, mask); };
  if (spell(0x400)) total += u / 4;
  if (spell(0x800)) total += 2 * u;
  if (spell(0x1000)) total += u;
  if (spell(0x100000)) total += u / 2;
  if (spell(0x200000)) total += u;
  if (spell(0x400000)) total += u;
  if (spell(0x800000)) total += u / 2;
  if (spell(0x1000000)) total += u;
  if (spell(0x2000000)) total += 3 * u;
  // This spell adds value only against a PC who cannot see invisible, the same condition as for
  // the invisibility doubling of the base.
  if (spell(0x1) && !sees_invisible) total += u;
  if (spell(0x2)) total += u / 2;
  if (spell(0x4)) total += 2 * u;

  // 18-19. Slowness and magic resistance.
  if (m->slowness_timer != 0) total >>= 1;
  // The resistance works as a percentage on top: 200 with a resistance of 25 becomes 250.
  total += total * kind.magic_resistance / 100;

  // 20. Hit points.
  if (max_hp > 99) total *= 2;
  // The thresholds are cumulative, not alternatives: 100 hit points double the value once, 200
  // give a factor of 4, 400 of 8, 800 of 16 and 1600 of 32.
  if (max_hp > 199) total *= 2;
  if (max_hp >= 400) total *= 2;
  if (max_hp >= 800) total *= 2;
  if (max_hp >= 1600) total *= 2;

  // 21. The deadliest.
  if (ability(kMonsterAbilityDeadlyWail)) total *= 4;
  if (m->type == kGorgon || m->type == kDornBeast) total *= 2;  // the gorgon and the Dorn Beast
  if (ability(kMonsterAbilitySplits)) total *= 2;

  // 22. Speed, then the vulnerabilities.
  int64_t pc_speed = std::max(1, GetPCSpeed());
  // Multiplying before dividing keeps the precision. At equal speeds the value rises by a quarter,
  // 80 becoming 100, and the gain is capped at four times, reached when the monster is 3.2 times
  // as fast as the PC. Slowness counts here as well, since GetMonsterSpeed halves the speed of a
  // slowed monster. The floor on the PC's speed rules out a division by zero.
  total = std::min(4 * total, total * 5 * GetMonsterSpeed(m) / (4 * pc_speed));
  total = total * vulnerability / 10;

  // 23. Familiarity: every 30 kills of the kind lower the value.
  int64_t kills = std::max(0, GetMonsterTypeKillCount(m->type));
  // The first 29 kills cost nothing; from 30 the value is halved, from 60 divided by 3, and from
  // 90 by 4.
  total /= kills / 30 + 1;
  return std::max<int64_t>(1, total);
}

int64_t GetKillExperience(const Monster* monster) {
  // Fractions are dropped, so a value of 5 gives 6 and a value of 1 stays 1.
  return std::max<int64_t>(1, MonsterExperienceValue(monster) * 13 / 10);
}

int GetMonsterPowerLevel(const Monster* monster) {
  if (monster == nullptr) FatalError("Trying to determine the power level of a NULL monster.");
  // With 3 gained levels, level 10 and a kind of level 7 the result is 3 + 2 + 7 = 12.
  return monster->gained_levels + monster->level / 4 + KindOf(monster).level;
}

int GetMonsterEffectiveLevel(const Monster* monster) {
  // The power level without the kind's own level, so it measures only what this monster has gained
  // beyond its kind.
  return monster->gained_levels + monster->level / 4;
}

// ---- Levels -----------------------------------------------------------------------------

void RaiseMonsterLevels(Monster* monster, int levels) {
  // Each level is rolled separately, and the same roll goes to current and maximum hit points, so
  // a wounded monster stays wounded by the same amount. Only gained_levels counts up; the level
  // field is left alone. A count of 0 or less changes nothing.
  for (int k = 0; k < levels; ++k) {
    int roll = 1 + Random(LevelDie());
    monster->hit_points += roll;
    monster->max_hit_points += roll;
    ++monster->gained_levels;
  }
}

void EmpowerMonsterOnce(Monster* monster, int quiet) {
  RaiseMonsterLevels(monster, 1);
  if (quiet == 0 && CanPCSeeMonster(monster)) {
    PrintMessage("%s suddenly looks more powerful.", GetMonsterSubjectName(monster).c_str());
  }
}

void EmpowerMonster(Monster* monster, int levels, int quiet) {
  // All levels but the last are raised silently and the last goes through EmpowerMonsterOnce, so
  // the player reads at most one message. The count starts at 1: a call with 0 still raises one
  // level.
  RaiseMonsterLevels(monster, levels - 1);
  EmpowerMonsterOnce(monster, quiet);
}

void AdjustMonsterToPCLevel(Monster* monster) {
  // Level / 4 is left out here, unlike in GetMonsterPowerLevel. A kind of level 5 with 2 gained
  // levels facing a PC of level 12 gains 5. Afterwards the two are equal, so a repeated call does
  // nothing until the PC advances.
  int own = KindOf(monster).level + monster->gained_levels;
  if (own >= PCLevel()) return;
  int levels = PCLevel() - own;
  if ((monster->flags & kMonsterBoundServant) != 0) {
    // A bound servant gains at most 15 levels in one call, and none once it has 15 or more. With
    // 14 it can still gain 15, so this path can take it to 29.
    if (monster->gained_levels > 14) return;
    levels = std::min(levels, 15);
  }
  RaiseMonsterLevels(monster, levels);
  // Either the monster's own flag or its kind's behaviour silences the message. The behaviour is
  // recorded only when the message is shown, that is, when the PC could see the change.
  bool quietly = (monster->flags & kMonsterAdjustsToPCAlways) != 0 ||
                 MonsterHasBehaviour(monster, kMonsterBehaviourAdjustsPowerQuietly) != 0;
  if (!quietly && CanPCSeeMonster(monster)) {
    PrintMessage("%s seems to adjust to your power!", GetMonsterSubjectName(monster).c_str());
    RecordMonsterBehaviour(monster, 1);
  }
}

int GetMonsterExperienceGrade(const Monster* monster) {
  // The top grade depends on the type alone, so it is settled before any levels are counted.
  if (monster->type == kElderChaosGod) return 7;
  // Divides the level by 3, where the effective level divides it by 4. With 2 gained levels and
  // level 9 the sum is 5, which is grade 2.
  int experience = monster->gained_levels + monster->level / 3;
  if (experience == 0) return 0;
  if (experience > 40) return 6;
  if (experience > 30) return 5;
  if (experience > 20) return 4;
  if (experience > 9) return 3;
  if (experience > 4) return 2;
  return 1;
}

std::string DescribeMonsterExperience(const Monster* monster) {
  // Indexed directly by the grade, so the order and the eight entries must match grades 0 to 7.
  // Grade 0 yields an empty text.
  static constexpr const char* kTexts[] = {"",
                                           "Somewhat experienced.",
                                           "Moderately experienced.",
                                           "Experienced.",
                                           "Very experienced.",
                                           "Highly experienced.",
                                           "Extremely experienced.",
                                           "Ruzaz Zizozo appears to be nearly omnipotent."};
  return kTexts[GetMonsterExperienceGrade(monster)];
}

// ---- Speed and ability numbers ------------------------------------------------------------

int GetMonsterSpeed(const Monster* monster) {
  // Returns before the other adjustments, so neither its own speed change nor slowness affects
  // this monster; it keeps pace with the PC's current speed.
  if (monster->type == kUltimateDoppelganger) return std::max(1, GetPCSpeed());
  int speed = monster->speed + monster->speed_change;
  if (monster->type == kShopkeeper) {
    // The shopkeeper gets faster with depth, and doubly so on a level of this kind.
    speed +=
        CurrentLevelKind() == kLevelKindFlashyLights ? 2 * GetDungeonLevel() : GetDungeonLevel();
  }
  // Halved after the additions, so slowness also halves the speed change and the shopkeeper's
  // bonus: 80 + 20 gives 50.
  if (monster->slowness_timer != 0) speed /= 2;
  // The turn loop divides by it.
  return std::max(1, speed);
}

int GetMonsterAbilityValue(const Monster* monster, uint32_t mask) {
  int boss_value = BossAbilityValue(monster, mask);
  if (boss_value >= 0) return boss_value;
  // A kind has one ability number shared by its abilities, so the mask makes a difference only for
  // bosses.
  return KindOf(monster).ability_value;
}

int GetMonsterPoisonStrength(const Monster* monster) {
  // Callers must check for the poison ability first; asking about a monster without it is treated
  // as a fatal error, not as strength 0.
  if (!MonsterHasAbility(monster, kMonsterAbilityPoison)) {
    FatalError("Monster does not have a poison strength (#%d)", monster->type);
  }
  return GetMonsterAbilityValue(monster, kMonsterAbilityPoison);
}

}  // namespace varn
