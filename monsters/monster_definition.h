// Monster kinds. Every monster is an instance of one of the fixed kinds of
// the MonsterDefinitionTable (data/monster_table.cpp), indexed by its type
// number. This header gives the record, the meaning of every bit of its five
// bit words, the small vocabularies that hang off it (cries, gender rules,
// sizes), the reads that need only the kind, and the start-up check of the
// table. The four predicates and the reads that also look at a live monster
// (ghosts, bosses, instance flags) are declared at the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/monster_table.h"

namespace varn {

struct Monster;  // the live monster record

struct MonsterCry {
  std::string_view noun;  // "You hear a distant %s."
  std::string_view verb;  // "%s %s in anger!"
};
extern const MonsterCry MonsterCryTable[kMonsterCryKindCount];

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
// Undead and constructs are not living.
inline bool IsLiving(const Monster* monster) { return MonsterHasFlag(monster, kMonsterFlagsNotLiving) == 0; }
inline bool IsUndead(const Monster* monster) { return MonsterHasFlag(monster, kMonsterFlagUndead) != 0; }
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
