// The groups of monsters met on the wilderness map: by terrain in two
// layers, the high-level groups, the raiders, and the groups of the weird
// jungle. Read by the encounter rules (world/wilderness.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace varn {

inline constexpr int kEncounterPairs = 4;

struct EncounterPair {
  std::string_view dice;  // the count; empty for a pair that places nothing
  int type;               // monster type; -1 places nothing
};

struct EncounterGroup {
  std::string_view name;     // "You encounter %s."; a jungle group's arrival line
  std::string_view pronoun;  // "ambush %s?"
  EncounterPair pairs[kEncounterPairs];
  int8_t evade_a;  // the plain evade chance in percent
  int8_t evade_b;  // the chance of an invisible PC
};

// Four groups per terrain: forest, hills, plains, road, mountains, swamp.
extern const std::span<const EncounterGroup> EncounterLayer1Table;
// Two groups per terrain, in the same order.
extern const std::span<const EncounterGroup> EncounterLayer2Table;
extern const std::span<const EncounterGroup> EncounterHighLevelTable;
extern const std::span<const EncounterGroup> EncounterRaidersTable;
extern const std::span<const EncounterGroup> EncounterJungleTable;

}  // namespace varn
