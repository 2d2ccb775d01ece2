// The player character's alignment.
#pragma once

#include <cstdint>

namespace varn {

void ChangePCAlignment(int64_t amount);

}  // namespace varn
