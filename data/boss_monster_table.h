// The 147 boss monsters (data/boss_monster_table.cpp): the individuals an
// ordinary new monster may become.
#pragma once

#include <span>
#include <string_view>

namespace varn {

inline constexpr int kBossCount = 147;
inline constexpr int kBossAbilityCodes = 63;  // 0..62
inline constexpr int kBossNameLimit = 59;
// The boss whose story ends once the PC has brought her what she seeks.
inline constexpr int kAndraBoss = 57;

struct BossMonsterDefinition {
  std::string_view name;         // "-" or empty keeps the monster's own name
  int gender;                    // 0 male, 1 female
  int type;                      // never a unique kind
  std::string_view description;  // the boss's own text
  int kind_description_first;    // 1: the kind's description comes first
  int color;                     // -1: magenta (5)
  int codes[3];                  // boss ability codes, -1 for an empty slot
};
extern const std::span<const BossMonsterDefinition> BossMonsterTable;
// Andra's text once she has what she sought.
extern const std::string_view AndraRewardedDescription;

}  // namespace varn
