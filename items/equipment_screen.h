// The equipment screen and the choosers built on it.
#pragma once

#include <string>

namespace varn {

// Merges the backpack's stacks and lets the player pick a backpack item that
// passes `filter`; the chosen entry's index, -1 when nothing was chosen.
int SelectFromBackpack(const std::string& prompt, int filter);

}  // namespace varn
