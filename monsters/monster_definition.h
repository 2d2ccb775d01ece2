// Monster kinds. Every monster is an instance of one of the fixed kinds of
// the MonsterDefinitionTable (data/monster_table.cpp), indexed by its type
// number. This header gives the record (the bits of its five bit words are in
// monster_flags.h), the small vocabularies that hang off it (cries, gender
// rules, sizes), the reads that need only the kind, and the start-up check of the
// table. The four predicates and the reads that also look at a live monster
// (ghosts, bosses, instance flags) are declared at the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "monsters/monster_flags.h"

namespace varn {

struct Monster;  // the live monster record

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
inline constexpr int kMonsterGenderMale = 0;
inline constexpr int kMonsterGenderFemale = 1;
inline constexpr int kMonsterGenderNeuter = 2;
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

struct MonsterCry {
  std::string_view noun;  // "You hear a distant %s."
  std::string_view verb;  // "%s %s in anger!"
};
extern const MonsterCry MonsterCryTable[kMonsterCryKindCount];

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
  int level;         // 1..50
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

// Reads by type. A type outside the table stops the program through
// FatalError with the look-up's tag.
bool IsValidMonsterType(int type);
const MonsterDefinition& GetMonsterDefinition(int type);
std::string GetMonsterTypeName(int type);
std::string GetMonsterTypePlural(int type);
signed char GetMonsterTypeGlyph(int type);
int GetMonsterTypeAlignment(int type);
int GetMonsterTypeLevel(int type);
int GetMonsterTypeSize(int type);
uint32_t MonsterTypeHasAbility(int type, uint32_t mask);
int GetMonsterTypeAbilityValue(int type);
std::string GetMonsterCryNoun(int cry_kind);
std::string GetMonsterCryVerb(int cry_kind);
std::string GetMonsterTypeSoundNoun(int type);
std::string GetMonsterTypeSoundVerb(int type);
// Random(100) below 10, 25, 50, 75 or 95 for size class 0, 1, 2, 4 or 8; any
// other class 50.
bool RollSizeClassChance(int size_class);
bool IsDwarfType(int type);
bool IsSpecialDwarfType(int type);
// Byte-wise comparison of the two kinds' names (the order of the kill lists).
int CompareMonsterTypeNames(int a, int b);

// Descriptions. The fixed text stands in for a kind with none.
inline constexpr std::string_view kMissingMonsterDescription =
    "This beast defies any attempts to describe it.";
std::string GetMonsterTypeDescription(int type);
std::string GetMonsterTypeFemaleDescription(int type);
std::string GetMonsterTypeAnyDescription(int type);
// The variant (serial mod variant count) of a text with '#' separators; a
// serial of -1 counts as 0.
std::string SelectDescriptionVariant(std::string_view text, int serial);
// The description of a kind for a monster of that gender and serial, without
// the boss and ghost parts that only a live monster has.
std::string FormatMonsterTypeDescription(int type, int gender, int serial);

// The start-up check: the first kind whose data the game could not use
// (no intelligence class, a breather or missile user without its range or
// multiplier), as the message the game would stop with; empty when sound.
std::string FindMonsterDefinitionProblem(std::span<const MonsterDefinition> table);
// Runs the check on the compiled-in table and stops through FatalError when
// it finds a problem.
void CheckMonsterDefinitionTable();

// Reads of a live monster. They add what ghosts, bosses and instance flags
// grant to the kind's bits, so they are completed together with the monster
// record. MonsterHasFlag, MonsterSpecialDefense and MonsterHasBehaviour
// return the masked bits; the others 1 or 0.
uint32_t MonsterHasFlag(const Monster* monster, uint32_t mask);
bool MonsterHasTrait(const Monster* monster, uint32_t mask);
bool MonsterHasAbility(const Monster* monster, uint32_t mask);
uint32_t MonsterSpecialDefense(const Monster* monster, uint32_t mask);
uint32_t MonsterHasBehaviour(const Monster* monster, uint32_t mask);
signed char GetMonsterGlyph(const Monster* monster);
int GetMonsterAlignment(const Monster* monster);
int GetMonsterSize(const Monster* monster);
int GetMonsterSizeAt(int x, int y);
int GetMonsterPerseverance(const Monster* monster);
int GetMonsterPerseveranceAt(int x, int y);
int GetMonsterAggressionAt(int x, int y);
int GetMonsterHitDiceAt(int x, int y);
int GetMonsterDefinitionPower(const Monster* monster);
int GetMonsterDefinitionValue(const Monster* monster);
int GetMonsterDefensePower(const Monster* monster, uint32_t mask);
std::string GetMonsterSoundNoun(const Monster* monster);
std::string GetMonsterSoundVerb(const Monster* monster);
int GetCorpseChance(const Monster* monster);
bool RollMonsterSizeChance(const Monster* monster);
// monster may be null (no boss text, no ghost suffix).
std::string FormatMonsterDescription(const Monster* monster, int type, int gender, int serial);
std::string GetMonsterDescription(const Monster* monster);
std::string GetMonsterDescriptionOfKind(const Monster* monster);

}  // namespace varn
