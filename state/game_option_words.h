// The words of the seven game options in Game.GameOptions, which the rules
// read: hunger, corruption, going on after a save, monster strength,
// treasure, luck and talents.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace varn {

using GameOptionSet = int32_t[kGameOptionCount];

inline constexpr int kGameOptionHunger = 0;
inline constexpr int kGameOptionCorruption = 1;
inline constexpr int kGameOptionContinueAfterSave = 2;
inline constexpr int kGameOptionMonsterStrength = 3;
inline constexpr int kGameOptionTreasure = 4;
inline constexpr int kGameOptionLuck = 5;
inline constexpr int kGameOptionTalents = 6;

inline constexpr GameOptionSet kDefaultGameOptions = {2, 1, 0, 1, 1, 0, 2};

}  // namespace varn
