// The quests of the game: for each quest number the words that complete
// "You have completed the quest to %s." and the experience it is worth.
// Read by the quest notices (town/quests.cpp) and the places that complete
// a quest.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kQuestCount = 37;

// A quest that ends in one of two ways has a second phrase and award; the
// first ending that happens is the one announced. The slay-a-monster quests
// (25 to 27) take the monster's indefinite name for their %s.
struct QuestDefinition {
  const char* phrase;
  int32_t experience;
  const char* second_phrase;  // nullptr for a quest with one ending
  int32_t second_experience;
};

extern const QuestDefinition QuestTable[kQuestCount];

inline constexpr int kArenaChampionQuest = 0;
inline constexpr int kFindVezavozQuest = 28;
inline constexpr int kImportantPeopleQuest = 29;
inline constexpr int kCavesOfChaosQuest = 30;

}  // namespace varn
