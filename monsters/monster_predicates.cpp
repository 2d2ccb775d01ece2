// The reads of a live monster that add, to its kind's bits, what bosses and
// the monster's own flags grant: the four predicates through which all other
// code asks about flags, traits, special abilities and special defenses, and
// the kind accessors that take a monster.
#include <algorithm>

#include "character/player_character.h"
#include "core/failure.h"
#include "core/random.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"

namespace varn {

namespace {

constexpr int kGhostCry = kMonsterCryScreech;
// Any one of these codes grants the breath ability and the Range12 flag, and lets the boss level
// supply a breath multiplier. The order within the list does not matter.
constexpr int kBreathingBossCodes[] = {58, 59, 60, 62, 61};
// Any one of these grants the missile ability and, like the breath codes, the Range12 flag.
constexpr int kMissileBossCodes[] = {14, 13, 30, 28, 29};

const MonsterDefinition& KindOf(const Monster* monster) {
  return GetMonsterDefinition(monster->type);
}

template <size_t N>
bool HasAnyBossCode(const Monster* monster, const int (&codes)[N]) {
  return std::any_of(std::begin(codes), std::end(codes),
                     [monster](int code) { return BossHasAbility(monster, code); });
}

// The breath multipliers a breathing boss of level L may use: the smallest
// one callers find decides.
uint32_t BossBreathMultipliers(int level) {
  // Up to level 39 each higher band drops the lowest bit of the one before: five bits up to level
  // 4, four up to 9, and a single one from 30 to 39. From level 40 a different single bit takes
  // over.
  if (level <= 4) return 0x7c00000;
  if (level <= 9) return 0x7800000;
  if (level <= 19) return 0x7000000;
  if (level <= 29) return 0x6000000;
  if (level <= 39) return 0x4000000;
  return 0x8000000;
}

// The accessors that take a square go through this, so an empty square ends in the fatal message
// with its coordinates and not in a null read.
Monster* MonsterAtOrFatal(int x, int y, const char* message) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError(message, x, y);
  return monster;
}

}  // namespace

// Returns the matching bits, not a plain 1, so callers can tell which flag of a mask was found.
uint32_t MonsterHasFlag(const Monster* monster, uint32_t mask) {
  const MonsterDefinition& kind = KindOf(monster);
  // True only when the mask holds multiplier bits and nothing else. A mask mixed with other flags
  // never gets the boss's multiplier.
  bool asks_multiplier = mask != 0 && (mask & ~kMonsterFlagsBreathMultiplier) == 0;
  // The kind's own multiplier comes first; the boss level counts only if the kind has none of
  // those asked for. At level 15 the granted set is 0x7000000, so asking for 0x1000000 succeeds
  // while 0x800000 falls through and gives 0.
  if (asks_multiplier && (kind.flags & mask) == 0 && IsBossMonster(monster) &&
      HasAnyBossCode(monster, kBreathingBossCodes)) {
    uint32_t granted = mask & BossBreathMultipliers(GetBossLevel(monster));
    if (granted != 0) return granted;
  }
  if ((mask & kMonsterFlagRange12) != 0 && (HasAnyBossCode(monster, kMissileBossCodes) ||
                                            HasAnyBossCode(monster, kBreathingBossCodes))) {
    // Adds the range bit to whatever else the kind has of the mask, so a combined question loses
    // nothing.
    return (kind.flags & mask) | kMonsterFlagRange12;
  }
  return kind.flags & mask;
}

bool MonsterHasTrait(const Monster* monster, uint32_t mask) {
  const MonsterDefinition& kind = KindOf(monster);
  if ((mask & kMonsterTraitHeavyBody) != 0 && BossHasAbility(monster, 44)) return true;
  // Every boss is of intelligence 75 at least.
  if ((mask & kMonsterTraitIntelligence75) != 0 && IsBossMonster(monster) &&
      (kind.traits & (kMonsterTraitIntelligence75 | kMonsterTraitIntelligence90 |
                      kMonsterTraitIntelligence100)) == 0) {
    return true;
  }
  return (kind.traits & mask) != 0;
}

// A mask may name several abilities, and one that is present is enough. A failed roll does not end
// the search; the remaining grants are still tried.
bool MonsterHasAbility(const Monster* monster, uint32_t mask) {
  const MonsterDefinition& kind = KindOf(monster);
  bool drained = (monster->flags & kMonsterAbilitiesDrained) != 0;
  // Draining silences other monsters completely, before even the kind's own abilities are read.
  // The elder chaos god keeps those and loses only part of what is granted below.
  if (drained && monster->type != kElderChaosGod) return false;
  if ((kind.abilities & mask) != 0) return true;
  // While the chaos god's abilities are drained, the marked grants come
  // only one time in three.
  auto sometimes = [drained] { return !drained || Random(3) == 0; };
  auto asks = [mask](uint32_t bit) { return (mask & bit) != 0; };
  auto code = [monster](int c) { return BossHasAbility(monster, c); };
  // The second source of this ability is code 15 below, with its own roll: a drained god with both
  // succeeds in 1 - 2/3 * 2/3 = 5 of 9 cases.
  if (asks(kMonsterAbilityIgnoresPV) && (monster->flags & kMonsterIgnoresPV) != 0 && sometimes()) {
    return true;
  }
  if (asks(kMonsterAbilityRegenerates) && code(2)) return true;
  if (asks(kMonsterAbilityDigs) && code(6)) return true;
  if (asks(kMonsterAbilityPoison) && code(7)) return true;
  if (asks(kMonsterAbilityParalysingTouch) && code(8) && sometimes()) return true;
  // Not a roll like the others: while drained, this grant is off altogether.
  if (asks(kMonsterAbilityStrengthDrain) && code(9) && !drained) return true;
  if (asks(kMonsterAbilitySlowingTouch) && code(10) && sometimes()) return true;
  if (asks(kMonsterAbilitySickness) && code(12)) return true;
  if (asks(kMonsterAbilityIgnoresPV) && code(15) && sometimes()) return true;
  if (asks(kMonsterAbilityAnnihilates) && code(16) && sometimes()) return true;
  if (asks(kMonsterAbilityDisarms) && code(26)) return true;
  if (asks(kMonsterAbilityConfusingTouch) && code(17)) return true;
  if (asks(kMonsterAbilityAgeingTouch) && code(27) && sometimes()) return true;
  if (asks(kMonsterAbilityDestroysItems) && code(40)) return true;
  if (asks(kMonsterAbilityTeleports) && code(37)) return true;
  if (asks(kMonsterAbilitySleepTouch) && code(57) && sometimes()) return true;
  if (asks(kMonsterAbilitySummonsHelp) && code(39) && sometimes()) return true;
  if (asks(kMonsterAbilityBreath) && HasAnyBossCode(monster, kBreathingBossCodes)) return true;
  if (asks(kMonsterAbilityMissiles) && HasAnyBossCode(monster, kMissileBossCodes)) return true;
  // The special role grants the touch without any boss code.
  if (asks(kMonsterAbilityCorruptingTouch) && (code(5) || monster->special_role == 2)) return true;
  return false;
}

// Grants answer 1, whatever bit was asked for, while the kind's own defenses come back as mask
// bits. Compare the result with zero only.
uint32_t MonsterSpecialDefense(const Monster* monster, uint32_t mask) {
  if (monster == nullptr) FatalError("Illegal call to 'MonsterSpecialDefense' (%u).", mask);
  auto asks = [mask](uint32_t bit) { return (mask & bit) != 0; };
  auto code = [monster](int c) { return BossHasAbility(monster, c); };
  // Must stay ahead of the other tests: lost innocence overrides both the monster's innocent flag
  // and its kind. It answers 0 for the whole mask, even if other defenses were asked for with it.
  if (asks(kMonsterDefenseInnocent) && (monster->extra_flags & kMonsterLostInnocence) != 0) {
    return 0;
  }
  if (monster->group == 8 && asks(kMonsterDefenseSeesInDark | kMonsterDefenseEvadesTraps)) {
    return 1;
  }
  if (asks(kMonsterDefenseSeesInvisible) && (monster->flags & kMonsterSeesInvisible) != 0) {
    return 1;
  }
  if (asks(kMonsterDefenseUnique) && IsGhostMonster(monster)) return 1;
  if (asks(kMonsterDefenseInnocent) && (monster->flags & kMonsterInnocent) != 0) return 1;
  if ((asks(kMonsterDefensePassesRock) && code(18)) || (asks(kMonsterDefenseSwims) && code(19)) ||
      (asks(kMonsterDefenseFireImmune) && code(20)) ||
      (asks(kMonsterDefenseAcidImmune) && code(23)) ||
      (asks(kMonsterDefenseShockImmune) && code(21)) ||
      (asks(kMonsterDefenseColdImmune) && code(22)) ||
      (asks(kMonsterDefenseSeesInDark) && code(24)) ||
      (asks(kMonsterDefenseSeesInvisible) && (code(25) || monster->boss_index == 116)) ||
      (asks(kMonsterDefenseAcidSkin) && code(32)) ||
      (asks(kMonsterDefenseEvadesTraps) && code(36)) || (asks(kMonsterDefenseKarmic) && code(41))) {
    return 1;
  }
  return KindOf(monster).special_defenses & mask;
}

// Reads the kind alone; neither boss codes nor the monster's own flags add to it.
uint32_t MonsterHasBehaviour(const Monster* monster, uint32_t mask) {
  return KindOf(monster).behaviour & mask;
}

signed char GetMonsterGlyph(const Monster* monster) { return GetMonsterTypeGlyph(monster->type); }

// The monster's own flags override its kind, and lawful wins if both are set.
int GetMonsterAlignment(const Monster* monster) {
  if ((monster->flags & kMonsterCountsLawful) != 0) return kMonsterLawful;
  if ((monster->flags & kMonsterCountsNeutral) != 0) return kMonsterNeutral;
  return KindOf(monster).alignment;
}

int GetMonsterSize(const Monster* monster) { return KindOf(monster).size; }

int GetMonsterSizeAt(int x, int y) {
  return GetMonsterSize(MonsterAtOrFatal(x, y, "No monster with any size at (%d, %d)."));
}

int GetMonsterPerseverance(const Monster* monster) { return KindOf(monster).perseverance; }

int GetMonsterPerseveranceAt(int x, int y) {
  return GetMonsterPerseverance(
      MonsterAtOrFatal(x, y, "No monster with any perseverance at (%d, %d)."));
}

int GetMonsterAggressionAt(int x, int y) {
  // Scaled by ten: a stored aggression of 3 is returned as 30.
  return KindOf(MonsterAtOrFatal(x, y, "No aggressive monster at (%d, %d).")).aggression * 10;
}

int GetMonsterHitDiceAt(int x, int y) {
  return KindOf(MonsterAtOrFatal(x, y, "No monster with any hit dice at (%d, %d).")).hit_dice;
}

int GetMonsterDefinitionPower(const Monster* monster) { return KindOf(monster).ability_power; }
int GetMonsterDefinitionValue(const Monster* monster) { return KindOf(monster).ability_value; }

int GetMonsterDefensePower(const Monster* monster, uint32_t mask) {
  int power = KindOf(monster).ability_power;
  // A positive power of the kind wins whatever the mask. Otherwise a boss with acid skin from code
  // 32 gets one by level, for example 25 / 10 + 3 = 5 at level 25.
  if (power > 0) return power;
  if ((mask & kMonsterDefenseAcidSkin) != 0 && BossHasAbility(monster, 32)) {
    return GetBossLevel(monster) / 10 + 3;
  }
  return power;
}

std::string GetMonsterSoundNoun(const Monster* monster) {
  // A ghost screeches whatever its kind's cry is; the verb below makes the same choice, so that
  // noun and verb agree.
  return GetMonsterCryNoun(IsGhostMonster(monster) ? kGhostCry : KindOf(monster).cry_kind);
}

std::string GetMonsterSoundVerb(const Monster* monster) {
  return GetMonsterCryVerb(IsGhostMonster(monster) ? kGhostCry : KindOf(monster).cry_kind);
}

int GetCorpseChance(const Monster* monster) {
  int chance = KindOf(monster).corpse_chance;
  // Adds a third, rounded down: 20 becomes 26, while 2 stays 2. The sum is not capped here, and a
  // negative chance is left as it is.
  if (PCHasFateFlags(kFateHungryFeasts, 0)) chance += std::max(0, chance / 3);
  return chance;
}

bool RollMonsterSizeChance(const Monster* monster) {
  return RollSizeClassChance(GetMonsterSize(monster));
}

// A null monster is allowed and gives the plain description of the type; with a boss the other
// three arguments are ignored.
std::string FormatMonsterDescription(const Monster* monster, int type, int gender, int serial) {
  if (monster != nullptr && IsBossMonster(monster)) return DescribeBoss(monster);
  return FormatMonsterTypeDescription(type, gender, serial);
}

std::string GetMonsterDescription(const Monster* monster) {
  return FormatMonsterDescription(monster, monster->type, monster->gender, monster->serial);
}

std::string GetMonsterDescriptionOfKind(const Monster* monster) {
  // Passing null skips the boss branch, so a boss is described here as an ordinary member of its
  // kind.
  return FormatMonsterDescription(nullptr, monster->type, monster->gender, monster->serial);
}

}  // namespace varn
