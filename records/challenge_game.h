// The weekly challenge game and its rules.
#pragma once

namespace varn {

// Whether the week's challenge rule is in force.
bool HasChallengeRule(int rule);

}  // namespace varn
