// The new character after the wizard: who the character is, the background
// story, the start values of the whole game, the world, the starting kit,
// the derived values, the talents, the name and the prologue. The result is
// a GameState ready for the first turn.
#pragma once

#include "character/pc_record.h"

namespace varn {

// One default name per race, male and female, for an empty name when the
// option Allow_Default_Names is "true" (at most 12 characters each).
extern const char* const DefaultCharacterNameTable[kRaceCount][2];

// Completes the character the wizard made. True when a game is ready to be
// played (the new character, or a saved game the option Name named).
bool CompleteNewCharacter();

}  // namespace varn
