// The 100 talents (data/talent_table.cpp): their texts and what a character
// must have before taking one, and each class's order of preference when
// the game chooses for the player.
#pragma once

#include "state/pc_record.h"

namespace varn {

inline constexpr int kNoTalent = -1;
inline constexpr int kTalentPreferenceCount = 24;

// The affinity groups whose count a master talent asks for.
inline constexpr int kNoAffinityGroup = 0;
inline constexpr int kMeleeAffinityGroup = 1;
inline constexpr int kMissileAffinityGroup = 2;
inline constexpr int kAffinitiesForMastery = 3;

// A skill minimum of 0 asks only that the skill is learned (a value other
// than 0).
inline constexpr int kSkillLearned = 0;

struct AttributeMinimum {
  int attribute;  // -1: none
  int minimum;
};

struct SkillMinimum {
  int skill;  // -1: none
  int minimum;
};

// Everything besides not having the talent yet.
struct TalentPrerequisites {
  int talents[3];  // kNoTalent where unused
  AttributeMinimum attributes[2];
  SkillMinimum skill;
  int shields_level;   // the Shields weapon skill level at least this; 0: none
  int race;            // -1: any
  int most_pc_level;   // 0: any level
  int affinity_group;  // three affinities of the group
};

struct TalentDefinition {
  const char* category;
  const char* name;
  const char* description;
  // "*" for a talent that only a character of level 1 can take.
  const char* mark;
  TalentPrerequisites needs;
};

extern const TalentDefinition TalentDefinitionTable[kTalentCount];
extern const int TalentClassPreferenceTable[kPCClassCount][kTalentPreferenceCount];

// The affinities that the weapon masters count.
inline constexpr int kMeleeAffinities[] = {0, 3, 5, 7, 8, 10, 11, 15, 16};
inline constexpr int kMissileAffinities[] = {1, 2, 4, 6, 9, 12, 13, 14};

}  // namespace varn
