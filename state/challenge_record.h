// The weekly challenge game's words: which week's challenge this game
// plays, the week's character, its levels and its rules. Part of the game
// state (saved in its rows 144 to 149); reached through ChallengeState().
// Every new game draws the week's setup; only a challenge game (mode 4)
// plays by it. After a reset the year and week are -1.
#pragma once

#include <cstdint>

#include "state/pc_record.h"

namespace varn {

// The five levels of the week, 0..6 with 3 as in any game, in the order of
// their saved bytes.
inline constexpr int kChallengeCorruptionLevel = 0;
inline constexpr int kChallengeHungerLevel = 1;
inline constexpr int kChallengeShopLevel = 2;
inline constexpr int kChallengeTrapLevel = 3;
inline constexpr int kChallengeVaultLevel = 4;
inline constexpr int kChallengeLevelCount = 5;
inline constexpr int kChallengeNormalLevel = 3;
inline constexpr int kChallengeRollCount = 10;

struct ChallengeSetup {
  int16_t year = -1;                     // 144
  int16_t week = -1;                     // 0..52
  int32_t race;                          // 145
  int32_t profession;
  int32_t gender;                        // 0 male, 1 female
  int32_t attributes[kAttributeCount];   // St .. Pe
  int16_t birthday;                      // 146: day 0..359, read by the birthday choice
  int32_t rolls[kChallengeRollCount];    // 147: 0..99, the talents of the creation
  uint8_t levels[kChallengeLevelCount];  // 148: read by shops, doors, traps and vaults
  int32_t ruleFlags;                     // 149
};

}  // namespace varn
