// The name lists of the monster module (data/monster_name_lists.cpp): the
// names the level builder gives its orcs, the invented names of the great
// wyrms, the first names of the royal guardians, the proper names of a few
// single monsters, the given names of wandering travellers with their female
// endings, and the legendary emperor of the dwarves.
#pragma once

#include <span>
#include <string_view>

namespace varn {

inline constexpr int kListedOrcNameCount = 88;
inline constexpr int kInventedMonsterNameCount = 69;
inline constexpr int kRoyalGuardianNameCount = 12;
inline constexpr int kWanderingGivenNameCount = 56;
inline constexpr int kWanderingNameEndingCount = 7;

extern const std::span<const std::string_view> ListedOrcNameTable;
extern const std::span<const std::string_view> InventedMonsterNameTable;
extern const std::span<const std::string_view> RoyalGuardianNameTable;
extern const std::span<const std::string_view> WanderingGivenNameTable;
extern const std::span<const std::string_view> WanderingNameEndingTable;

// A kind whose every monster bears one proper name.
struct FixedMonsterName {
  int type;
  std::string_view name;
};
extern const std::span<const FixedMonsterName> FixedMonsterNameTable;
// The proper name of the kind, empty for a kind without one.
std::string_view FixedMonsterNameOf(int type);

// The emperor of the dwarves and the two achievement lines about him ("%s"
// is the character's name).
extern const std::string_view DwarvenEmperorName;
extern const std::string_view MetDwarvenEmperorLine;
extern const std::string_view AvengedDwarvenEmperorLine;

}  // namespace varn
