// The default names of new characters (data/new_character_texts.cpp).
#pragma once

#include "state/pc_record.h"

namespace varn {

// One default name per race, male and female, for an empty name when the
// option Allow_Default_Names is "true" (at most 12 characters each).
extern const char* const DefaultCharacterNameTable[kRaceCount][2];

}  // namespace varn
