// The places that quests bring onto the wilderness map: each row says which
// quest word, at which value, puts which tile on which square of the map's
// box when the PC arrives there, and what becomes of the word then. Read by
// the arrival on the wilderness map (commands/stairs.cpp) and by the test
// that walks the world's ways.
#pragma once

#include <cstdint>

#include "state/quest_record.h"

namespace varn {

// A row's value that any value but 0 matches.
inline constexpr int kRevealWhenSet = -1000;
// What a row does to its word once the tile is placed.
inline constexpr int kRevealKeepsWord = -1;
inline constexpr int kRevealClearsWord = -2;

struct WildernessRevealRow {
  const char* word;  // the word's name, as the game's sources write it
  int32_t QuestWords::*member;
  int when;  // the value that reveals, or kRevealWhenSet
  // A word that holds the place back while it is set; null for none.
  const char* unless_word;
  int32_t QuestWords::*unless;
  int tile;
  int box_x;
  int box_y;
  int then;  // kRevealKeepsWord, kRevealClearsWord or the word's new value
};

inline constexpr int kWildernessRevealCount = 12;
extern const WildernessRevealRow WildernessRevealTable[kWildernessRevealCount];

// Whether the row's word (and the word that holds it back) reveal its place.
bool IsRevealDue(const WildernessRevealRow& row, const QuestWords& words);

}  // namespace varn
