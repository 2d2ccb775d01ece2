/*
 * Ties quest words to tiles on the wilderness map in a fixed table, and decides for one row
 * whether its tile is due. A row reaches its word through a pointer to a member of QuestWords, so
 * one test serves rows of different quests. The test only reads the words; placing the tile and
 * changing the word are left to the caller.
 */
#include "data/wilderness_reveal_table.h"

#include "state/tile_codes.h"

namespace varn {

// In the order the arrival places them.
const WildernessRevealRow WildernessRevealTable[kWildernessRevealCount] = {
    {"TinyGirlQuestState", &QuestWords::TinyGirlQuestState, 1, nullptr, nullptr, kTileMountainCave,
     70, 3, 2},
    {"IceQueenQuestState", &QuestWords::IceQueenQuestState, 1, nullptr, nullptr, kTileOminousCave,
     7, 9, 2},
    {"UnicornQuestState", &QuestWords::UnicornQuestState, 0, nullptr, nullptr, kTilePark, 34, 11,
     1},
    {"UnicornQuestState", &QuestWords::UnicornQuestState, 3, nullptr, nullptr, kTileCorruptedGlade,
     36, 11, 4},
    {"AntediluvianGladeState", &QuestWords::AntediluvianGladeState, 3, nullptr, nullptr,
     kTileSilentGlade, 29, 1, kRevealKeepsWord},
    {"GraveyardRevealPending", &QuestWords::GraveyardRevealPending, kRevealWhenSet, nullptr,
     nullptr, kTileDwarvenGraveyard, 63, 16, kRevealClearsWord},
    {"AncientStairwayState", &QuestWords::AncientStairwayState, 1, nullptr, nullptr, kTileHillStair,
     71, 8, 2},
    {"AncientStairwayState", &QuestWords::AncientStairwayState, 0, "AncientStairwayBlocked",
     &QuestWords::AncientStairwayBlocked, kTileHillStair, 71, 8, kRevealKeepsWord},
    {"SinisterCaveState", &QuestWords::SinisterCaveState, 1, nullptr, nullptr, kTileSinisterCave,
     72, 9, kRevealKeepsWord},
    {"ScintillatingCaveState", &QuestWords::ScintillatingCaveState, 2, nullptr, nullptr,
     kTileScintillatingCave, 3, 9, 3},
    {"DwarvenCastleRevealed", &QuestWords::DwarvenCastleRevealed, kRevealWhenSet, nullptr, nullptr,
     kTileDwarvenFortress, 73, 5, kRevealKeepsWord},
    {"AntediluvianCaveState", &QuestWords::AntediluvianCaveState, 3, nullptr, nullptr,
     kTileDawnOfTimeCave, 28, 8, kRevealKeepsWord},
};

bool IsRevealDue(const WildernessRevealRow& row, const QuestWords& words) {
  // The holding word wins over a matching value. With AncientStairwayState at 0 the stair is due
  // while AncientStairwayBlocked is 0, and held back once that word is 1.
  if (row.unless != nullptr && words.*row.unless != 0) return false;
  const int32_t value = words.*row.member;
  // kRevealWhenSet is a marker, not a value to compare: GraveyardRevealPending is due at 1 or 5
  // alike, while a row with 0 needs a word of exactly 0.
  return row.when == kRevealWhenSet ? value != 0 : value == row.when;
}

}  // namespace varn
