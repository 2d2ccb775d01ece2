// The weekly challenge game's words: which week's challenge this game
// plays, its rules and the values its rules keep. Part of the game state
// (saved in its rows); reached through ChallengeState(). Outside a challenge
// game the week and year are -1.
#pragma once

#include <cstdint>

namespace varn {

struct ChallengeRecord {
  int16_t ChallengeWords144[2];
  int32_t ChallengeWeek = -1;
  int32_t ChallengeYear = -1;
  int32_t ChallengeWords145[10];
  int16_t ChallengeWord146;  // also read by the birthday choice
  int32_t ChallengeWords147[10];
  uint8_t ChallengeBytes[5];  // read by shops, doors and special areas
  int32_t ChallengeRuleFlags;
};

}  // namespace varn
