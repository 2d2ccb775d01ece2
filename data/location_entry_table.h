// Where the squares of the wilderness map lead: the tile (or the feature)
// under the PC, the level slot it enters and the arrival (the feature the
// PC arrives on; 0 for a square the place chooses itself). Where a quest
// word opens a way or holds a place shut, its row names the word: the first
// row of the square whose word agrees is the way in, and a square whose
// rows all disagree has none. What else a way asks (the PC's level, the
// hour, a narrow body) the entry itself tells (commands/wilderness_locations.cpp).
// Read there and by the test that walks the world's ways.
#pragma once

#include <cstdint>

#include "state/quest_record.h"

namespace varn {

// The open land: a local map of the spot is built in this slot.
inline constexpr int kEncounterAreaRow = 45;
inline constexpr int kEncounterAreaColumn = 1;
// A row's value of its word that any value but 0 matches.
inline constexpr int kEntryWhenSet = -1000;

struct LocationEntryRow {
  int tile;     // 0 for a feature's row
  int feature;  // 0 for a tile's row
  int row;
  int column;
  int arrival;
  const char* word = nullptr;  // the word's name, as the game's sources write it
  int32_t QuestWords::*member = nullptr;
  int when = 0;  // the word's value that opens the way, or kEntryWhenSet
};

inline constexpr int kLocationEntryCount = 57;
extern const LocationEntryRow LocationEntryTable[kLocationEntryCount];

// The way in of the square, or null when it leads nowhere now.
const LocationEntryRow* FindLocationEntry(int tile, int feature, const QuestWords& words);
// The row's word agrees (a row without one always does).
bool IsEntryOpen(const LocationEntryRow& row, const QuestWords& words);

}  // namespace varn
