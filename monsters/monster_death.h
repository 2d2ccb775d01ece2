// The death of monsters.
#pragma once

#include <string>

namespace varn {

struct Monster;

// "killed", or "destroyed" for a monster that is not living.
std::string GetKillVerb(const Monster* monster);

}  // namespace varn
