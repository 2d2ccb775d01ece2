// The starting kit of a new character.
#pragma once

#include <cstdint>

namespace varn {

// Set while the kit's random books are drawn: random items are then never
// the wedding ring, the brass ring, the three tracts or the named book.
extern int32_t StartingKitItemFilter;

}  // namespace varn
