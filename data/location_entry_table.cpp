/*
 * Maps a square of the wilderness to the level slot it leads into, with some ways depending on a
 * quest word. A lookup walks the table from the top, compares each row with the square's feature
 * or tile, asks whether the row's quest word agrees, and hands back the first row that passes both
 * tests. The order of rows therefore decides the result: a row without a word hides every later
 * row of the same square. Nothing is stored between calls; the quest words are passed in and only
 * read.
 */
#include "data/location_entry_table.h"

#include "state/tile_codes.h"

namespace varn {

// Rows that name a word stand before the square's row without one.
const LocationEntryRow LocationEntryTable[kLocationEntryCount] = {
    // The gates of Chaos.
    {0, kFeatureChaosGate, 17, 2, 0},
    {0, kFeatureEntropyPortal, 50, 0, kFeatureChaosGate},
    // Places with a staircase or a square of their own.
    {kTileDeepTunnel, 0, 1, 0, 2},
    {kTileUnderwaterStairway, 0, 6, 1, 2},
    {kTileDwarvenGraveyard, 0, 7, 1, 0},
    {kTileHillStair, 0, 9, 1, 2},
    {kTileTinyStairway, 0, 18, 2, 2},
    {kTileDarkTunnel, 0, 17, 1, 2},
    {kTileLongTunnel, 0, 18, 1, 2},
    {kTilePark, 0, 20, 1, 0},
    {kTileCorruptedGlade, 0, 21, 1, 0},
    {kTileOutlawSettlement, 0, 22, 1, 0},
    {kTileFlameTower, 0, 23, 1, 1},
    {kTileTinyHut, 0, 27, 1, 0},
    {kTileSmallCaveEntrance, 0, 28, 1, 2},
    {kTilePyramid, 0, 30, 1, 1, "PyramidEntryAllowed", &QuestWords::PyramidEntryAllowed,
     kEntryWhenSet},
    {kTileAncientLibrary, 0, 43, 1, 2},
    {kTileLongStairway, 0, 38, 1, 4},
    {kTileSmallClearing, 0, 29, 1, 0},
    {kTileBoringCave, 0, 49, 1, 2},
    {kTileUnremarkableCave, 0, 15, 2, 4},
    {kTileFortressVillage, 0, 16, 2, 0},
    {kTileBarelyUsedTunnel, 0, 16, 2, 3},
    {kTileMountainCave, 0, 23, 2, 2},
    {kTileScintillatingCave, 0, 42, 2, 2},
    {kTileMoldyDungeon, 0, 46, 3, 2},
    {kTileShadowyDungeon, 0, 1, 4, 2},
    {kTileRunedDungeon, 0, 13, 4, 2},
    {kTileAntediluvianDungeon, 0, 18, 4, 2},
    {kTilePutridCave, 0, 31, 4, 2},
    {kTileCrumblingDungeon, 0, 34, 4, 2},
    {kTileDawnOfTimeCave, 0, 1, 5, 2},
    {kTileDwarvenFortress, 0, 11, 5, 0},
    {kTileVolcano, 0, 35, 5, 2, "UltimateQuestState", &QuestWords::UltimateQuestState, 2},
    {kTileVolcano, 0, 15, 5, 2},
    {kTileHamlet, 0, 5, 1, 0},
    {kTileDeepRift, 0, 40, 1, 0},
    {kTileDistortedCave, 0, 44, 1, 2},
    {kTileStoneCircle, 0, 47, 1, 0},
    {kTileDarkGlade, 0, 46, 1, 2},
    {kTileSinisterCave, 0, 1, 2, 2},
    {kTileRuinedCity, 0, 1, 3, 0},
    {kTileOvergrownRuins, 0, 23, 3, 0},
    {kTileUnassumingCave, 0, 25, 3, 0, "UnassumingCaveOpened", &QuestWords::UnassumingCaveOpened,
     kEntryWhenSet},
    {kTileUnassumingCave, 0, 26, 3, 2},
    {kTileIcePalace, 0, 29, 3, 0},
    {kTileOminousCave, 0, 40, 3, 2},
    {kTileSilentGlade, 0, 6, 5, 0},
    {kTileHiddenCampsite, 0, 34, 5, 0},
    {kTileGraniteDoors, 0, 47, 5, 0},
    {kTileBorderlandSettlement, 0, 46, 5, 0},
    // The open land.
    {kTileForest, 0, kEncounterAreaRow, kEncounterAreaColumn, 0},
    {kTilePlains, 0, kEncounterAreaRow, kEncounterAreaColumn, 0},
    {kTileRoad, 0, kEncounterAreaRow, kEncounterAreaColumn, 0},
    {kTileMountains, 0, kEncounterAreaRow, kEncounterAreaColumn, 0},
    {kTileHills, 0, kEncounterAreaRow, kEncounterAreaColumn, 0},
    {kTileSwamp, 0, kEncounterAreaRow, kEncounterAreaColumn, 0},
};

// Reads the word through the row's pointer to member, so a new condition needs only a new row and
// no code here. The null test must come first, since a null member pointer cannot be followed.
bool IsEntryOpen(const LocationEntryRow& row, const QuestWords& words) {
  if (row.member == nullptr) return true;
  const int32_t value = words.*row.member;
  // kEntryWhenSet takes any value but 0, so a PyramidEntryAllowed of 1 or of 5 opens the pyramid.
  // Any other setting must match exactly: the volcano's first row wants 2, and 1 or 3 fails it.
  // The marker -1000 itself can thus not be asked for as an exact value.
  return row.when == kEntryWhenSet ? value != 0 : value == row.when;
}

// For the volcano, an UltimateQuestState of 2 gives slot 35, 5; any other value fails that row and
// falls through to slot 15, 5. The pyramid has no second row, so a 0 in its word gives null. The
// pointer leads into the constant table: it stays valid and is not to be freed.
const LocationEntryRow* FindLocationEntry(int tile, int feature, const QuestWords& words) {
  for (const LocationEntryRow& row : LocationEntryTable) {
    // A row is compared by one key only. The 0 in the tile field of a feature's row is never
    // looked at, so it cannot match tile 0, and since the feature rows stand first, a Chaos gate
    // wins over whatever tile lies beneath it.
    const bool square = row.feature != 0 ? row.feature == feature : row.tile == tile;
    if (square && IsEntryOpen(row, words)) return &row;
  }
  return nullptr;
}

}  // namespace varn
