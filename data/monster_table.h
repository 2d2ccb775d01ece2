// The monster kinds (data/monster_table.cpp): the record of a kind, the
// meaning of every bit of its five bit words, and the compiled-in table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "state/genders.h"
#include "state/monster_flags.h"

namespace varn {

inline constexpr int kMonsterKindCount = 480;

// Alignment (field 4): the game compares these numbers directly.
inline constexpr int kMonsterChaotic = 0;
inline constexpr int kMonsterNeutral = 1;
inline constexpr int kMonsterLawful = 2;

// Size classes (field 12); 2 is the common humanoid size.
inline constexpr int kMonsterSizeTiny = 0;
inline constexpr int kMonsterSizeSmall = 1;
inline constexpr int kMonsterSizeMedium = 2;
inline constexpr int kMonsterSizeLarge = 4;
inline constexpr int kMonsterSizeHuge = 8;

// Gender rules (field 21).
inline constexpr int kMonsterGenderMale = kMale;  // always of the one gender
inline constexpr int kMonsterGenderFemale = kFemale;
inline constexpr int kMonsterGenderNeuter = kNeuter;
inline constexpr int kMonsterGenderMostlyMale = 4;    // female one time in five
inline constexpr int kMonsterGenderAlwaysFemale = 5;  // named without "female"

// Colour 17 (field 17) shimmers: a new system colour every turn.
inline constexpr int kMonsterColorShimmering = 17;

// Frequencies (field 16) the generation tables know; 0 = never at random.
inline constexpr int kMonsterFrequencies[] = {0, 20, 100, 250, 500, 1000, 1500};

// Cry kinds (field 30); a ghost always uses kMonsterCryScreech.
inline constexpr int kMonsterCryHiss = 0;
inline constexpr int kMonsterCryYelp = 1;
inline constexpr int kMonsterCryGrowl = 2;
inline constexpr int kMonsterCryMoan = 3;
inline constexpr int kMonsterCryWail = 4;
inline constexpr int kMonsterCryBark = 5;
inline constexpr int kMonsterCryScream = 6;
inline constexpr int kMonsterCryYell = 7;
inline constexpr int kMonsterCryCough = 8;
inline constexpr int kMonsterCryGurgle = 9;
inline constexpr int kMonsterCryRoar = 10;
inline constexpr int kMonsterCryScreech = 11;
inline constexpr int kMonsterCrySqueak = 12;
inline constexpr int kMonsterCryYowl = 13;
inline constexpr int kMonsterCrySpit = 14;
inline constexpr int kMonsterCryCroak = 15;
inline constexpr int kMonsterCryGrunt = 16;
inline constexpr int kMonsterCryBuzz = 17;
inline constexpr int kMonsterCryHowl = 18;
inline constexpr int kMonsterCryHurumph = 19;
inline constexpr int kMonsterCrySnicker = 20;
inline constexpr int kMonsterCryWhinny = 21;
inline constexpr int kMonsterCryBabble = 22;
inline constexpr int kMonsterCrySong = 23;
inline constexpr int kMonsterCryWhisper = 24;
inline constexpr int kMonsterCryMumble = 25;
inline constexpr int kMonsterCryKindCount = 26;

// Spell power and range live in the second spell word.
constexpr uint32_t MonsterSpellData(int power, int range) {
  return static_cast<uint32_t>(power & 0x3f) | static_cast<uint32_t>((range & 0xf) << 6);
}

// One kind. The fields keep the game's order; texts are compiled-in
// constants.
struct MonsterDefinition {
  std::string_view name;    // unique kinds carry a proper name
  std::string_view plural;  // "" = the name itself; "!" = the name and an "s"
  int glyph;                // read back as a signed byte
  int alignment;
  int dv;               // 3..500
  int pv;               // 0..200
  int hit_dice;         // 0..200; the die size depends on the PC's level
  int hit_point_bonus;  // -4..10000
  int attacks;          // 1..8 per turn
  int to_hit;           // -18..200
  std::string_view damage;  // one hit: "NdM", "NdM+K" or "NdM-K"
  int size;
  int perseverance;  // 1..5000
  int aggression;    // 1..5000
  // The first danger level at which it is drawn at random, 1..50: most
  // draws take the dungeon level as the danger (RandomMonsterType).
  int level;
  // Its weight in the random draws, one of kMonsterFrequencies (0 = never
  // at random); it fades once the depth passes `level` (MonsterTypeWeight).
  int frequency;
  int color;  // 0..15, or kMonsterColorShimmering
  uint32_t flags;
  uint32_t traits;
  int speed;  // 40..1500; 100 is normal
  int gender_rule;
  uint32_t spells_1;  // spell bits of monster magic
  uint32_t spells_2;  // spell power and range (MonsterSpellData)
  uint32_t abilities;
  uint32_t behaviour;
  uint32_t special_defenses;
  int ability_power;
  int ability_value;
  int magic_resistance;       // per cent, 0..500
  int cry_kind;
  int regeneration_interval;  // regains a hit point on turns that are a multiple; -1 none
  int corpse_chance;          // per cent, 0..100
  std::string_view description;         // one text or 2..4 variants separated by '#'
  std::string_view female_description;  // empty when none
};

extern const std::span<const MonsterDefinition> MonsterDefinitionTable;

}  // namespace varn
