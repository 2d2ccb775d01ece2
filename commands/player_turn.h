// The player's turn and the command dispatch.
#pragma once

#include <cstdint>

namespace varn {

// Set when something disturbs the PC; stops repeated and multi-turn actions.
extern int32_t PCDisturbed;

}  // namespace varn
