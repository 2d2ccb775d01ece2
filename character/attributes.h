// The nine attributes of the player character: the value every rule uses
// (computed on each call from the stored base and every modifier), the one
// way play changes an attribute, exercise marks, the change messages, the
// race tables of character creation and the daylight penalty of the races
// that shun the sun.
#pragma once

#include "state/pc_record.h"

namespace varn {

// Base values and ranges of the creation rolls, by race and attribute.
extern const int RaceAttributeBaseTable[kRaceCount][kAttributeCount];
extern const int RaceAttributeRangeTable[kRaceCount][kAttributeCount];

// The attribute with every modifier, 1..99. Allocates nothing.
int GetPCAttribute(int attribute);
int GetPCBaseAttribute(int attribute);
int GetPCAttributePotential(int attribute);
// The sum of the permanent modifiers: the attribute without its temporary
// modifier, less the base.
int GetPCAttributeBonus(int attribute);
// Stores a base value (100 and above become 99) and marks the field; used
// by creation and the death check.
void SetPCAttribute(int attribute, int value);
// Raises the potential by n, to at most 99 and at least the base.
int RaisePCAttributePotential(int attribute, int amount);
// The one way play changes an attribute: the base moves by delta within
// 1..99, the potential follows the rules of gains and losses, and a PC at
// full hit points stays at full.
void ChangePCAttribute(int attribute, int delta);
int ExercisePCAttribute(int attribute);
int AddPCAttributeExercise(int attribute, int amount);
// 0 or less: the penalty of an Orc or a Dark Elf under the open sky. Kind 1
// is the lighter penalty of some combat values.
inline constexpr int kDaylightPenaltyFull = 0;
inline constexpr int kDaylightPenaltyLight = 1;
int RacialDaylightPenalty(int kind);

// The 27 change texts (gain, great gain, loss; each block in attribute
// order), without a full stop.
const char* AttributeChangeMessage(int index);
const char* AttributeGreatGainMessage(int attribute);
const char* AttributeLossMessage(int attribute);

}  // namespace varn
