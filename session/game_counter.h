// The game counter: varn.cnt in the data folder holds the number of the
// last game started (one 32-bit count, little-endian); every new character
// takes the next number as its GameNumber.
#pragma once

#include <cstdint>

// The file's name: kGameCounterFileName.
#include "core/folders.h"

namespace varn {

// Reads the count, adds 1, writes it back and keeps it as Game.GameNumber,
// all under the lock file varn.cnt.lck, so that programs starting games at
// the same moment each get a number of their own.
// A missing file counts 0; one that is cut short or cannot be read is noted
// in the log and counts 0 as well. A count that cannot be written stops the
// program through AbortForExternalProblem; the old file stays as it was.
void IncrementGameCounter();
// The stored count, or 0 when there is none that can be read.
int32_t ReadGameCounter();

}  // namespace varn
