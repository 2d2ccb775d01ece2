// The designed locations built from fixed character maps: the wilderness,
// the villages, temples, tombs, castles and battlegrounds. Each map is 77 x
// 18 characters drawn centred on the level; every character becomes a tile
// and, by the legend of the level's kind, a feature, a monster or items.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace varn {

// Builds the current level from its map and places its inhabitants.
void BuildSpecialLevel();

// Fills the level with the kind's fill tile and answers the kind's map
// index, -1 for the encounter map, which has none. An unknown kind is fatal.
int SetupSpecialLocation(int kind);
// The kinds of the location table that are built from a map, in table order.
std::vector<int> MappedLocationKinds();

// Puts the thieves' guild together afresh: the four blocks shuffled over
// the quarters and a secret door for each quarter.
void GenerateThievesGuildMap(int map);

// The guild's 18 rows for one arrangement: order[q] is the block in quarter
// q (top left, top right, bottom left, bottom right), spot[q] which of the
// quarter's two secret-door spots it chooses.
std::array<std::string, 18> ComposeThievesGuildRows(const std::array<int, 4>& order,
                                                    const std::array<int, 4>& spot);

#ifdef VARN_TEST_SEAMS
// Tests: map `map` is read from these 18 rows instead of the table; null
// goes back to the table.
void OverrideSpecialMap(int map, const char* const* rows);
#endif

}  // namespace varn
